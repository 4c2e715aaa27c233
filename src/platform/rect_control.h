#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/record.h"

namespace platform {

class Window;

// Base of every control: made for one window (Window::New), constructed,
// registered under its name, then given its record. Left and Top are window
// content coordinates, also inside an enclosing control.
class RectControl : public PropertyTarget, public std::enable_shared_from_this<RectControl> {
public:
    ~RectControl() override;
    RectControl(const RectControl&) = delete;
    RectControl& operator=(const RectControl&) = delete;

    // The default construction of the control.
    virtual void Constructor();

    // The window the control was made for; none once that window is gone.
    std::shared_ptr<Window> OwnerWindow() const;
    const std::string& Name() const;

    void SetFocus();
    bool HasFocus() const;
    bool Visible() const;
    void SetVisible(bool visible);
    std::int32_t Left() const;
    std::int32_t Top() const;
    std::int32_t Width() const;
    std::int32_t Height() const;

    bool HasProperty(std::string_view key) const override;
    void StoreProperty(std::string_view key, const RecordValue& value) override;
    void ShowProperties() override;

    struct Impl;
    Impl& impl() const { return *impl_; }

protected:
    RectControl(Window& owner, std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> impl_;
};

// A control that shows text in a font of its own.
class TextControl : public RectControl {
public:
    using RectControl::RectControl;
    void SetTextSize(float size);
    // 0 is points, the only unit this program uses.
    void SetTextUnit(std::int32_t unit);
    float TextSize() const;
    std::int32_t TextUnit() const;
};

}  // namespace platform
