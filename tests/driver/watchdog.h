#pragma once

// A watchdog for a test that drives the event loop. Should the test still run
// when its time is up, the watchdog reports what never happened and brings
// the test out of what it is blocked in, so that a broken test fails at once
// instead of hanging until CTest kills it:
//  - an open pop-up: "the context menu was never closed"; it closes the
//    pop-up, which ends a menu's own event loop (QMenu::exec);
//  - else an open modal box: "the message box "…" was never dismissed"; it
//    dismisses the box, which ends the box's own event loop;
//  - else the runtime's event loop (RuntimeRun's): "the event loop never
//    ended"; it ends the loop;
//  - else another event loop, which it has no way to end (a QEventLoop::exec
//    of the test's, or one nested in the runtime's): it says so, once, and
//    ends the test program, the failure written out;
//  - else the test's own loop (one that calls RuntimeBackgroundTask or
//    processes events until something happens): what the test named with
//    Name(), or that the test still ran; its Qt timer has woken a wait for
//    events, and the loop stops on Fired().
// It bites again every second while the test still runs, and reports each
// pop-up, box or loop it ends. Should the test still run 5 s after the first
// bite (a loop of the program's that never ends), it says so and ends the
// test program. It runs in the thread's event processing, so a test that
// processes no events is left to CTest's time limit.
// Free of Qt: program-side tests see it through support/runtime_fixture.h.

#include <chrono>
#include <functional>
#include <memory>
#include <string>

namespace platform::test_driver {

class Watchdog {
public:
    // `report` records the failure; it gets a sentence naming what never
    // happened.
    Watchdog(std::chrono::milliseconds limit, std::function<void(const std::string&)> report);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // The time the test has in all, counted from when the watchdog was made.
    void SetLimit(std::chrono::milliseconds limit);
    // Names what the test's own loop waits for, as it would be reported
    // should it never happen: "the background task never returned".
    void Name(std::string whatNeverHappened);
    // Whether the watchdog has bitten: a test's own loop stops on it.
    bool Fired() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform::test_driver
