#include "driver/watchdog.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QMessageBox>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <sstream>
#include <utility>

#include "platform/internal/seam_defaults.h"

namespace platform::test_driver {

namespace {

// Once it has bitten: time enough for what it ended to unwind.
constexpr std::chrono::seconds kAgain{1};
// A test still running this long after the first bite is stuck where the
// watchdog cannot reach, as in a loop of the program's that never ends.
constexpr std::chrono::milliseconds kGrace{5000};

std::string Quoted(const QString& text)
{
    return "\"" + text.toStdString() + "\"";
}

std::string Describe(QWidget& modal)
{
    if (auto* box = qobject_cast<QMessageBox*>(&modal)) return "the message box " + Quoted(box->text());
    if (qobject_cast<QDialog*>(&modal)) return "the dialog " + Quoted(modal.windowTitle());
    return std::string("the modal window ") + modal.metaObject()->className() + " " + Quoted(modal.windowTitle());
}

std::string DescribePopup(QWidget& popup)
{
    if (auto* menu = qobject_cast<QMenu*>(&popup))
        return menu->title().isEmpty() ? "the context menu" : "the menu " + Quoted(menu->title());
    return std::string("the pop-up ") + popup.metaObject()->className();
}

// Nothing more can run once the test is blocked in a loop that nobody can
// end: the failure is written out, and the test program ends with it.
[[noreturn]] void EndTestProgram()
{
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(1);
}

std::string Seconds(qint64 milliseconds)
{
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << static_cast<double>(milliseconds) / 1000.0 << " s";
    return text.str();
}

}  // namespace

struct Watchdog::State {
    std::function<void(const std::string&)> report;
    std::string named;
    bool fired = false;
    QElapsedTimer since;
    QElapsedTimer sinceFirstBite;
    QTimer timer;

    void Bite();
};

// Reports what the test is blocked in and brings it out: the innermost thing
// first; whatever still blocks it then is left for the next bite.
void Watchdog::State::Bite()
{
    const bool first = !fired;
    fired = true;
    if (first) sinceFirstBite.start();
    timer.start(kAgain);
    const std::string prefix = "Watchdog, after " + Seconds(since.elapsed()) + ": ";

    if (sinceFirstBite.elapsed() >= kGrace.count()) {
        report(prefix + "the test still ran " + Seconds(kGrace.count()) +
               " after the watchdog first bit; the test program ends here");
        EndTestProgram();
    }

    if (QWidget* popup = QApplication::activePopupWidget()) {
        report(prefix + DescribePopup(*popup) + " was never closed (the watchdog closed it)");
        popup->close();  // ends a menu's own event loop
        return;
    }
    if (QWidget* modal = QApplication::activeModalWidget()) {
        report(prefix + Describe(*modal) + " was never dismissed (the watchdog dismissed it)");
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Rejected);  // ends the box's own event loop
        else
            modal->close();
        return;
    }
    if (EventLoopInnermost()) {
        report(prefix + "the event loop never ended (the watchdog ended it)");
        EndEventLoop(1);
        return;
    }
    if (QThread::currentThread()->loopLevel() > 0) {
        report(prefix + "the test is blocked in an event loop that the watchdog cannot end, one that is not "
                        "the runtime's own (a QEventLoop::exec nobody ends?); the test program ends here");
        EndTestProgram();
    }
    if (!first) return;
    report(prefix + (named.empty() ? "the test never ended; no box was open and no event loop ran"
                                   : named + " (the watchdog woke the test's loop to stop it)"));
}

Watchdog::Watchdog(std::chrono::milliseconds limit, std::function<void(const std::string&)> report)
    : state_(std::make_unique<State>())
{
    state_->report = std::move(report);
    state_->since.start();
    state_->timer.setSingleShot(true);
    state_->timer.setTimerType(Qt::PreciseTimer);
    state_->timer.callOnTimeout([state = state_.get()] { state->Bite(); });
    state_->timer.start(limit);
}

Watchdog::~Watchdog() = default;

void Watchdog::SetLimit(std::chrono::milliseconds limit)
{
    if (state_->fired) return;
    const std::chrono::milliseconds spent(state_->since.elapsed());
    state_->timer.start(limit > spent ? limit - spent : std::chrono::milliseconds(0));
}

void Watchdog::Name(std::string whatNeverHappened)
{
    state_->named = std::move(whatNeverHappened);
}

bool Watchdog::Fired() const
{
    return state_->fired;
}

}  // namespace platform::test_driver
