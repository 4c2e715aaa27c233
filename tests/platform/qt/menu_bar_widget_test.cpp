/*
 * Checks how one MenuBar model is shown and dispatched in Qt windows. SmallBar builds a three-menu
 * model that includes a quit item, a separator and an about item. Each MenuWindow attaches that
 * shared model in Layout and registers a handler for each name it was given; every handler records
 * the command or throws. The tests then drive menus through test_driver: they check the outline
 * text, whether items are enabled, which window's handlers run, quit codes, error reports, and
 * focus when Escape leaves a menu.
 */
#include "platform/qt/menu_bar_widget.h"

#include <gtest/gtest.h>

#include <QMainWindow>

#include "driver/test_driver.h"
#include "platform/exceptions.h"
#include "platform/menu_item.h"
#include "platform/qt/qt_bridge.h"
#include "platform/runtime.h"
#include "platform/text_area.h"
#include "platform/text_field.h"
#include "platform/window.h"
#include "resources/record_table.h"
#include "support/runtime_fixture.h"

namespace platform {
namespace {

namespace driver = test_driver;

// ItemClass lets a caller create a special item subtype, such as the quit or about item, while
// still returning it through the base pointer.
template <class ItemClass = MenuItem>
std::shared_ptr<MenuItem> Item(const std::string& name, const std::string& text, std::optional<std::string> shortcut)
{
    auto item = std::make_shared<ItemClass>();
    item->SetName(name);
    item->SetText(text);
    // nullopt leaves the shortcut unset, while an empty string is passed on as a shortcut; the
    // separator uses nullopt and the menus use "".
    if (shortcut) item->SetKeyboardShortcut(*shortcut);
    return item;
}

std::shared_ptr<MenuBar> SmallBar()
{
    auto bar = std::make_shared<MenuBar>();
    auto file = Item("FileMenu", "&File", "");
    file->Append(Item<QuitMenuItem>("FileQuit", "&Quit", "Cmd+Q"));
    // The "-" text marks a separator, which the outline test expects to see as a plain "-" line.
    file->Append(Item("UntitledMenu0", "-", std::nullopt));
    file->Append(Item<PrefsMenuItem>("AboutItem", "About Noverra", ""));
    auto edit = Item("EditMenu", "&Edit", "");
    edit->Append(Item("EditCopy", "&Copy", "Cmd+C"));
    edit->Append(Item("EditSelectAll", "Select &All", "Cmd+A"));
    // The item is named InfoMenu but its text is Window, so tests that reach items by name must
    // use InfoMenu.
    auto window = Item("InfoMenu", "Window", "");
    window->Append(Item("InfoItem", "Info", ""));
    bar->Append(file);
    bar->Append(edit);
    bar->Append(window);
    return bar;
}

// A window with the bar attached that counts the commands its handlers get.
class MenuWindow : public Window {
public:
    MenuWindow(std::string fullName, std::shared_ptr<platform::MenuBar> bar, std::vector<std::string> handled)
        : Window(std::move(fullName)), bar_(std::move(bar)), handled_(std::move(handled))
    {
    }

    // commands records, in order, the name of each handler that ran in this window.
    std::vector<std::string> commands;
    // When set, every handler throws instead of recording, so the error-report path can be tested.
    bool failOnCommand = false;

protected:
    // Every window made by Built attaches the same bar_, so all windows show the one model.
    void Layout() override { SetMenuBar(bar_); }
    void AddMenuHandlers(Window& /*window*/) override
    {
        for (const auto& name : handled_) {
            // The handler captures this, so it must not run after the window is destroyed. It
            // returns true for each command it records.
            AddMenuHandler(name, [this, name] {
                if (failOnCommand) throw NilObjectException("no help window");
                commands.push_back(name);
                return true;
            });
        }
    }

private:
    std::shared_ptr<platform::MenuBar> bar_;
    std::vector<std::string> handled_;
};

class MenuBarTest : public RuntimeFixture {
protected:
    std::shared_ptr<MenuWindow> Built(const std::string& fullName, std::vector<std::string> handled)
    {
        auto window = std::make_shared<MenuWindow>(fullName, bar_, std::move(handled));
        // Constructor is called before the window is returned, so every test gets a window with
        // its bar and handlers already set up.
        window->Constructor();
        return window;
    }

    template <class Control>
    static Control& ControlIn(Window& window)
    {
        // The control is made through the window, given the name "Text" and registered under that
        // name, so the focus and clipboard tests can reach it.
        auto control = window.New<Control>();
        control->Constructor();
        window.AddControl("Text", control);
        SetProperties(*control, resources::EncodeRecord({{"Name", "Text"}}));
        return *control;
    }

    // One model per test, shared by every window that test builds.
    std::shared_ptr<MenuBar> bar_ = SmallBar();
};

TEST_F(MenuBarTest, ShowsTheModelsTextsSeparatorsAndShortcuts)
{
    const auto window = Built("Calc.Calc", {});
    // The Cmd shortcuts in the model appear as Ctrl in the outline, and a tab separates each
    // item's text from its shortcut.
    EXPECT_EQ(driver::MenuBarOutline(*window),
              "&File\n"
              "  &Quit\tCtrl+Q\n"
              "  -\n"
              "  About Noverra\n"
              "&Edit\n"
              "  &Copy\tCtrl+C\n"
              "  Select &All\tCtrl+A\n"
              "Window\n"
              "  Info\n");
}

TEST_F(MenuBarTest, SitsAboveTheContentAtItsDesignedSize)
{
    const auto window = Built("Calc.Calc", {});
    driver::ProcessEvents();
    const QWidget* content = ContentWidget(*window);
    // The bar takes its own space: the content keeps 300 by 300 and starts below the bar instead
    // of shrinking.
    EXPECT_EQ(content->size(), QSize(300, 300));
    EXPECT_GT(content->y(), 0);
}

TEST_F(MenuBarTest, AChoiceReachesOnlyTheFrontWindowsHandler)
{
    // Both windows handle InfoItem, so a choice sent to help must not also reach calculator.
    const auto calculator = Built("Calc.Calc", {"InfoItem", "AboutItem"});
    const auto help = Built("Help.Help", {"InfoItem"});

    EXPECT_TRUE(driver::ChooseMenuItem(*help, "InfoItem"));

    EXPECT_EQ(help->commands, (std::vector<std::string>{"InfoItem"}));
    EXPECT_TRUE(calculator->commands.empty());
}

TEST_F(MenuBarTest, TheQuitItemQuitsWithZeroWhenNoHandlerIsBound)
{
    const auto help = Built("Help.Help", {});
    EXPECT_TRUE(driver::ChooseMenuItem(*help, "FileQuit"));
    // With no handler bound, the quit item's own action runs and records status 0.
    EXPECT_EQ(quitCodes(), (std::vector<int32_t>{0}));
}

TEST_F(MenuBarTest, ABoundHandlerTakesTheQuitItemInsteadOfItsOwnAction)
{
    const auto calculator = Built("Calc.Calc", {"FileQuit"});
    EXPECT_TRUE(driver::ChooseMenuItem(*calculator, "FileQuit"));
    EXPECT_EQ(calculator->commands, (std::vector<std::string>{"FileQuit"}));
    // Quit is never called, so the bound handler fully replaces the built-in action.
    EXPECT_TRUE(quitCodes().empty());
}

TEST_F(MenuBarTest, ItemsWithNothingToDoAreDisabled)
{
    const auto calculator = Built("Calc.Calc", {"AboutItem"});
    const auto help = Built("Help.Help", {});

    EXPECT_TRUE(driver::IsMenuItemEnabled(*calculator, "AboutItem"));
    // The about item is enabled only where a handler exists. Quit stays enabled without one
    // because it has its own action.
    EXPECT_FALSE(driver::IsMenuItemEnabled(*help, "AboutItem"));
    EXPECT_TRUE(driver::IsMenuItemEnabled(*help, "FileQuit"));
    EXPECT_FALSE(driver::IsMenuItemEnabled(*help, "EditCopy"));  // no text control has the focus

    // Choosing a disabled item or an unknown name returns false and runs nothing.
    EXPECT_FALSE(driver::ChooseMenuItem(*help, "AboutItem"));
    EXPECT_FALSE(driver::ChooseMenuItem(*help, "NoSuchItem"));
    EXPECT_TRUE(help->commands.empty());
}

TEST_F(MenuBarTest, AShortcutRunsTheFrontWindowsHandler)
{
    const auto calculator = Built("Calc.Calc", {"FileQuit", "EditSelectAll"});
    driver::PressShortcut(*calculator, "Ctrl+A");
    driver::PressShortcut(*calculator, "Ctrl+Q");
    // Commands are recorded in the order the shortcuts were pressed.
    EXPECT_EQ(calculator->commands, (std::vector<std::string>{"EditSelectAll", "FileQuit"}));
}

TEST_F(MenuBarTest, AnExceptionFromAHandlerIsReported)
{
    const auto calculator = Built("Calc.Calc", {"InfoItem"});
    calculator->failOnCommand = true;
    driver::ChooseMenuItem(*calculator, "InfoItem");

    // The report puts the exception's class before its message, and the run ends with status 1.
    EXPECT_EQ(messages(), (std::vector<std::string>{"NilObjectException: no help window"}));
    EXPECT_EQ(quitCodes(), (std::vector<int32_t>{1}));
}

TEST_F(MenuBarTest, EachWindowShowsItsOwnBarOfTheOneModel)
{
    const auto calculator = Built("Calc.Calc", {});
    const auto help = Built("Help.Help", {});
    // Both windows share one model but each gets its own menu widget.
    EXPECT_EQ(calculator->MenuBar(), help->MenuBar());
    EXPECT_NE(TopLevelWidget(*calculator)->menuWidget(), TopLevelWidget(*help)->menuWidget());
    EXPECT_EQ(driver::MenuBarOutline(*calculator), driver::MenuBarOutline(*help));
}

template <class Control>
class EscapeInAMenu : public MenuBarTest {};

using TextControls = testing::Types<TextField, TextArea>;
// Every test in this suite runs once for TextField and once for TextArea.
TYPED_TEST_SUITE(EscapeInAMenu, TextControls);

// Escape leaves the keyboard with the bar; the menu opened next still acts on
// the text selected in the control that had the focus.
TYPED_TEST(EscapeInAMenu, LeavesTheNextMenuActingOnTheFocusedTextControl)
{
    const auto window = this->Built("Calc.Calc", {});
    auto& control = this->template ControlIn<TypeParam>(*window);
    control.SetText("0.25");
    control.SetFocus();
    // Select All must act on the focused control here, so that the later Copy has a selection to
    // copy.
    ASSERT_TRUE(driver::ChooseMenuItem(*window, "EditSelectAll"));

    ASSERT_TRUE(driver::OpenMenu(*window, "FileMenu"));
    // Escape closes the File menu. The Edit menu opened next must still see the control's
    // selection and focus.
    driver::PressKeyIn(*window, driver::Key::Escape);
    ASSERT_TRUE(driver::OpenMenu(*window, "EditMenu"));

    EXPECT_TRUE(driver::IsMenuItemEnabled(*window, "EditSelectAll"));
    ASSERT_TRUE(driver::ChooseMenuItem(*window, "EditCopy"));
    EXPECT_EQ(driver::ClipboardText(), "0.25");
    EXPECT_EQ(driver::FocusControl(*window).get(), &control) << "the bar gave the keyboard back";
}

}  // namespace
}  // namespace platform
