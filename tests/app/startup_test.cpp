/*
 * Checks start-up from end to end: the application object and its bar first, then the launcher,
 * the about window and the calculator in that order, with only the calculator left visible.
 * Further tests swap the launcher's factory to count its Opens, start with no window classes to
 * see a failure reported once, check which exceptions CallFunctionWithExceptionHandling hands
 * back, and end the loop through the menu's Quit.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "app/app_fixture.h"
#include "app/invisible_wnd.h"
#include "app/menu_bar1.h"
#include "app/noverra.h"
#include "calculator/control_wnd.h"
#include "driver/test_driver.h"
#include "info/about_wnd.h"
#include "platform/application.h"
#include "platform/exceptions.h"

namespace {

using StartupTest = AppFixture;

TEST_F(StartupTest, StartsWithTheApplicationAndItsBarThenTheSplashThenTheCalculator)
{
    Start();

    ASSERT_NE(platform::App(), nullptr);
    EXPECT_NE(platform::RuntimeCheckCast<Noverra>(platform::App()), nullptr);
    EXPECT_EQ(platform::App()->MenuBar(), instance::MenuBar1());

    // The test expects the three windows in the order start-up creates them.
    const auto windows = platform::LiveWindows();
    ASSERT_EQ(windows.size(), 3u);
    EXPECT_EQ(windows[0]->FullName(), "InvisibleWnd.InvisibleWnd");
    EXPECT_EQ(windows[1]->FullName(), "AboutWnd.AboutWnd");
    EXPECT_EQ(windows[2]->FullName(), "ControlWnd.ControlWnd");
    EXPECT_FALSE(instance::InvisibleWnd()->Visible());
    EXPECT_FALSE(instance::AboutWnd()->Visible());
    EXPECT_TRUE(instance::ControlWnd()->Visible());
    // Focus starts in the calculator's PreFld control.
    EXPECT_EQ(platform::test_driver::FocusControl(*instance::ControlWnd()), instance::ControlWnd()->PreFld());
}

// A launcher that counts the Opens of its class. A second launcher's Open
// only counts: its splash would build a third.
class CountingLauncher : public InvisibleWnd {
public:
    explicit CountingLauncher(int& opens) : opens_(opens) {}

protected:
    void Event_Open() override
    {
        // Only the first Open does the real launcher work; a later one just counts, so no second
        // splash or calculator is built.
        if (++opens_ == 1) InvisibleWnd::Event_Open();
    }

private:
    int& opens_;
};

TEST_F(StartupTest, TheLauncherFoundFromItsOwnOpenIsTheLauncherItself)
{
    int opens = 0;
    // A class keeps the first factory registered for it: the launcher's is
    // this one, the others' are the program's own.
    platform::FinalizeFramework();
    platform::RegisterWindowClass(InvisibleWnd::kFullName,
                                  [&opens] { return std::make_shared<CountingLauncher>(opens); });
    // The program's classes are registered after the counting factory, which stays first for the
    // launcher's class and so is the one used.
    app::initialize();
    Start();
    // A count of one means that the launcher looked up from inside its own Open was this same
    // window, not a second one built by the lookup.
    EXPECT_EQ(opens, 1);
    EXPECT_TRUE(instance::ControlWnd()->Visible()) << "the splash ran";
}

TEST_F(StartupTest, AFailingStartUpIsReportedOnceAndTheLoopDoesNotRun)
{
    platform::FinalizeFramework();  // no window classes: the launcher cannot be made
    // Runs start-up and the loop together; the loop is skipped once start-up has failed.
    app::Main();

    ASSERT_EQ(messages().size(), 1u);
    // The single report names the exception that made the launcher fail.
    EXPECT_NE(messages()[0].find("NilObjectException"), std::string::npos) << messages()[0];
    EXPECT_EQ(platform::LiveWindows().size(), 0u);
    EXPECT_NE(platform::App(), nullptr) << "the application object came before the launcher";

    app::finalize();
    // A failed start-up ends the run with status 1.
    EXPECT_EQ(platform::RuntimeExit(), 1);
    platform::RuntimeInit();  // for the fixture's own exit
}

TEST_F(StartupTest, TheExceptionHelperHandsBackRuntimeExceptionsAndPassesOthers)
{
    // Hands back null when the call raises nothing.
    EXPECT_EQ(app::CallFunctionWithExceptionHandling([] {}), nullptr);
    const auto raised = app::CallFunctionWithExceptionHandling([] { throw platform::NilObjectException("x"); });
    ASSERT_NE(raised, nullptr);
    EXPECT_THROW(std::rethrow_exception(raised), platform::NilObjectException);
    // An exception that is not a runtime exception propagates instead of being handed back.
    EXPECT_THROW(app::CallFunctionWithExceptionHandling([] { throw std::logic_error("x"); }), std::logic_error);
}

TEST_F(StartupTest, QuitFromTheMenuEndsTheLoopWithStatusZero)
{
    Start();
    // ChooseMenuItem returns whether the item was found and chosen.
    ASSERT_TRUE(platform::test_driver::ChooseMenuItem(*instance::ControlWnd(), "FileQuit"));
    platform::RuntimeRun();  // returns at once: the quit came first
    // quitCodes records each quit request with its status.
    ASSERT_FALSE(quitCodes().empty()) << "the menu's Quit asked for no quit";
    EXPECT_EQ(quitCodes().front(), 0);
}

}  // namespace
