#pragma once

#include <memory>

#include "app/menu_item_accessors.h"
#include "platform/text_area.h"
#include "platform/window.h"

// The help window, titled "Info": the help text in an editable area whose
// edits are never kept.
class helpWnd : public platform::Window, public MenuItemAccessors<helpWnd> {
public:
    static constexpr const char* kFullName = "helpWnd.helpWnd";
    helpWnd() : Window(kFullName) {}

    std::shared_ptr<platform::TextArea> EditField1() const;

    bool ControlItem_Action();

protected:
    void Layout() override;
    void CreateControls() override;
    void AddMenuHandlers(platform::Window& window) override;

private:
    void CreateControls0();
};

namespace instance {
std::shared_ptr<::helpWnd> helpWnd();
}
