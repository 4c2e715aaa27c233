#include "app/invisible_wnd.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>

#include "app/app_fixture.h"
#include "calculator/control_wnd.h"
#include "info/about_wnd.h"
#include "info/about_wnd_actions.h"
#include "platform/seams.h"
#include "platform/test_driver.h"

namespace {

namespace driver = platform::test_driver;

// The splash's wait reads the clock once a pass; the clock moves a tick on
// every read and runs the test's action when it reads the chosen tick.
class InvisibleWndTest : public AppFixture {
protected:
    void AtTick(std::int32_t tick, std::function<void()> action)
    {
        platform::seams::SetClock([this, tick, action = std::move(action)] {
            const std::int32_t now = ticks_++;
            if (now == tick) action();
            return now;
        });
    }

    std::int32_t ticksRead() const { return ticks_; }

    static std::shared_ptr<platform::Window> Live(const char* fullName) { return platform::GetImplicitWindow(fullName); }
    static bool Shown(const char* fullName) { return Live(fullName) && Live(fullName)->Visible(); }

private:
    std::int32_t ticks_ = 0;
};

TEST_F(InvisibleWndTest, ShowsTheAboutWindowForTheWaitThenTheCalculatorAlone)
{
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
    EXPECT_GT(ticksRead(), 180) << "the wait still ran to its end";

    EXPECT_EQ(Live(ControlWnd::kFullName), calculator) << "one calculator window";
    EXPECT_EQ(platform::LiveWindows().size(), 3u);
    EXPECT_TRUE(Shown(ControlWnd::kFullName));
    EXPECT_FALSE(Shown(AboutWnd::kFullName));
}

INSTANTIATE_TEST_SUITE_P(UserActions, DuringTheWait, testing::ValuesIn(kMakingWayActions),
                         testing::PrintToStringParamName());

}  // namespace
