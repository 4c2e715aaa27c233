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
#include <sstream>
#include <string>
#include <utility>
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

// Whether the lines on standard error that begin with kReported are the
// watchdog's reports of `whats`, in order.
class ReportsOnStandardError : public testing::MatcherInterface<const std::string&> {
public:
    static constexpr const char* kReported = "Reported: ";

    explicit ReportsOnStandardError(std::vector<std::string> whats) : whats_(std::move(whats)) {}

    bool MatchAndExplain(const std::string& output, testing::MatchResultListener*) const override
    {
        std::vector<std::string> reports;
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);) {
            if (line.starts_with(kReported)) reports.push_back(line);
        }
        return AreReports(reports, whats_);
    }
    void DescribeTo(std::ostream* out) const override
    {
        *out << "the reports of:";
        for (const auto& what : whats_) *out << "\n  " << what;
    }

private:
    std::vector<std::string> whats_;
};

// Where the watchdog cannot bring the test out, it would hang until CTest's
// limit: the watchdog says so, once, and ends the test program.
TEST_F(WatchdogTest, EndsTheTestProgramWhereItCannotBringTheTestOutAndSaysSoOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // Qt runs threads of its own
    const auto nestedLoop = [] {
        QEventLoop loop;
        loop.exec();
    };
    const std::string cannotEnd = ": the test is blocked in an event loop that the watchdog cannot end";
    struct Case {
        const char* name;
        std::function<void()> blocked;
        std::vector<std::string> reports;
    };
    const Case cases[] = {
        {"a QEventLoop::exec in the test", nestedLoop, {cannotEnd}},
        {"a QEventLoop::exec nested in the runtime's loop",
         [&] {
             QTimer::singleShot(0, nestedLoop);
             platform::RuntimeRun();
         },
         {cannotEnd}},
        {"a loop of the program's that never looks at the watchdog",
         [] {
             platform::seams::SetClock({});  // the task sleeps until the next tick
             for (;;) platform::RuntimeBackgroundTask();
         },
         {": the test never ended", ": the test still ran 5.0 s after the watchdog first bit"}},
    };
    for (const Case& c : cases) {
        EXPECT_EXIT(
            {
                setWatchdogLimit(1h);  // the fixture's stays quiet; this one writes to standard error
                QTimer::singleShot(10s, [] { std::_Exit(2); });  // should the watchdog never end it
                const platform::test_driver::Watchdog watchdog(100ms, [](const std::string& report) {
                    std::cerr << ReportsOnStandardError::kReported << report << std::endl;
                });
                c.blocked();
            },
            testing::ExitedWithCode(1), testing::MakeMatcher(new ReportsOnStandardError(c.reports)))
            << c.name;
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
