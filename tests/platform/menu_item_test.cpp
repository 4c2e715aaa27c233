/*
 * Checks MenuItem as a tree of named items: children kept in append order, lookup by index, search
 * among direct children or the whole subtree, and separator detection by text. With the runtime
 * fixture it also checks that the quit item quits with code zero and that the preferences item has
 * no action of its own.
 */
#include "platform/menu_item.h"

#include <gtest/gtest.h>

#include "platform/runtime.h"
#include "support/runtime_fixture.h"

namespace platform {
namespace {

std::shared_ptr<MenuItem> Item(const std::string& name)
{
    auto item = std::make_shared<MenuItem>();
    item->SetName(name);
    return item;
}

// File(Open, Recent(First)), Edit(Copy)
std::shared_ptr<MenuBar> SmallBar()
{
    auto bar = std::make_shared<MenuBar>();
    auto file = Item("FileMenu");
    file->Append(Item("FileOpen"));
    auto recent = Item("RecentMenu");
    recent->Append(Item("RecentFirst"));
    file->Append(recent);
    auto edit = Item("EditMenu");
    edit->Append(Item("EditCopy"));
    bar->Append(file);
    bar->Append(edit);
    return bar;
}

TEST(MenuItem, KeepsChildrenInTheOrderAppended)
{
    const auto bar = SmallBar();
    ASSERT_EQ(bar->Count(), 2);
    EXPECT_EQ(bar->Item(0)->Name(), "FileMenu");
    EXPECT_EQ(bar->Item(1)->Name(), "EditMenu");
    // An index past the end, or below zero, gives nullptr.
    EXPECT_EQ(bar->Item(2), nullptr);
    EXPECT_EQ(bar->Item(-1), nullptr);
}

TEST(MenuItem, ChildFindsOnlyDirectChildren)
{
    const auto bar = SmallBar();
    EXPECT_EQ(bar->Child("EditMenu"), bar->Item(1));
    // EditCopy lies one level down, under EditMenu, so Child doesn't reach it.
    EXPECT_EQ(bar->Child("EditCopy"), nullptr);
    EXPECT_EQ(bar->Child("Missing"), nullptr);
}

TEST(MenuItem, LookupSearchesEveryLevelBelow)
{
    const auto bar = SmallBar();
    EXPECT_EQ(bar->Lookup("EditCopy"), bar->Item(1)->Item(0));
    // RecentFirst is two levels below the bar, under FileMenu and then RecentMenu.
    EXPECT_EQ(bar->Lookup("RecentFirst"), bar->Item(0)->Item(1)->Item(0));
    EXPECT_EQ(bar->Lookup("Missing"), nullptr);
}

TEST(MenuItem, KnowsASeparatorByItsText)
{
    MenuItem item;
    item.SetText("-");
    // Only text that is exactly "-" makes a separator; "-a" does not.
    EXPECT_TRUE(item.IsSeparator());
    item.SetText("-a");
    EXPECT_FALSE(item.IsSeparator());
}

class MenuActions : public RuntimeFixture {};

TEST_F(MenuActions, TheQuitItemQuitsWithZero)
{
    QuitMenuItem quit;
    EXPECT_TRUE(quit.HasOwnAction());
    EXPECT_TRUE(quit.Event_Action());
    // Exactly one quit is expected, with code 0.
    EXPECT_EQ(quitCodes(), (std::vector<int32_t>{0}));
}

TEST_F(MenuActions, ThePreferencesItemDoesNothing)
{
    PrefsMenuItem prefs;
    EXPECT_FALSE(prefs.HasOwnAction());
    EXPECT_FALSE(prefs.Event_Action());
    EXPECT_FALSE(QuitRequested());
}

}  // namespace
}  // namespace platform
