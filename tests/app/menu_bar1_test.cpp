/*
 * Checks the shared menu bar: its item tree with texts and shortcuts; that instance::MenuBar1
 * builds it once and builds a new one after ReleaseMenuBar1; the framework classes of the Quit and
 * About items; that the application and both windows hold the same bar; and how an accessor fails
 * on a window with no bar. Tree flattens the bar so a whole expected table can be compared row by
 * row.
 */
#include "app/menu_bar1.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "calculator/control_wnd.h"
#include "driver/test_driver.h"
#include "info/help_wnd.h"
#include "platform/application.h"
#include "platform/exceptions.h"

namespace {

struct ItemRow {
    // Menus on the bar have an empty parent; each item names its menu.
    std::string parent;  // empty: on the bar
    std::string name;
    std::string text;
    // A separator gives nullopt and an item without a shortcut gives an empty string, so the table
    // can tell the two apart.
    std::optional<std::string> shortcut;
};

// The bar's tree, depth first, as the user will see it built.
std::vector<ItemRow> Tree(const platform::MenuItem& bar)
{
    std::vector<ItemRow> rows;
    // Walks two levels only, the bar's menus and their items; anything deeper would not be listed.
    for (int32_t m = 0; m < bar.Count(); ++m) {
        const auto menu = bar.Item(m);
        rows.push_back({"", menu->Name(), menu->Text(), menu->KeyboardShortcut()});
        for (int32_t i = 0; i < menu->Count(); ++i) {
            const auto item = menu->Item(i);
            rows.push_back({menu->Name(), item->Name(), item->Text(), item->KeyboardShortcut()});
        }
    }
    return rows;
}

using MenuBar1Test = AppFixture;

TEST_F(MenuBar1Test, BuildsTheFifteenItemsInOrderWithTextsAndShortcuts)
{
    // Shortcuts are written here as Cmd+, while the outline test shows how the window renders
    // them, as Ctrl+.
    const std::vector<ItemRow> expected = {
        {"", "FileMenu", "&File", ""},
        {"FileMenu", "FileQuit", "&Quit", "Cmd+Q"},
        {"FileMenu", "AboutItem", "About Noverra", ""},
        {"", "EditMenu", "&Edit", ""},
        {"EditMenu", "EditUndo", "&Undo", "Cmd+Z"},
        {"EditMenu", "UntitledMenu1", "-", std::nullopt},
        {"EditMenu", "EditCut", "Cu&t", "Cmd+X"},
        {"EditMenu", "EditCopy", "&Copy", "Cmd+C"},
        {"EditMenu", "EditPaste", "&Paste", "Cmd+V"},
        {"EditMenu", "EditClear", "&Delete", ""},
        {"EditMenu", "UntitledMenu0", "-", std::nullopt},
        {"EditMenu", "EditSelectAll", "Select &All", "Cmd+A"},
        {"", "InfoMenu", "Window", ""},
        {"InfoMenu", "ControlItem", "Control", ""},
        {"InfoMenu", "InfoItem", "Info", ""},
    };
    const auto rows = Tree(*instance::MenuBar1());
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(rows[i].parent, expected[i].parent);
        EXPECT_EQ(rows[i].name, expected[i].name);
        EXPECT_EQ(rows[i].text, expected[i].text);
        EXPECT_EQ(rows[i].shortcut, expected[i].shortcut);
        // Every item is expected to auto-enable, including the separators and the top-level menus.
        EXPECT_TRUE(instance::MenuBar1()->Lookup(expected[i].name)->AutoEnable());
    }
}

TEST_F(MenuBar1Test, IsBuiltOnceAndReleasedAtExit)
{
    const auto first = instance::MenuBar1();
    EXPECT_EQ(instance::MenuBar1(), first);
    EXPECT_EQ(first->Count(), 3);

    // The weak pointer shows whether anything still owns the old bar once the accessor lets go.
    std::weak_ptr<MenuBar1> watched = first;
    const auto* address = first.get();
    ReleaseMenuBar1();
    EXPECT_FALSE(watched.expired()) << "the test still holds it";
    // The test's own pointer keeps the old bar alive at its address, so a different address proves
    // that a new bar was built.
    EXPECT_NE(instance::MenuBar1().get(), address) << "a released bar is built anew";
}

TEST_F(MenuBar1Test, QuitAndAboutItemsHaveTheirFrameworkClasses)
{
    const auto bar = instance::MenuBar1();
    EXPECT_NE(platform::RuntimeCheckCast<platform::QuitMenuItem>(bar->Lookup("FileQuit")), nullptr);
    // The About item is a PrefsMenuItem and not a plain item.
    EXPECT_NE(platform::RuntimeCheckCast<platform::PrefsMenuItem>(bar->Lookup("AboutItem")), nullptr);
    EXPECT_EQ(platform::RuntimeCheckCast<platform::QuitMenuItem>(bar->Lookup("EditCut")), nullptr);
}

TEST_F(MenuBar1Test, TheApplicationAndBothWindowsShareTheOneBar)
{
    Start();
    const auto calculator = instance::ControlWnd();
    const auto help = instance::helpWnd();
    EXPECT_EQ(platform::App()->MenuBar(), instance::MenuBar1());
    EXPECT_EQ(calculator->MenuBar(), instance::MenuBar1());
    EXPECT_EQ(help->MenuBar(), instance::MenuBar1());
    // Both windows return the same EditCut object, which shows the accessors read from the one
    // shared bar.
    EXPECT_EQ(calculator->EditCut(), help->EditCut());
    EXPECT_EQ(calculator->FileQuit(), instance::MenuBar1()->Lookup("FileQuit"));
    EXPECT_EQ(calculator->AboutItem(), instance::MenuBar1()->Lookup("AboutItem"));
}

// A window that shows no menu bar but has the accessors.
class BarlessWnd : public platform::Window, public MenuItemAccessors<BarlessWnd> {
public:
    // Never given a menu bar, so any item lookup has no bar to go through.
    BarlessWnd() : Window("BarlessWnd.BarlessWnd") {}
};

TEST_F(MenuBar1Test, AnItemAccessorOnAWindowWithoutABarRaisesNilObjectException)
{
    auto window = std::make_shared<BarlessWnd>();
    window->Constructor();
    // Constructor runs first, so the exception comes from the missing bar and not from an unbuilt
    // window.
    EXPECT_THROW(window->EditCut(), platform::NilObjectException);
}

TEST_F(MenuBar1Test, TheWindowsShowTheBarAsARealMenuBar)
{
    Start();
    const auto calculator = instance::ControlWnd();
    // In the rendered outline each menu is followed by its items indented two spaces, with the
    // shortcut after a tab.
    EXPECT_EQ(platform::test_driver::MenuBarOutline(*calculator),
              "&File\n  &Quit\tCtrl+Q\n  About Noverra\n"
              "&Edit\n  &Undo\tCtrl+Z\n  -\n  Cu&t\tCtrl+X\n  &Copy\tCtrl+C\n  &Paste\tCtrl+V\n  &Delete\n  -\n"
              "  Select &All\tCtrl+A\n"
              "Window\n  Control\n  Info\n");
}

}  // namespace
