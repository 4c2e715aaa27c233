// Runs a calculator program once under X and prints what it took, as one
// line of name=value pairs:
//   start_ms      exec to the first top-level window mapped
//   splash_cpu_s  CPU time (user + system) from exec until the window titled
//                 <calculator title> is mapped
//   latency_ms    click on "Calculate" to the result drawn in its field
//   idle_cpu_ms   CPU time over 5 s with the calculator open and no input
//   peak_rss_mb   peak resident memory of the whole run
//   quit_ms       Ctrl+Q to process exit; status: the exit status
// It starts the program itself, so that exec and window events are read from
// one clock, and learns of windows from X events rather than by polling,
// which would itself slow the start. The inputs are typed with xdotool; the
// timed click and Ctrl+Q it sends itself through XTest, to stamp them on the
// same clock.
//
// Usage: x_watch <calculator title> <program> [arguments...]

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Noverra's calculator layout in content coordinates, below the menu bar; the
// reference window copies it.
struct Rect {
    int x, y, width, height;
};
constexpr int kContentHeight = 480;
constexpr Rect kResultField{438, 267, 99, 22};
constexpr Rect kCalculateButton{40, 420, 100, 40};

constexpr auto kTimeout = 15s;
constexpr auto kIdleSpan = 5s;
// Untimed pauses that let the program finish painting before the next step.
constexpr auto kSettle = 300ms;

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

double milliseconds(Clock::duration span)
{
    return std::chrono::duration<double, std::milli>(span).count();
}

bool intersects(const Rect& a, const Rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

pid_t spawn(char** argv)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, 2, 1);  // our stdout carries the figures alone
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw Failure(std::string("cannot start ") + argv[0] + ": " + std::strerror(error));
    return pid;
}

// The program under test, from its exec to its end.
class Program {
public:
    explicit Program(char** argv) : pid_(spawn(argv)), pidfd_(static_cast<int>(syscall(SYS_pidfd_open, pid_, 0)))
    {
        if (pidfd_ < 0 || clock_getcpuclockid(pid_, &cpu_clock_) != 0) throw Failure("cannot watch the program");
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    ~Program()
    {
        if (!reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        close(pidfd_);
    }

    // Readable once the program has ended.
    int pidfd() const { return pidfd_; }

    // User and system time of all its threads so far, to the nanosecond.
    double cpuSeconds() const
    {
        timespec time{};
        clock_gettime(cpu_clock_, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    }

    void waitForEnd() const
    {
        pollfd end{pidfd_, POLLIN, 0};
        if (poll(&end, 1, static_cast<int>(std::chrono::milliseconds(kTimeout).count())) != 1)
            throw Failure("the program did not end");
    }

    struct Ending {
        int status;
        double peakMegabytes;
    };

    Ending reap()
    {
        int status = 0;
        rusage usage{};
        wait4(pid_, &status, 0, &usage);
        reaped_ = true;
        return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
                static_cast<double>(usage.ru_maxrss) / 1024};
    }

private:
    pid_t pid_;
    int pidfd_;
    clockid_t cpu_clock_{};
    bool reaped_ = false;
};

struct ImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};
using Image = std::unique_ptr<XImage, ImageDeleter>;

bool samePixels(const XImage& a, const XImage& b)
{
    return std::memcmp(a.data, b.data, static_cast<size_t>(a.bytes_per_line) * a.height) == 0;
}

// Windows raced against in CreateNotify/PropertyNotify may already be gone.
int ignoreXError(Display*, XErrorEvent*) { return 0; }

class Run {
public:
    Run(const char* calculatorTitle, char** argv) : calculator_title_(calculatorTitle)
    {
        if (!display_) throw Failure("cannot open the display");
        int error = 0;
        int unused = 0;
        if (!XDamageQueryExtension(display_, &damage_event_, &error) ||
            !XTestQueryExtension(display_, &unused, &unused, &unused, &unused))
            throw Failure("the X server lacks DAMAGE or XTEST");
        XSetErrorHandler(ignoreXError);
        // Selected before the program starts, so that no window escapes us.
        XSelectInput(display_, root_, SubstructureNotifyMask);
        XSync(display_, False);
        started_ = Clock::now();
        program_.emplace(argv);
    }
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    ~Run()
    {
        program_.reset();
        XCloseDisplay(display_);
    }

    double startMilliseconds()
    {
        waitUntil([&] { return first_map_.has_value(); });
        return milliseconds(*first_map_ - started_);
    }

    double splashCpuSeconds()
    {
        waitUntil([&] { return calculator_ != None; });
        return splash_cpu_;
    }

    double latencyMilliseconds()
    {
        typeInputs();
        moveTo(kCalculateButton);
        empty_result_ = grab(inWindow(kResultField));
        clicked_ = Clock::now();
        XTestFakeButtonEvent(display_, 1, True, CurrentTime);
        XTestFakeButtonEvent(display_, 1, False, CurrentTime);
        XFlush(display_);
        waitUntil([&] { return result_shown_.has_value(); });
        return milliseconds(*result_shown_ - clicked_);
    }

    double idleCpuMilliseconds()
    {
        settle();
        const double before = program_->cpuSeconds();
        std::this_thread::sleep_for(kIdleSpan);
        return (program_->cpuSeconds() - before) * 1000;
    }

    struct Quit {
        double milliseconds;
        Program::Ending ending;
    };

    Quit quit()
    {
        const KeyCode control = XKeysymToKeycode(display_, XK_Control_L);
        const KeyCode q = XKeysymToKeycode(display_, XK_q);
        const auto pressed = Clock::now();
        const std::pair<KeyCode, Bool> strokes[] = {{control, True}, {q, True}, {q, False}, {control, False}};
        for (const auto& [key, down] : strokes) XTestFakeKeyEvent(display_, key, down, CurrentTime);
        XFlush(display_);
        program_->waitForEnd();
        const auto ended = Clock::now();
        return {milliseconds(ended - pressed), program_->reap()};
    }

private:
    // Handles X events until `done` holds; fails when the program ends first
    // or time runs out.
    void waitUntil(const std::function<bool()>& done)
    {
        const auto deadline = Clock::now() + kTimeout;
        while (!done()) {
            if (XPending(display_) == 0) {
                pollfd sources[] = {{ConnectionNumber(display_), POLLIN, 0}, {program_->pidfd(), POLLIN, 0}};
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
                if (left.count() <= 0 || poll(sources, 2, static_cast<int>(left.count())) == 0)
                    throw Failure("timed out waiting for the program");
                if (sources[1].revents != 0) throw Failure("the program ended early");
                if (XPending(display_) == 0) continue;
            }
            XEvent event;
            XNextEvent(display_, &event);
            handle(event);
        }
    }

    void handle(const XEvent& event)
    {
        if (event.type == CreateNotify && event.xcreatewindow.parent == root_ &&
            !event.xcreatewindow.override_redirect) {
            XSelectInput(display_, event.xcreatewindow.window, PropertyChangeMask);
        } else if (event.type == MapNotify && event.xmap.event == root_ && !event.xmap.override_redirect) {
            if (!first_map_) first_map_ = Clock::now();
            checkTitle(event.xmap.window);
        } else if (event.type == PropertyNotify && isTitle(event.xproperty.atom)) {
            checkTitle(event.xproperty.window);
        } else if (event.type == damage_event_ + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            checkResult(Rect{damage.area.x, damage.area.y, damage.area.width, damage.area.height});
        }
    }

    bool isTitle(Atom atom) const { return atom == XA_WM_NAME || atom == net_wm_name_; }

    // The calculator counts as shown once a mapped window bears its title and
    // has room for its content below a menu bar: Noverra's about window bears
    // the same title.
    void checkTitle(Window window)
    {
        if (calculator_ != None || !isViewable(window) || title(window) != calculator_title_) return;
        XWindowAttributes attributes{};
        XGetWindowAttributes(display_, window, &attributes);
        if (attributes.height <= kContentHeight) return;
        splash_cpu_ = program_->cpuSeconds();
        calculator_ = window;
        menu_height_ = attributes.height - kContentHeight;
        XDamageCreate(display_, window, XDamageReportRawRectangles);
    }

    // Damage only says where the program drew; the result counts as shown when
    // the field's pixels differ from the empty field's.
    void checkResult(const Rect& damaged)
    {
        if (!empty_result_ || result_shown_ || !intersects(damaged, inWindow(kResultField))) return;
        const auto seen = Clock::now();
        if (!samePixels(*grab(inWindow(kResultField)), *empty_result_)) result_shown_ = seen;
    }

    bool isViewable(Window window) const
    {
        XWindowAttributes attributes{};
        return XGetWindowAttributes(display_, window, &attributes) != 0 && attributes.map_state == IsViewable;
    }

    std::string title(Window window) const
    {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        std::string text;
        if (XGetWindowProperty(display_, window, net_wm_name_, 0, 1024, False, utf8_string_, &type, &format,
                               &count, &after, &data) == Success &&
            data != nullptr) {
            text.assign(reinterpret_cast<const char*>(data), count);
            XFree(data);
        }
        return text;
    }

    Rect inWindow(const Rect& content) const
    {
        return {content.x, content.y + menu_height_, content.width, content.height};
    }

    Image grab(const Rect& area) const
    {
        Image image(XGetImage(display_, calculator_, area.x, area.y, static_cast<unsigned>(area.width),
                              static_cast<unsigned>(area.height), AllPlanes, ZPixmap));
        if (!image) throw Failure("cannot read the result field's pixels");
        return image;
    }

    // With no window manager to do it, we give the calculator the keyboard.
    void typeInputs()
    {
        XSetInputFocus(display_, calculator_, RevertToParent, CurrentTime);
        settle();
        const char* typing[] = {"xdotool", "type", ".25\t3", nullptr};  // \t types the Tab key
        int status = 0;
        waitpid(spawn(const_cast<char**>(typing)), &status, 0);
        if (status != 0) throw Failure("xdotool failed");
        settle();
    }

    void moveTo(const Rect& content)
    {
        const Rect area = inWindow(content);
        int x = 0;
        int y = 0;
        Window child = None;
        XTranslateCoordinates(display_, calculator_, root_, area.x + area.width / 2, area.y + area.height / 2, &x,
                              &y, &child);
        XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
        settle();
    }

    // Lets the program catch up, then takes in the events it caused meanwhile.
    void settle()
    {
        std::this_thread::sleep_for(kSettle);
        XSync(display_, False);
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            handle(event);
        }
    }

    Display* display_ = XOpenDisplay(nullptr);
    Window root_ = display_ ? DefaultRootWindow(display_) : None;
    Atom net_wm_name_ = display_ ? XInternAtom(display_, "_NET_WM_NAME", False) : None;
    Atom utf8_string_ = display_ ? XInternAtom(display_, "UTF8_STRING", False) : None;
    int damage_event_ = 0;
    std::string calculator_title_;
    std::optional<Program> program_;
    Clock::time_point started_;
    std::optional<Clock::time_point> first_map_;
    Window calculator_ = None;
    int menu_height_ = 0;
    double splash_cpu_ = 0;
    Image empty_result_;
    Clock::time_point clicked_;
    std::optional<Clock::time_point> result_shown_;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <calculator title> <program> [arguments...]\n", argv[0]);
        return 2;
    }
    try {
        Run run(argv[1], argv + 2);
        const double start = run.startMilliseconds();
        const double splashCpu = run.splashCpuSeconds();
        const double latency = run.latencyMilliseconds();
        const double idleCpu = run.idleCpuMilliseconds();
        const Run::Quit quit = run.quit();
        std::printf("start_ms=%.1f splash_cpu_s=%.3f latency_ms=%.2f idle_cpu_ms=%.1f peak_rss_mb=%.1f "
                    "quit_ms=%.1f status=%d\n",
                    start, splashCpu, latency, idleCpu, quit.ending.peakMegabytes, quit.milliseconds,
                    quit.ending.status);
        return 0;
    } catch (const Failure& failure) {
        std::fprintf(stderr, "x_watch: %s\n", failure.what());
        return 1;
    }
}
