#pragma once

// How every window creates its controls: made for the window, constructed,
// registered under its name (the window holds it from then on), given what
// code sets, then its layout record; the caller binds events last, so nothing
// set here reaches a handler. Each step looks the control up again by name.

#include <memory>
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "platform/exceptions.h"
#include "platform/picture.h"
#include "platform/record.h"
#include "platform/window.h"

namespace app {

// The control registered under `name`, as its class, or none.
template <class Control>
std::shared_ptr<Control> FindControl(const platform::Window& window, std::string_view name)
{
    return platform::RuntimeCheckCast<Control>(window.ControlByName(name));
}

template <class Control>
Control& Found(const platform::Window& window, std::string_view name)
{
    return platform::Checked(FindControl<Control>(window, name));
}

template <class Control>
void CreateControl(platform::Window& window, const std::string& name)
{
    auto control = window.New<Control>();
    platform::Checked(control).Constructor();
    window.AddControl(name, std::move(control));
}

template <class Control>
void ApplyRecord(const platform::Window& window, std::string_view name, const std::string& record)
{
    platform::SetProperties(Found<Control>(window, name), record);
}

// A control that shows text: its size before its unit (points), then its record.
template <class Control>
void CreateTextControl(platform::Window& window, const std::string& name, float textSize, const std::string& record)
{
    CreateControl<Control>(window, name);
    Found<Control>(window, name).SetTextSize(textSize);
    Found<Control>(window, name).SetTextUnit(0);
    ApplyRecord<Control>(window, name, record);
}

// A canvas: the picture its accessor gives (none included) as its backdrop,
// then its record.
inline void CreateCanvas(platform::Window& window, const std::string& name,
                         std::shared_ptr<platform::Picture> (*picture)(), const std::string& record)
{
    CreateControl<platform::Canvas>(window, name);
    auto& canvas = Found<platform::Canvas>(window, name);
    canvas.SetBackdrop(picture());
    ApplyRecord<platform::Canvas>(window, name, record);
}

}  // namespace app
