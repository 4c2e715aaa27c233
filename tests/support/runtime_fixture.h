#pragma once

// A fresh runtime for each test, with seams that record instead of beeping,
// showing boxes or ending the process, and a clock the test sets.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/seams.h"
#include "platform/seams_state.h"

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
    }

    void TearDown() override
    {
        platform::FinalizeFramework();
        platform::RuntimeExit();
        platform::seams::Reset();
    }

    int beeps() const { return beeps_; }
    const std::vector<std::string>& messages() const { return messages_; }
    const std::vector<int32_t>& quitCodes() const { return quitCodes_; }

    // The fake clock reads `ticks`, then advances by `step` on every read.
    void setTicks(int32_t ticks) { ticks_ = ticks; }
    void advanceTicksOnRead(int32_t step) { step_ = step; }

private:
    int beeps_ = 0;
    std::vector<std::string> messages_;
    std::vector<int32_t> quitCodes_;
    int32_t ticks_ = 0;
    int32_t step_ = 0;
    std::function<void(int32_t)> endLoop_;  // the real sink's work
};
