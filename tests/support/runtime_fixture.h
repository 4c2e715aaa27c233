#pragma once

// A fresh runtime for each test, with seams that record instead of beeping,
// showing boxes or ending the process, and a clock the test sets; and a
// watchdog that fails a test still running when its time is up, naming what
// never happened, and brings it out of the menu, box or loop it is blocked
// in, or ends the test program where it cannot (driver/watchdog.h).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "driver/watchdog.h"
#include "platform/internal/seams_state.h"
#include "platform/runtime.h"
#include "platform/seams.h"

class RuntimeFixture : public testing::Test {
protected:
    void SetUp() override
    {
        platform::RuntimeInit();
        platform::InitPluginEntrypoints();
        endLoop_ = platform::seams::QuitSink();
        platform::seams::SetBell([this] { ++beeps_; });
        platform::seams::SetMessagePresenter([this](const std::string& text) { messages_.push_back(text); });
        platform::seams::SetQuitSink([this](int32_t code) {
            quitCodes_.push_back(code);
            endLoop_(code);
        });
        platform::seams::SetClock([this] {
            const int32_t now = ticks_;
            ticks_ += step_;
            return now;
        });
        watchdog_ = std::make_unique<platform::test_driver::Watchdog>(
            kWatchdogLimit, [](const std::string& report) { ADD_FAILURE() << report; });
    }

    void TearDown() override
    {
        platform::FinalizeFramework();
        platform::RuntimeExit();
        platform::seams::Reset();
        watchdog_.reset();
    }

    int beeps() const { return beeps_; }
    const std::vector<std::string>& messages() const { return messages_; }
    const std::vector<int32_t>& quitCodes() const { return quitCodes_; }

    // The fake clock reads `ticks`, then advances by `step` on every read.
    void setTicks(int32_t ticks) { ticks_ = ticks; }
    void advanceTicksOnRead(int32_t step) { step_ = step; }

    // The time a test has before the watchdog fails it. CTest's limit for
    // the tests (tests/CMakeLists.txt) lies well beyond it.
    static constexpr std::chrono::seconds kWatchdogLimit{20};
    // A test that takes longer by design gives itself more, counted from its start.
    void setWatchdogLimit(std::chrono::milliseconds limit) { watchdog_->SetLimit(limit); }
    // Names what the test's own loop waits for, as the watchdog reports it
    // should it never happen; the loop stops once watchdogFired().
    void nameTheWait(std::string whatNeverHappened) { watchdog_->Name(std::move(whatNeverHappened)); }
    bool watchdogFired() const { return watchdog_->Fired(); }

private:
    int beeps_ = 0;
    std::vector<std::string> messages_;
    std::vector<int32_t> quitCodes_;
    int32_t ticks_ = 0;
    int32_t step_ = 0;
    std::function<void(int32_t)> endLoop_;  // the real sink's work
    std::unique_ptr<platform::test_driver::Watchdog> watchdog_;
};
