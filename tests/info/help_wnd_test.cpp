/*
 * Tests the Info help window. Each test starts with the window already open: SetUp installs the
 * test dictionaries, starts the program and chooses the Info item. The tests cover the window's
 * size and title, the menu bar it shares with the calculator, the help text shown as lines
 * separated by CR, and typing that is neither filtered nor answered with a beep. They also cover
 * spell-check underlining, showing the window again from the question-mark button or the Info
 * item, and which menu items the window handles itself. Lines splits text on CR alone, so the
 * tests count lines the way the program stores them.
 */
#include "info/help_wnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/menu_bar1.h"
#include "calculator/control_wnd.h"
#include "driver/test_driver.h"
#include "platform/exceptions.h"
#include "platform/seams.h"
#include "resources/help_text.h"

namespace {

namespace driver = platform::test_driver;
using platform::Checked;

// After the splash, with the help window opened from the Info item, its
// spelling checked against the tests' tiny English dictionary.
class HelpWndTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // The dictionaries are set before Start, because the user's spell checker is loaded once
        // and then kept, so setting them later would have no effect on it.
        platform::seams::SetSpellingDictionaries(NOVERRA_TEST_DICTIONARIES, "C.UTF-8");
        Start();
        ASSERT_TRUE(driver::ChooseMenuItem(Calculator(), "InfoItem"));
    }

    static helpWnd& Help() { return Checked(instance::helpWnd()); }
    static platform::TextArea& Area() { return Checked(Help().EditField1()); }
    static ControlWnd& Calculator() { return Checked(instance::ControlWnd()); }
};

// The lines of a text as the program stores it, one CR between two lines.
std::vector<std::string> Lines(const std::string& text)
{
    // The vector starts with one empty line, so empty text yields one empty line, and text ending
    // in CR yields a final empty line. For example, "a\rb" gives {"a","b"} and "a\r" gives
    // {"a",""}.
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\r') lines.emplace_back();
        else lines.back() += c;
    }
    return lines;
}

TEST_F(HelpWndTest, IsTheFixedInfoWindowWithTheSharedMenuBar)
{
    EXPECT_TRUE(Help().Visible());
    EXPECT_EQ(Help().Title(), "Info");
    EXPECT_EQ(Help().Width(), 550);
    EXPECT_EQ(Help().Height(), 480);
    EXPECT_EQ(Help().MenuBar(), instance::MenuBar1());
    EXPECT_EQ(driver::MenuBarOutline(Help()), driver::MenuBarOutline(Calculator()));
}

TEST_F(HelpWndTest, ShowsTheHelpTextAsSixteenLines)
{
    const std::string shown = Area().Text();
    EXPECT_EQ(shown, resources::HelpText());
    // With no LF anywhere and no CR at the end, the sixteen lines that Lines returns are exactly
    // the lines shown, with no extra empty line after the last one.
    EXPECT_EQ(shown.find('\n'), std::string::npos);
    ASSERT_FALSE(shown.empty());
    EXPECT_NE(shown.back(), '\r');

    const std::vector<std::string> lines = Lines(shown);
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], "Noverra");
    EXPECT_EQ(lines[2],
              "Noverra is a simple calculator that takes the prevalence probability and the diagnostic liklihood odds "
              "to calculate the posttest probability (A x L = P). ");
    EXPECT_EQ(lines[3], "Descriptions can be found in:");
    EXPECT_EQ(lines[9], std::string(91, '*'));
    // The message adds 1 to the index, so a failure names the line as a reader counts it.
    for (const std::size_t empty : {1, 4, 6, 8, 10, 12, 14}) EXPECT_EQ(lines[empty], "") << "line " << empty + 1;
}

TEST_F(HelpWndTest, TakesWhatTheUserTypesWithoutFilterOrBeep)
{
    driver::TypeText(Area(), "Ab;-x?");
    driver::PressKey(Area(), driver::Key::Return);

    // The typed text and the CR from Return come before the help text, so typing starts at the
    // beginning of the text, and Return inserts CR, not LF.
    EXPECT_EQ(Area().Text(), "Ab;-x?\r" + resources::HelpText());
    EXPECT_EQ(beeps(), 0);
    // The calculator's fields stay empty, so keys typed in the help window do not reach the
    // calculator.
    EXPECT_EQ(Checked(Calculator().PreFld()).Text(), "");
    EXPECT_EQ(Checked(Calculator().LikeFld()).Text(), "");
}

// The dictionary knows every other word of the description.
TEST_F(HelpWndTest, UnderlinesTheMisspellingOfTheDescription)
{
    const std::vector<std::string> underlined = driver::UnderlinedWords(Area());
    // The description's only word outside the test dictionary must be underlined exactly once, and
    // the correctly spelt words checked below must not be underlined at all.
    EXPECT_EQ(std::ranges::count(underlined, "liklihood"), 1);
    for (const char* word : {"Noverra", "probability", "posttest", "diagnostic"})
        EXPECT_EQ(std::ranges::count(underlined, word), 0) << word;
    // Underlining only marks words; the text itself must stay unchanged.
    EXPECT_EQ(Area().Text(), resources::HelpText());
}

// Pairs a name for the test case with the way the help command is given from the calculator.
struct HelpCommand {
    const char* name;
    std::function<void(ControlWnd&)> give;
};

void PrintTo(const HelpCommand& c, std::ostream* os) { *os << c.name; }

class ShowingHelpAgain : public HelpWndTest, public testing::WithParamInterface<HelpCommand> {};

TEST_P(ShowingHelpAgain, WhileOpenShowsTheSameWindowWithTheUsersText)
{
    const auto open = instance::helpWnd();
    driver::TypeText(Area(), "my notes ");
    Calculator().Show();

    GetParam().give(Calculator());

    EXPECT_EQ(instance::helpWnd(), open);
    EXPECT_TRUE(open->Visible());
    // The user's typed notes are still there, so giving the command again to an open window must
    // not reset its text.
    EXPECT_EQ(Area().Text(), "my notes " + resources::HelpText());
}

TEST_P(ShowingHelpAgain, AfterTheUserClosedItBuildsANewWindowWithTheDesignedText)
{
    const auto closed = instance::helpWnd();
    driver::TypeText(Area(), "my notes ");
    driver::CloseByUser(*closed);
    // Once the user has closed the window, no window is registered under the help window's full
    // name, so the command has to build a new one.
    ASSERT_EQ(platform::GetImplicitWindow(helpWnd::kFullName), nullptr);

    GetParam().give(Calculator());

    const auto rebuilt = platform::GetImplicitWindow(helpWnd::kFullName);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, closed);
    EXPECT_TRUE(rebuilt->Visible());
    // The rebuilt window shows the designed text only; the notes typed into the closed window are
    // gone.
    EXPECT_EQ(Area().Text(), resources::HelpText());
}

const HelpCommand kHelpCommands[] = {
    {"QuestionMarkButton", [](ControlWnd& calculator) { driver::Click(Checked(calculator.helpBtn())); }},
    {"InfoItem", [](ControlWnd& calculator) { ASSERT_TRUE(driver::ChooseMenuItem(calculator, "InfoItem")); }},
};

INSTANTIATE_TEST_SUITE_P(Commands, ShowingHelpAgain, testing::ValuesIn(kHelpCommands),
                         testing::PrintToStringParamName());

TEST_F(HelpWndTest, ControlShowsTheCalculatorAndReportsTheCommandHandled)
{
    Calculator().Hide();
    driver::TypeText(Area(), "kept");

    ASSERT_TRUE(driver::ChooseMenuItem(Help(), "ControlItem"));

    EXPECT_TRUE(Calculator().Visible());
    EXPECT_TRUE(Help().Visible());
    EXPECT_EQ(Area().Text(), "kept" + resources::HelpText());
    // True here means that the help window handles the Control item itself and does not pass it
    // on.
    EXPECT_TRUE(Help().HandleMenuCommand("ControlItem"));
}

TEST_F(HelpWndTest, LeavesEveryItemButControlToTheFramework)
{
    for (const char* item : {"FileQuit", "AboutItem", "InfoItem", "EditUndo", "EditCut", "EditCopy", "EditPaste",
                             "EditClear", "EditSelectAll"}) {
        // These items have no handler in the help window, so choosing them from it falls to the
        // menu bar's own handling.
        EXPECT_FALSE(Help().HasMenuHandler(item)) << item;
    }
    EXPECT_TRUE(Help().HasMenuHandler("ControlItem"));

    // Quit is still the quit item's own.
    ASSERT_TRUE(driver::ChooseMenuItem(Help(), "FileQuit"));
    // The quit item still quits from the help window, recording exit code 0 once.
    EXPECT_EQ(quitCodes(), std::vector<int32_t>{0});
}

}  // namespace
