#include "platform/runtime.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>
#include <stdexcept>
#include <vector>

#include "platform/application.h"
#include "platform/exceptions.h"
#include "platform/qt/qt_bridge.h"
#include "platform/seams.h"
#include "support/runtime_fixture.h"

namespace platform {
namespace {

class Runtime : public RuntimeFixture {};

TEST_F(Runtime, TheFirstQuitFixesTheStatusAndALaterOneChangesNothing)
{
    Quit(3);
    Quit(0);

    EXPECT_TRUE(QuitRequested());
    EXPECT_EQ(quitCodes(), (std::vector<int32_t>{3}));
    EXPECT_EQ(RuntimeExit(), 3);
}

TEST_F(Runtime, RunReturnsAtOnceWhenQuitCameBeforeIt)
{
    Quit(0);
    RuntimeRun();  // would block otherwise, until the watchdog ends the loop
    EXPECT_EQ(RuntimeExit(), 0);
}

TEST_F(Runtime, QuitFromAnEventEndsTheRunningLoop)
{
    QTimer::singleShot(0, [] { Quit(7); });
    RuntimeRun();
    EXPECT_EQ(RuntimeExit(), 7);
}

TEST_F(Runtime, AnExceptionInAHandlerIsReportedOnceAndEndsTheLoopWithStatusOne)
{
    QTimer::singleShot(0, [] { Guarded([] { throw NilObjectException("the window is gone"); }); });
    QTimer::singleShot(0, [] { Guarded([] { throw RuntimeException("second"); }); });
    RuntimeRun();
    QCoreApplication::processEvents();  // the second timer, should the loop have ended first

    EXPECT_EQ(messages(), (std::vector<std::string>{"NilObjectException: the window is gone"}));
    EXPECT_EQ(RuntimeExit(), 1);
}

TEST_F(Runtime, AnExceptionAfterQuitStillEndsWithStatusOne)
{
    Quit(0);
    Guarded([] { throw RuntimeException("while closing"); });

    EXPECT_EQ(messages(), (std::vector<std::string>{"RuntimeException: while closing"}));
    EXPECT_EQ(RuntimeExit(), 1);
}

TEST_F(Runtime, AReportNamesTheClassOfOtherExceptions)
{
    UnhandledException(std::make_exception_ptr(std::out_of_range("index 9")));
    EXPECT_EQ(messages(), (std::vector<std::string>{"std::out_of_range: index 9"}));
}

int startupCalls = 0;
int helperCalls = 0;

void CountingStartup() { ++startupCalls; }
void FailingStartup() { throw NilObjectException("no application object"); }

std::exception_ptr CatchingHelper(const std::function<void()>& call)
{
    ++helperCalls;
    try {
        call();
    } catch (const RuntimeException&) {
        return std::current_exception();
    }
    return nullptr;
}

class Initialization : public RuntimeFixture {
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        startupCalls = 0;
        helperCalls = 0;
    }
};

TEST_F(Initialization, CallsStartupOnceThroughTheHelper)
{
    RuntimeSetExceptionHelper(CatchingHelper);
    RunFrameworkInitialization(CountingStartup);
    EXPECT_EQ(startupCalls, 1);
    EXPECT_EQ(helperCalls, 1);
}

TEST_F(Initialization, CallsStartupOnceWithoutAHelper)
{
    RunFrameworkInitialization(CountingStartup);
    EXPECT_EQ(startupCalls, 1);
}

TEST_F(Initialization, HandsOnWhatStartupRaised)
{
    RuntimeSetExceptionHelper(CatchingHelper);
    EXPECT_THROW(RunFrameworkInitialization(FailingStartup), NilObjectException);
}

TEST_F(Initialization, StartsWithNothingRegistered)
{
    RuntimeRegisterAppObject(std::make_shared<Application>());
    RuntimeInit();
    EXPECT_EQ(App(), nullptr);
    EXPECT_FALSE(PluginEntrypointsReady());
    EXPECT_FALSE(QuitRequested());
    InitPluginEntrypoints();
    EXPECT_TRUE(PluginEntrypointsReady());
}

TEST_F(Initialization, FinalizingReleasesTheApplicationObject)
{
    const auto app = std::make_shared<Application>();
    RuntimeRegisterAppObject(app);
    EXPECT_EQ(App(), app);
    FinalizeFramework();
    EXPECT_EQ(App(), nullptr);
    EXPECT_EQ(app.use_count(), 1);
}

TEST_F(Runtime, TicksComeFromTheSetClock)
{
    setTicks(-5);
    advanceTicksOnRead(2);
    EXPECT_EQ(Ticks(), -5);
    EXPECT_EQ(Ticks(), -3);
}

TEST_F(Runtime, AWatchOnTheRealClockSeesEachReadingAndGivesTicksItsValue)
{
    seams::SetClock({});
    std::vector<int32_t> seen;
    seams::SetClockWatch([&](int32_t ticks) {
        seen.push_back(ticks);
        return ticks + 1000;
    });
    const int32_t first = Ticks();
    const int32_t second = Ticks();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(first, seen[0] + 1000);
    EXPECT_EQ(second, seen[1] + 1000);
    EXPECT_GE(seen[1], seen[0]) << "the real clock";
}

// With nothing else to do, the background task sleeps until the next tick, so
// a loop that waits on it (the splash) costs almost nothing: it returns about
// once a tick. A task that only polled for events would return thousands of
// times a tick and spin a core. Counted, not timed.
TEST_F(Runtime, WithTheRealClockTheBackgroundTaskSleepsUntilTheNextTick)
{
    seams::SetClock({});
    nameTheWait("the background task never returned at the next tick");
    constexpr int32_t kTicks = 6;
    // A wake-up a little early costs a second return, and an odd event one more.
    constexpr int kAtMostPerTick = 4;
    // A polling task gets here within a tick or two; the loop ends there.
    constexpr int kRunaway = 10'000;

    const int32_t start = Ticks();
    int returns = 0;
    while (Ticks() < start + kTicks && returns < kRunaway && !watchdogFired()) {
        RuntimeBackgroundTask();
        ++returns;
    }

    const int32_t passed = Ticks() - start;
    EXPECT_LE(returns, kAtMostPerTick * kTicks)
        << "the task returned " << returns << " times while the clock passed " << passed
        << " ticks: it does not sleep until an event or the next tick";
    if (returns < kRunaway) {
        EXPECT_GE(passed, kTicks) << "the real clock advances while the task waits";
    }
}

}  // namespace
}  // namespace platform
