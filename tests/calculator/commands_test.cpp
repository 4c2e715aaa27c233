// "Clear", "?", the banner, the menu commands and closing the calculator.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

#include "app/startup.h"
#include "calculator_fixture.h"
#include "info/about_wnd.h"
#include "info/help_wnd.h"
#include "platform/runtime.h"

namespace {

namespace driver = platform::test_driver;
using platform::Checked;
using CommandsTest = CalculatorFixture;

// Runs the loop to its end and shuts down as the process does; the runtime
// starts again for the fixture's own exit.
int32_t ExitStatusOfTheRun()
{
    platform::RuntimeRun();
    app::finalize();
    // The status is read before the runtime is set up again, so it belongs to the run that just
    // ended.
    const int32_t status = platform::RuntimeExit();
    platform::RuntimeInit();
    return status;
}

// Counts the live windows whose full name is the help window's. A second help window, built
// instead of the first being reused, would make this 2.
long LiveHelpWindows()
{
    const auto windows = platform::LiveWindows();
    return std::count_if(windows.begin(), windows.end(),
                         [](const auto& window) { return window->FullName() == helpWnd::kFullName; });
}

TEST_F(CommandsTest, ClearEmptiesTheThreeFieldsAndFocusesThePretest)
{
    // Each case prepares the fields before Clear. The first one checks that a result is really on
    // show, so the test proves Clear empties a filled result field.
    const struct {
        const char* name;
        std::function<void()> before;
    } cases[] = {
        {"after a result", [] {
             Enter(".5", "2");
             PressCalculate();
             ASSERT_EQ(Post().Text(), ".6667");
         }},
        {"with the fields empty", [] {}},
    };
    for (const auto& c : cases) {
        c.before();
        // Moving the focus to the ratio field first means the check that Clear focuses the pretest
        // could actually fail.
        Like().SetFocus();

        driver::Click(Checked(Calculator().ClearBtn()));

        EXPECT_EQ(Pre().Text(), "") << c.name;
        EXPECT_EQ(Like().Text(), "") << c.name;
        EXPECT_EQ(Post().Text(), "") << c.name;
        EXPECT_EQ(FocusName(), "PreFld") << c.name;
    }
    // In neither case does Clear beep or show a message.
    EXPECT_EQ(beeps(), 0);
    EXPECT_TRUE(messages().empty());
}

TEST_F(CommandsTest, AfterClearANewCalculationStartsFromEmptyFields)
{
    Enter(".3", "4.5");
    PressCalculate();
    driver::Click(Checked(Calculator().ClearBtn()));

    // TypeTextIn types into whatever holds the focus, so ".25" reaches the pretest only if Clear
    // left the focus there. Worked through: odds 1/3 times 4.5 is 1.5, and 1.5/2.5 gives ".6000".
    driver::TypeTextIn(Calculator(), ".25");
    driver::TypeText(Like(), "4.5");
    PressCalculate();

    EXPECT_EQ(Pre().Text(), ".25");
    EXPECT_EQ(Post().Text(), ".6000");
}

// "?" and Info show the one help window, however often, and leave the
// calculator as it was.
TEST_F(CommandsTest, HelpButtonAndInfoShowTheOneHelpWindow)
{
    Enter(".5", "2");
    PressCalculate();

    driver::Click(Checked(Calculator().helpBtn()));
    // The first click builds the help window. The pointer is kept so that later clicks and the
    // Info item can be shown to reuse it.
    const auto help = instance::helpWnd();
    EXPECT_TRUE(help->Visible());

    driver::Click(Checked(Calculator().helpBtn()));
    ASSERT_TRUE(driver::ChooseMenuItem(Calculator(), "InfoItem"));
    EXPECT_EQ(instance::helpWnd(), help);
    EXPECT_EQ(LiveHelpWindows(), 1);
    EXPECT_TRUE(help->Visible());

    EXPECT_TRUE(Calculator().Visible());
    EXPECT_EQ(Pre().Text(), ".5");
    EXPECT_EQ(Like().Text(), "2");
    EXPECT_EQ(Post().Text(), ".6667");
}

TEST_F(CommandsTest, AfterTheHelpWindowWasClosedHelpBuildsANewOne)
{
    driver::Click(Checked(Calculator().helpBtn()));
    // A weak pointer does not keep the window alive after the user closes it. Once nothing else
    // holds the window, lock yields null, so the later inequality holds in that case too.
    const std::weak_ptr<helpWnd> first = instance::helpWnd();
    driver::CloseByUser(*first.lock());
    EXPECT_EQ(LiveHelpWindows(), 0);
    EXPECT_TRUE(quitCodes().empty()) << "only the calculator's close ends the run";

    ASSERT_TRUE(driver::ChooseMenuItem(Calculator(), "InfoItem"));
    EXPECT_EQ(LiveHelpWindows(), 1);
    EXPECT_NE(instance::helpWnd(), first.lock());
    EXPECT_TRUE(instance::helpWnd()->Visible());
}

TEST_F(CommandsTest, AboutShowsTheSplashWindowAgain)
{
    // The fixture starts the program with the splash already over, so About must bring back that
    // same hidden window rather than a new one.
    const auto splash = instance::AboutWnd();
    ASSERT_FALSE(splash->Visible());

    ASSERT_TRUE(driver::ChooseMenuItem(Calculator(), "AboutItem"));

    EXPECT_EQ(instance::AboutWnd(), splash);
    EXPECT_TRUE(splash->Visible());
    EXPECT_TRUE(Calculator().Visible());
}

// The line lies across the banner's lower edge: the mouse goes from the
// banner over the line onto the window's background.
TEST_F(CommandsTest, TheCopyrightLineShowsOnlyWhileTheMouseIsOverTheBanner)
{
    platform::Canvas& banner = Checked(Calculator().Canvas1());
    const platform::TextArea& copyright = Checked(Calculator().Copyright());
    EXPECT_FALSE(copyright.Visible());
    driver::MoveMouseInto(banner);
    EXPECT_TRUE(copyright.Visible());
    driver::MoveMouseTo(Calculator(), 300, 95);
    EXPECT_TRUE(copyright.Visible()) << "over the line, still over the banner";
    driver::MoveMouseTo(Calculator(), 300, 150);
    EXPECT_FALSE(copyright.Visible());
    driver::MoveMouseInto(banner);
    EXPECT_TRUE(copyright.Visible());
}

TEST_F(CommandsTest, QuitEndsTheRunWithZero)
{
    // Quit records the exit code 0 instead of ending the process. Running the loop afterwards
    // shows the run really ends with that status.
    ASSERT_TRUE(driver::ChooseMenuItem(Calculator(), "FileQuit"));
    ASSERT_EQ(quitCodes(), std::vector<int32_t>{0}) << "else the loop would wait for the user";
    EXPECT_EQ(ExitStatusOfTheRun(), 0);
}

TEST_F(CommandsTest, ClosingTheCalculatorEndsTheRunWithZeroAlsoWithTheHelpWindowOpen)
{
    // The help window is opened first, so closing the calculator is shown to end the run even
    // while another window is still open.
    driver::Click(Checked(Calculator().helpBtn()));
    driver::CloseByUser(Calculator());
    ASSERT_EQ(quitCodes(), std::vector<int32_t>{0}) << "else the loop would wait for the user";
    EXPECT_EQ(ExitStatusOfTheRun(), 0);
}

}  // namespace
