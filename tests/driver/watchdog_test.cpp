// The fixture's watchdog: a test blocked in a loop or box fails, naming what
// never happened, and goes on instead of hanging. Each test here blocks on
// purpose and expects the watchdog's report as its failure.

#include "driver/watchdog.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QMenu>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/internal/seam_defaults.h"
#include "platform/runtime.h"
#include "platform/seams.h"
#include "support/runtime_fixture.h"

namespace {

using namespace std::chrono_literals;

class WatchdogTest : public RuntimeFixture {
protected:
    void SetUp() override
    {
        RuntimeFixture::SetUp();
        setWatchdogLimit(100ms);
    }

    // The failures `blocked` recorded, one message each.
    template <class Blocked>
    static std::vector<std::string> FailuresOf(Blocked blocked)
    {
        testing::TestPartResultArray results;
        {
            const testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            blocked();
        }
        std::vector<std::string> messages;
        for (int i = 0; i < results.size(); ++i) messages.push_back(results.GetTestPartResult(i).message());
        return messages;
    }
};

// Whether the failures are the watchdog's reports of `whats`, in order.
testing::AssertionResult AreReports(const std::vector<std::string>& failures, const std::vector<std::string>& whats)
{
    bool same = failures.size() == whats.size();
    for (std::size_t i = 0; same && i < whats.size(); ++i)
        same = failures[i].find("Watchdog, after ") != std::string::npos &&
               failures[i].find(whats[i]) != std::string::npos;
    if (same) return testing::AssertionSuccess();
    auto result = testing::AssertionFailure() << "the failures:";
    for (const auto& failure : failures) result << "\n  " << failure;
    result << "\nare not the reports of:";
    for (const auto& what : whats) result << "\n  " << what;
    return result;
}

TEST_F(WatchdogTest, EndsAnEventLoopThatNeverEnds)
{
    EXPECT_TRUE(AreReports(FailuresOf([] { platform::RuntimeRun(); }),
                           {": the event loop never ended (the watchdog ended it)"}));
    EXPECT_TRUE(watchdogFired());
}

TEST_F(WatchdogTest, DismissesABoxThatNobodyDismisses)
{
    EXPECT_TRUE(AreReports(FailuresOf([] { platform::ShowMessageBox("Nobody\rreads this"); }),
                           {": the message box \"Nobody\nreads this\" was never dismissed (the watchdog dismissed it)"}));
}

TEST_F(WatchdogTest, FirstDismissesTheBoxThenEndsTheLoopItWasOpenedIn)
{
    platform::seams::SetMessagePresenter(platform::ShowMessageBox);
    QTimer::singleShot(0, [] { platform::MsgBox("Opened in the loop"); });
    EXPECT_TRUE(AreReports(FailuresOf([] { platform::RuntimeRun(); }),
                           {": the message box \"Opened in the loop\" was never dismissed",
                            ": the event loop never ended"}));
}

TEST_F(WatchdogTest, FirstClosesTheMenuThenEndsTheLoopItWasOpenedIn)
{
    QMenu menu;
    menu.addAction("Nobody chooses this");
    QTimer::singleShot(0, [&] { menu.exec(QPoint(10, 10)); });
    EXPECT_TRUE(AreReports(FailuresOf([] { platform::RuntimeRun(); }),
                           {": the context menu was never closed (the watchdog closed it)",
                            ": the event loop never ended (the watchdog ended it)"}));
}

// Whether standard error holds exactly one report, and that it says the
// watchdog cannot end the loop.
class SaysOnceItCannotEndTheLoop : public testing::MatcherInterface<const std::string&> {
public:
    bool MatchAndExplain(const std::string& output, testing::MatchResultListener*) const override
    {
        const auto first = output.find(kReported);
        return first != std::string::npos && output.find(kReported, first + 1) == std::string::npos &&
               output.find("an event loop that the watchdog cannot end", first) != std::string::npos;
    }
    void DescribeTo(std::ostream* out) const override
    {
        *out << "one report, that the watchdog cannot end the event loop";
    }

    static constexpr const char* kReported = "Reported: ";
};

// A loop the watchdog has no way to end would hang the test until CTest's
// limit: the watchdog says so, once, and ends the test program.
TEST_F(WatchdogTest, EndsTheTestProgramBlockedInALoopItCannotEndAndSaysSoOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // Qt runs threads of its own
    const auto nestedLoop = [] {
        QEventLoop loop;
        loop.exec();
    };
    struct Case {
        const char* name;
        std::function<void()> blocked;
    };
    const Case cases[] = {
        {"in the test", nestedLoop},
        {"nested in the runtime's", [&] {
             QTimer::singleShot(0, nestedLoop);
             platform::RuntimeRun();
         }},
    };
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                setWatchdogLimit(1h);  // the fixture's stays quiet; this one writes to standard error
                QTimer::singleShot(5s, [] { std::_Exit(2); });  // should the watchdog never end it
                const platform::test_driver::Watchdog watchdog(100ms, [](const std::string& report) {
                    std::cerr << SaysOnceItCannotEndTheLoop::kReported << report << std::endl;
                });
                c.blocked();
            },
            testing::ExitedWithCode(1), testing::MakeMatcher(new SaysOnceItCannotEndTheLoop))
            << "a loop " << c.name;
    }
}

TEST_F(WatchdogTest, WakesAndStopsTheTestsOwnLoopAndSaysWhatItWaitedFor)
{
    nameTheWait("the sky never fell");
    platform::seams::SetClock({});  // the real clock: the task sleeps until the next tick
    int passes = 0;
    EXPECT_TRUE(AreReports(FailuresOf([&] {
                               while (!watchdogFired()) {
                                   platform::RuntimeBackgroundTask();
                                   ++passes;
                               }
                           }),
                           {": the sky never fell (the watchdog woke the test's loop to stop it)"}));
    EXPECT_GT(passes, 0);
}

TEST_F(WatchdogTest, ReportsATestThatRunsOnUnnamed)
{
    EXPECT_TRUE(AreReports(FailuresOf([this] {
                               while (!watchdogFired()) platform::RuntimeBackgroundTask();
                           }),
                           {": the test never ended; no box was open and no event loop ran"}));
}

}  // namespace
