/*
 * Tests the about window that the running program shows after the splash: its size, its notice
 * lines, its two pictures, and how the About item, user actions, shortcuts and a close by the user
 * treat it. Every test starts through AboutWndTest::SetUp, which sets the executable path to the
 * bundle before Start, so the pictures come from what the build put there. About() and
 * Calculator() look up the current instances on each call and pass them through Checked. A test
 * can therefore keep a pointer from before an action and compare it with the instance afterwards,
 * to tell a reused window from a rebuilt one.
 */
#include "info/about_wnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "calculator/control_wnd.h"
#include "driver/test_driver.h"
#include "info/about_wnd_actions.h"
#include "platform/exceptions.h"
#include "platform/picture.h"
#include "platform/seams.h"
#include "resources/pictures.h"

namespace {

namespace driver = platform::test_driver;
using platform::Checked;

// After the splash, with the pictures that the build drew into its bundle.
class AboutWndTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // This has to come before Start, so that the started program reads its pictures from the
        // bundle at this path.
        platform::seams::SetExecutablePath(NOVERRA_BUNDLE_EXECUTABLE);
        Start();
    }

    static AboutWnd& About() { return Checked(instance::AboutWnd()); }
    static ControlWnd& Calculator() { return Checked(instance::ControlWnd()); }
};

TEST_F(AboutWndTest, IsAnUntitledWindowWithTheNoticeAndThePictures)
{
    EXPECT_EQ(About().Title(), "");
    EXPECT_EQ(About().Width(), 473);
    EXPECT_EQ(About().Height(), 303);

    EXPECT_EQ(Checked(About().StaticText2()).Text(), "© 2026 by");
    EXPECT_EQ(Checked(About().StaticText21()).Text(), "The Noverra Team");

    const auto banner = Checked(About().Canvas1()).Backdrop();
    ASSERT_NE(banner, nullptr);
    // Comparing shared pointers compares addresses, so the canvas must hold the very picture that
    // the resource accessor returns, not an equal copy.
    EXPECT_EQ(banner, x_Vesk6::Vesk6());
    EXPECT_EQ(banner->Width(), 433);
    EXPECT_EQ(banner->Height(), 67);
    const auto square = Checked(About().Canvas2()).Backdrop();
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square, x_LinesSmall::LinesSmall());
    EXPECT_EQ(square->Width(), 101);
    EXPECT_EQ(square->Height(), 101);
}

TEST_F(AboutWndTest, TheAboutItemShowsTheSplashWindowAgainAsItWas)
{
    // The window, its notice and its backdrop are captured before the menu command, so that
    // address equality afterwards shows that none of them was rebuilt.
    const auto splash = instance::AboutWnd();
    const auto notice = splash->StaticText2();
    const auto banner = Checked(splash->Canvas1()).Backdrop();

    ASSERT_TRUE(driver::ChooseMenuItem(Calculator(), "AboutItem"));

    EXPECT_EQ(instance::AboutWnd(), splash);
    EXPECT_TRUE(splash->Visible());
    EXPECT_EQ(splash->StaticText2(), notice);
    EXPECT_EQ(Checked(splash->Canvas1()).Backdrop(), banner);
    // The fixed count of live windows checks that showing the splash again created no further
    // window.
    EXPECT_EQ(platform::LiveWindows().size(), 3u);
}

class MakingWay : public AboutWndTest, public testing::WithParamInterface<AboutWndAction> {};

TEST_P(MakingWay, HidesTheAboutWindowAndShowsTheOneCalculator)
{
    const auto calculator = instance::ControlWnd();
    // The calculator is hidden first, so its being visible afterwards can only come from the
    // action.
    calculator->Hide();
    ASSERT_TRUE(driver::ChooseMenuItem(*calculator, "AboutItem"));

    GetParam().act(About());

    EXPECT_FALSE(About().Visible());
    EXPECT_TRUE(calculator->Visible());
    // The same address means that the action showed the existing calculator and did not build a
    // second one.
    EXPECT_EQ(instance::ControlWnd(), calculator);
}

// PrintToStringParamName uses the PrintTo from the actions header, so each case is named after its
// action, e.g. UserActions/MakingWay.HidesTheAboutWindowAndShowsTheOneCalculator/ClickOnTheNotice.
INSTANTIATE_TEST_SUITE_P(UserActions, MakingWay, testing::ValuesIn(kMakingWayActions),
                         testing::PrintToStringParamName());

TEST_F(AboutWndTest, LeavesTheClickAndTheKeyUnhandled)
{
    About().Show();
    EXPECT_FALSE(About().RaiseMouseDown(10, 20));
    // The window is shown again before the key, because the mouse-down before it may have hidden
    // the window, and the key should meet it visible as well.
    About().Show();
    EXPECT_FALSE(About().RaiseKeyDown("a"));
}

// The about window shows no menu bar; the application's serves it.
TEST_F(AboutWndTest, CtrlQInItQuitsAtOnceAndOtherShortcutsLeaveItShowing)
{
    ASSERT_TRUE(driver::ChooseMenuItem(Calculator(), "AboutItem"));
    driver::PressShortcut(About(), "Ctrl+C");
    driver::PressShortcut(About(), "Ctrl+A");
    EXPECT_TRUE(About().Visible());
    EXPECT_TRUE(quitCodes().empty());

    driver::PressShortcut(About(), "Ctrl+Q");

    EXPECT_EQ(quitCodes(), std::vector<std::int32_t>{0});
    // Ctrl+Q must leave no window visible, so the loop checks every live window and names any one
    // that is still showing.
    for (const auto& window : platform::LiveWindows()) EXPECT_FALSE(window->Visible()) << window->FullName();
}

TEST_F(AboutWndTest, ClosedByTheUserItIsBuiltAnewByTheAboutItem)
{
    const auto closed = instance::AboutWnd();
    closed->Show();
    driver::CloseByUser(*closed);
    // After a close by the user, no window is registered under the about window's full name, so
    // the About item has to build a new one.
    ASSERT_EQ(platform::GetImplicitWindow(AboutWnd::kFullName), nullptr);

    ASSERT_TRUE(driver::ChooseMenuItem(Calculator(), "AboutItem"));

    const auto rebuilt = instance::AboutWnd();
    EXPECT_NE(rebuilt, closed);
    EXPECT_TRUE(rebuilt->Visible());
    EXPECT_EQ(Checked(rebuilt->StaticText21()).Text(), "The Noverra Team");
    EXPECT_EQ(Checked(rebuilt->Canvas1()).Backdrop(), x_Vesk6::Vesk6());
    EXPECT_EQ(Checked(rebuilt->Canvas2()).Backdrop(), x_LinesSmall::LinesSmall());
}

}  // namespace
