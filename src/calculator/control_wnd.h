/*
 * Declares the calculator window, a platform::Window that also takes MenuItemAccessors for itself;
 * its accessors, handlers and menu actions are defined in control_wnd.cpp, commands.cpp and
 * input_handlers.cpp.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/menu_item_accessors.h"
#include "platform/bevel_button.h"
#include "platform/canvas.h"
#include "platform/label.h"
#include "platform/round_rectangle.h"
#include "platform/text_area.h"
#include "platform/text_field.h"
#include "platform/window.h"

// The calculator window: pretest probability and likelihood ratio in, the
// posttest probability out.
class ControlWnd : public platform::Window, public MenuItemAccessors<ControlWnd> {
public:
    static constexpr const char* kFullName = "ControlWnd.ControlWnd";
    ControlWnd() : Window(kFullName) {}

    // Each accessor finds its control by name on every call and returns it shared, so callers pass
    // the result through Checked before use.
    std::shared_ptr<platform::RoundRectangle> RoundRectangle1() const;
    std::shared_ptr<platform::TextField> PostFld() const;
    std::shared_ptr<platform::TextField> LikeFld() const;
    std::shared_ptr<platform::TextField> PreFld() const;
    std::shared_ptr<platform::Label> PostText() const;
    std::shared_ptr<platform::Label> LikeText() const;
    std::shared_ptr<platform::Label> PreText() const;
    std::shared_ptr<platform::BevelButton> ClearBtn() const;
    std::shared_ptr<platform::BevelButton> helpBtn() const;
    std::shared_ptr<platform::BevelButton> computeBtn() const;
    std::shared_ptr<platform::Canvas> Canvas1() const;
    std::shared_ptr<platform::TextArea> Copyright() const;

    // Key handlers return true to swallow the key and false to let the field take it.
    bool PostFld_KeyDown(platform::TextField& field, const std::string& key);
    bool LikeFld_KeyDown(platform::TextField& field, const std::string& key);
    void LikeFld_TextChange(platform::TextField& field);
    bool PreFld_KeyDown(platform::TextField& field, const std::string& key);
    void PreFld_TextChange(platform::TextField& field);
    // A mouse-down handler that returns true keeps the click from the button, so no Action
    // follows.
    bool ClearBtn_MouseDown(platform::BevelButton& button, std::int32_t x, std::int32_t y);
    bool helpBtn_MouseDown(platform::BevelButton& button, std::int32_t x, std::int32_t y);
    void computeBtn_Action(platform::BevelButton& button);
    void Canvas1_MouseEnter(platform::Canvas& canvas);
    void Canvas1_MouseExit(platform::Canvas& canvas);

    // The menu actions, reached through the entries that AddMenuHandlers registers under the menu
    // items' names.
    bool FileQuit_Action();
    bool InfoItem_Action();
    bool AboutItem_Action();

protected:
    void Layout() override;
    void CreateControls() override;
    // Given the window being set up, which it casts back to ControlWnd before registering the menu
    // actions.
    void AddMenuHandlers(platform::Window& window) override;
    void Event_Open() override;
    void Event_Close() override;

private:
    void CreateControls0();
};

namespace instance {
std::shared_ptr<::ControlWnd> ControlWnd();
}
