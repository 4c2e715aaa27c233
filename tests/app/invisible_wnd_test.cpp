/*
 * Drives the start-up splash with a scripted clock. AtTicks installs a clock seam that counts its
 * reads and runs a test action when the count reaches that action's tick, so each action fires
 * from inside the splash's wait. The tests check what is shown at a chosen tick and after Start
 * returns: the about window during the wait and the calculator alone afterwards; the calculator
 * brought forward early by a click or a key; and every window hidden when a quit arrives during
 * the wait.
 */
#include "app/invisible_wnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/startup.h"
#include "calculator/control_wnd.h"
#include "driver/test_driver.h"
#include "info/about_wnd.h"
#include "info/about_wnd_actions.h"
#include "platform/seams.h"

namespace {

namespace driver = platform::test_driver;

// The splash's wait reads the clock once a pass; the clock moves a tick on
// every read and runs the test's actions when it reads their ticks.
class InvisibleWndTest : public AppFixture {
protected:
    void AtTicks(std::map<std::int32_t, std::function<void()>> actions)
    {
        // Replaces the fixture's clock. Each read returns the current count and then bumps it, so
        // read n (counting from zero) sees tick n. Every tick is seen exactly once, so each action
        // runs at most once.
        platform::seams::SetClock([this, actions = std::move(actions)] {
            const std::int32_t now = ticks_++;
            if (const auto found = actions.find(now); found != actions.end()) found->second();
            return now;
        });
    }
    void AtTick(std::int32_t tick, std::function<void()> action) { AtTicks({{tick, std::move(action)}}); }

    // The number of clock reads so far; the tests require more than 180, showing the wait ran its
    // full length.
    std::int32_t ticksRead() const { return ticks_; }

    static std::shared_ptr<platform::Window> Live(const char* fullName) { return platform::GetImplicitWindow(fullName); }
    // Only looks the window up and does not build it, so checking for the calculator at tick 90
    // cannot create it.
    static bool Shown(const char* fullName) { return Live(fullName) && Live(fullName)->Visible(); }

private:
    std::int32_t ticks_ = 0;
};

TEST_F(InvisibleWndTest, ShowsTheAboutWindowForTheWaitThenTheCalculatorAlone)
{
    // Each flag starts at the opposite of the expected outcome, so an action that never runs makes
    // the test fail.
    bool aboutShown = false;
    bool launcherShown = true;
    bool calculatorBuilt = true;
    AtTick(90, [&] {
        aboutShown = Shown(AboutWnd::kFullName);
        launcherShown = Shown(InvisibleWnd::kFullName);
        calculatorBuilt = Live(ControlWnd::kFullName) != nullptr;
    });
    Start();

    EXPECT_TRUE(aboutShown);
    EXPECT_FALSE(launcherShown);
    EXPECT_FALSE(calculatorBuilt);

    // Hidden windows stay alive: the launcher, the about window and the calculator make three.
    EXPECT_EQ(platform::LiveWindows().size(), 3u);
    EXPECT_FALSE(Shown(InvisibleWnd::kFullName));
    EXPECT_FALSE(Shown(AboutWnd::kFullName));
    EXPECT_TRUE(Shown(ControlWnd::kFullName));
    EXPECT_EQ(driver::FocusControl(*instance::ControlWnd()), instance::ControlWnd()->PreFld());
}

class DuringTheWait : public InvisibleWndTest, public testing::WithParamInterface<AboutWndAction> {};

TEST_P(DuringTheWait, AClickOrAKeyInTheAboutWindowBringsTheCalculatorAtOnceAndForGood)
{
    std::shared_ptr<platform::Window> calculator;
    bool calculatorShown = false;
    bool aboutShown = true;
    // Tick 30 falls well inside the wait, so the action acts while the about window is still up.
    AtTick(30, [&] {
        GetParam().act(platform::Checked(instance::AboutWnd()));
        calculator = Live(ControlWnd::kFullName);
        calculatorShown = Shown(ControlWnd::kFullName);
        aboutShown = Shown(AboutWnd::kFullName);
    });
    Start();

    ASSERT_NE(calculator, nullptr) << "built by the about window's handler";
    EXPECT_TRUE(calculatorShown);
    EXPECT_FALSE(aboutShown);
    // Skipping the splash shows the calculator early but does not cut the wait short.
    EXPECT_GT(ticksRead(), 180) << "the wait still ran to its end";

    // Still the window the about window's handler built: the end of the wait reuses it and makes
    // no second calculator.
    EXPECT_EQ(Live(ControlWnd::kFullName), calculator) << "one calculator window";
    EXPECT_EQ(platform::LiveWindows().size(), 3u);
    EXPECT_TRUE(Shown(ControlWnd::kFullName));
    EXPECT_FALSE(Shown(AboutWnd::kFullName));
}

INSTANTIATE_TEST_SUITE_P(UserActions, DuringTheWait, testing::ValuesIn(kMakingWayActions),
                         testing::PrintToStringParamName());

// Ways to end Noverra while the splash waits: in the calculator, once the
// user skipped the splash with a click, or in the about window itself.
struct QuitAction {
    const char* name;
    bool skipTheSplash;
    std::function<void(platform::Window&)> act;
};

void PrintTo(const QuitAction& action, std::ostream* os) { *os << action.name; }

const QuitAction kQuitActions[] = {
    {"CtrlQ", true, [](platform::Window& calculator) { driver::PressShortcut(calculator, "Ctrl+Q"); }},
    {"FileQuit", true, [](platform::Window& calculator) { driver::ChooseMenuItem(calculator, "FileQuit"); }},
    {"CloseBox", true, [](platform::Window& calculator) { driver::CloseByUser(calculator); }},
    {"CtrlQInTheAboutWindow", false, [](platform::Window& about) { driver::PressShortcut(about, "Ctrl+Q"); }},
};

class QuitDuringTheWait : public InvisibleWndTest, public testing::WithParamInterface<QuitAction> {};

TEST_P(QuitDuringTheWait, TakesEveryWindowOffTheScreenAtOnceAndTheRunEndsWithStatusZero)
{
    // The "not checked" marker means an action that never runs leaves this vector non-empty, and
    // the final comparison fails.
    std::vector<std::string> shownAfterQuit{"not checked"};
    AtTicks({
        {30, [] {
             // Clicking at (5,5) in the about window skips the splash and brings the calculator
             // forward, ready for the quit at tick 60.
             if (GetParam().skipTheSplash) driver::ClickIn(platform::Checked(instance::AboutWnd()), 5, 5);
         }},
        {60, [&] {
             // After a skip the quit goes to the calculator; otherwise it goes to the about
             // window, which is still in front.
             const char* front = GetParam().skipTheSplash ? ControlWnd::kFullName : AboutWnd::kFullName;
             GetParam().act(platform::Checked(Live(front)));
             shownAfterQuit.clear();
             for (const auto& window : platform::LiveWindows())
                 if (window->Visible()) shownAfterQuit.push_back(window->FullName());
         }},
    });
    Start();
    ASSERT_EQ(quitCodes(), std::vector<std::int32_t>{0}) << "a quit during the wait";
    // The quit request was recorded first, so the loop ends without handling events.
    platform::RuntimeRun();  // returns at once: the quit came first

    EXPECT_EQ(shownAfterQuit, std::vector<std::string>{}) << "at the quit";
    EXPECT_GT(ticksRead(), 180) << "the wait still ran to its end";
    for (const auto& window : platform::LiveWindows()) EXPECT_FALSE(window->Visible()) << window->FullName();

    // Finalising and then exiting yields the status of the recorded quit, 0. RuntimeInit restores
    // the runtime for the fixture's TearDown.
    app::finalize();
    EXPECT_EQ(platform::RuntimeExit(), 0);
    platform::RuntimeInit();  // for the fixture's own exit
}

INSTANTIATE_TEST_SUITE_P(QuitActions, QuitDuringTheWait, testing::ValuesIn(kQuitActions),
                         testing::PrintToStringParamName());

}  // namespace
