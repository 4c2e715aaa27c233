/*
 * Tests the window framework's life cycle, key and mouse routing, the ways the application ends,
 * and the design properties, all against the Qt back end. RecordingWindow overrides each framework
 * hook to log its name, the keys and clicks it gets, and whether it was already the live window
 * during Open. Flags let its layout build it hidden or throw, and let its key handler throw. Built
 * constructs one and runs Constructor, which the tests expect to raise Layout, CreateControls,
 * AddMenuHandlers and Open in that order and to register the window as live under its full name.
 * DesignedWindow instead applies a list of properties in Layout, so the design tests can check
 * sizes, frames and titles on the top-level widget.
 */
#include "platform/window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <utility>

#include "driver/test_driver.h"
#include "platform/application.h"
#include "platform/exceptions.h"
#include "platform/qt/qt_bridge.h"
#include "platform/runtime.h"
#include "support/qstring_printer.h"
#include "support/runtime_fixture.h"

namespace platform {
namespace {

namespace driver = test_driver;

// Records what the framework raises on it.
class RecordingWindow : public Window {
public:
    // The default full name is the key GetImplicitWindow uses to find the live window, so two
    // windows built with it share one registry entry.
    explicit RecordingWindow(std::string fullName = "RecordingWnd.RecordingWnd") : Window(std::move(fullName)) {}

    std::vector<std::string> events;
    std::vector<std::string> keys;
    std::vector<std::pair<int32_t, int32_t>> clicks;
    // Set inside Event_Open to whether the lookup by full name already returns this window.
    bool liveInOpen = false;
    // Layout copies this into Visible, so false builds the window hidden.
    bool visibleDesign = true;
    bool failInLayout = false;
    bool failOnKey = false;

protected:
    void Layout() override
    {
        events.push_back("Layout");
        // The throw comes before Visible is set, so a failed build never reaches the screen.
        if (failInLayout) throw RuntimeException("bad record");
        SetProperty("Visible", visibleDesign);
    }
    void CreateControls() override { events.push_back("CreateControls"); }
    void AddMenuHandlers(Window& window) override
    {
        events.push_back(&window == this ? "AddMenuHandlers" : "AddMenuHandlers on another window");
    }
    void Event_Open() override
    {
        events.push_back("Open");
        // The lookup is made from inside Open, which is what proves the registration happens
        // before Open is raised.
        liveInOpen = GetImplicitWindow(FullName()).get() == this;
    }
    void Event_Close() override { events.push_back("Close"); }
    bool Event_KeyDown(const std::string& key) override
    {
        // The throw comes before the key is recorded, and the runtime fixture collects the report
        // and quit code.
        if (failOnKey) throw NilObjectException("no field");
        keys.push_back(key);
        return false;
    }
    bool Event_MouseDown(int32_t x, int32_t y) override
    {
        clicks.emplace_back(x, y);
        return false;
    }
};

std::shared_ptr<RecordingWindow> Built(std::string fullName = "RecordingWnd.RecordingWnd")
{
    auto window = std::make_shared<RecordingWindow>(std::move(fullName));
    // Constructor raises all the building events. If it throws, the window is never returned to
    // the caller.
    window->Constructor();
    return window;
}

class WindowLife : public RuntimeFixture {};

TEST_F(WindowLife, RaisesTheBuildingEventsOnceEachInOrderWithOpenLast)
{
    const auto window = Built();
    EXPECT_EQ(window->events, (std::vector<std::string>{"Layout", "CreateControls", "AddMenuHandlers", "Open"}));
}

TEST_F(WindowLife, IsLiveWhileItsOpenRuns)
{
    const auto window = Built();
    EXPECT_TRUE(window->liveInOpen);
    EXPECT_EQ(GetImplicitWindow("RecordingWnd.RecordingWnd"), window);
}

TEST_F(WindowLife, ShowsOnceBuiltOnlyWhenItsDesignSaysVisible)
{
    const auto shown = Built("Shown.Shown");
    auto hidden = std::make_shared<RecordingWindow>("Hidden.Hidden");
    hidden->visibleDesign = false;
    // Built cannot be used here, because visibleDesign must be set before Constructor runs Layout.
    hidden->Constructor();

    EXPECT_TRUE(shown->Visible());
    EXPECT_FALSE(hidden->Visible());
}

TEST_F(WindowLife, StaysLiveWhenHidden)
{
    const auto window = Built();
    window->Hide();
    EXPECT_FALSE(window->Visible());
    EXPECT_EQ(GetImplicitWindow(window->FullName()), window);
    window->Show();
    EXPECT_TRUE(window->Visible());
    // Hiding and then showing again must not rerun any of the four building events.
    EXPECT_EQ(window->events.size(), 4u);
}

// A minimised window is not on the screen: Show brings it back in front.
TEST_F(WindowLife, ShowRestoresAMinimisedWindowAndActivatesIt)
{
    const auto other = Built("Other.Other");
    const auto window = Built();
    QMainWindow* widget = TopLevelWidget(*window);
    // Minimising the window and then showing another leaves this one minimised and not active,
    // which sets up the restore.
    widget->showMinimized();
    other->Show();
    driver::ProcessEvents();
    ASSERT_TRUE(widget->isMinimized());

    window->Show();
    driver::ProcessEvents();

    EXPECT_FALSE(widget->isMinimized());
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(QApplication::activeWindow(), widget);
    EXPECT_EQ(window->events.size(), 4u) << "showing builds nothing again";
}

// The first Show centres a window on the screen; after that it stays where
// the user moved it, hidden and shown again as the About box is.
TEST_F(WindowLife, ShowCentresAWindowOnceAndThenKeepsItWhereTheUserMovedIt)
{
    const auto window = Built();
    QMainWindow* widget = TopLevelWidget(*window);
    const auto at = [&] { return std::pair(widget->x(), widget->y()); };
    const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
    // The first placement puts the top-left corner at the available area's centre minus half the
    // widget's size. For example, a centre of (960, 540) and a 400 by 300 window give (760, 390).
    EXPECT_EQ(at(), std::pair(centre.x() - widget->width() / 2, centre.y() - widget->height() / 2));

    const auto moved = std::pair(widget->x() + 40, widget->y() - 30);
    widget->move(moved.first, moved.second);
    window->Hide();
    // Hiding and then showing again must keep the moved position rather than centring a second
    // time.
    window->Show();
    driver::ProcessEvents();

    EXPECT_EQ(at(), moved);
}

TEST_F(WindowLife, ClosedWithItsCloseBoxRaisesCloseAndIsNoLongerLive)
{
    auto window = Built();
    driver::CloseByUser(*window);

    EXPECT_EQ(window->events.back(), "Close");
    EXPECT_EQ(GetImplicitWindow(window->FullName()), nullptr);
    // Closing drops the Qt widget as well as the registration.
    EXPECT_EQ(TopLevelWidget(*window), nullptr);

    // Whoever still holds the closed window may let it go safely.
    const std::weak_ptr<RecordingWindow> weak = window;
    // Dropping the last shared pointer and then processing deferred deletions must free the
    // window. This shows the framework keeps no strong reference to it after closing.
    window.reset();
    driver::ProcessEvents();
    EXPECT_TRUE(weak.expired());
}

TEST_F(WindowLife, ClosedByTheUserEvenWhenCloseFails)
{
    struct FailingClose : RecordingWindow {
        // The close handler throws before the base handler can record Close.
        void Event_Close() override { throw RuntimeException("close failed"); }
    };
    auto window = std::make_shared<FailingClose>();
    window->Constructor();
    driver::CloseByUser(*window);

    EXPECT_EQ(GetImplicitWindow(window->FullName()), nullptr);
    // The exception is reported as a message, yet the window is still unregistered.
    EXPECT_EQ(messages(), (std::vector<std::string>{"RuntimeException: close failed"}));
}

TEST_F(WindowLife, AClosedWindowIsReplacedByANewOneOnTheNextBuild)
{
    const auto first = Built();
    // Closing frees the full name, so the next Built registers a fresh object under it.
    first->CloseByUser();
    const auto second = Built();

    EXPECT_NE(first, second);
    EXPECT_EQ(GetImplicitWindow(second->FullName()), second);
    EXPECT_EQ(second->events, (std::vector<std::string>{"Layout", "CreateControls", "AddMenuHandlers", "Open"}));
    EXPECT_EQ(first->events.back(), "Close");
}

TEST_F(WindowLife, ClosingAWindowThatWasNeverLiveLeavesTheLiveOneAlone)
{
    const auto live = Built();
    const auto stray = Built();  // built although one is live: it is not registered
    // Closing the unregistered duplicate must not remove the live entry that shares its name.
    stray->CloseByUser();
    EXPECT_EQ(GetImplicitWindow(live->FullName()), live);
}

TEST_F(WindowLife, AWindowWhoseBuildFailedIsNotLive)
{
    auto window = std::make_shared<RecordingWindow>();
    window->failInLayout = true;
    // Layout throws inside Constructor, so neither registration nor showing happens.
    EXPECT_THROW(window->Constructor(), RuntimeException);
    EXPECT_EQ(GetImplicitWindow(window->FullName()), nullptr);
    EXPECT_FALSE(window->Visible());
}

TEST_F(WindowLife, FinalizingClosesEveryLiveWindowAndForgetsTheClasses)
{
    const auto first = Built("First.First");
    const auto second = Built("Second.Second");
    // A class is registered so that the test can see finalizing forget it.
    RegisterWindowClass("First.First", [] { return std::make_shared<RecordingWindow>("First.First"); });

    FinalizeFramework();

    EXPECT_EQ(first->events.back(), "Close");
    EXPECT_EQ(second->events.back(), "Close");
    EXPECT_TRUE(LiveWindows().empty());
    EXPECT_FALSE(IsWindowClassRegistered("First.First"));
}

TEST_F(WindowLife, ListsLiveWindowsInTheOrderBuilt)
{
    const auto first = Built("First.First");
    const auto second = Built("Second.Second");
    // The list follows build order, not name order.
    EXPECT_EQ(LiveWindows(), (std::vector<std::shared_ptr<Window>>{first, second}));
}

TEST_F(WindowLife, MakesObjectsOfRegisteredClassesOnly)
{
    RegisterWindowClass("First.First", [] { return std::make_shared<RecordingWindow>("First.First"); });
    // RuntimeNewObject only calls the registered factory and does not run Constructor, so nothing
    // is live yet.
    const auto made = RuntimeNewObject("First.First");

    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->FullName(), "First.First");
    EXPECT_EQ(GetImplicitWindow("First.First"), nullptr);  // not built yet
    // An unregistered name gives null rather than an exception.
    EXPECT_EQ(RuntimeNewObject("Other.Other"), nullptr);
}

// The two ways the application ends: a quit asked for, and an exception
// that nothing caught.
struct Ending {
    const char* name;
    std::function<void()> end;
};

// Gives gtest the ending's name, which PrintToStringParamName uses for the test names.
void PrintTo(const Ending& ending, std::ostream* os) { *os << ending.name; }

const Ending kEndings[] = {
    {"Quit", [] { Quit(0); }},
    {"UnhandledException", [] { Guarded([] { throw NilObjectException("no window"); }); }},
};

class WhileEnding : public RuntimeFixture, public testing::WithParamInterface<Ending> {};

TEST_P(WhileEnding, EveryWindowLeavesTheScreenAtOnceAndNoneComesBack)
{
    const auto front = Built("Front.Front");
    const auto behind = Built("Behind.Behind");
    auto hidden = std::make_shared<RecordingWindow>("Hidden.Hidden");
    hidden->visibleDesign = false;
    hidden->Constructor();

    GetParam().end();
    EXPECT_FALSE(front->Visible());
    EXPECT_FALSE(behind->Visible());

    // After the ending, none of three things may put a window back on screen: showing an old
    // window, showing one that was built hidden, or building a new one.
    front->Show();
    hidden->Show();
    const auto builtLate = Built("Late.Late");
    driver::ProcessEvents();
    EXPECT_FALSE(front->Visible());
    EXPECT_FALSE(hidden->Visible());
    EXPECT_FALSE(builtLate->Visible());
    // Ending only hides the windows, so the registry still holds them.
    EXPECT_EQ(GetImplicitWindow(front->FullName()), front) << "hidden, not closed";
}

INSTANTIATE_TEST_SUITE_P(Endings, WhileEnding, testing::ValuesIn(kEndings), testing::PrintToStringParamName());

class WindowInput : public RuntimeFixture {};

TEST_F(WindowInput, KeysThatNoControlTakesReachKeyDown)
{
    const auto window = Built();
    driver::TypeTextIn(*window, "a5");
    driver::PressKeyIn(*window, driver::Key::Return);
    // Shift alone raises no KeyDown, so only three keys are recorded.
    driver::PressKeyIn(*window, driver::Key::Shift);

    EXPECT_EQ(window->keys, (std::vector<std::string>{"a", "5", "\r"}));
}

TEST_F(WindowInput, APressOnTheContentReachesMouseDownInContentCoordinates)
{
    const auto window = Built();
    // The coordinates are given relative to the content, and the same values must arrive in
    // Event_MouseDown.
    driver::ClickIn(*window, 12, 34);
    EXPECT_EQ(window->clicks, (std::vector<std::pair<int32_t, int32_t>>{{12, 34}}));
}

TEST_F(WindowInput, AnExceptionFromKeyDownIsReportedAndEndsWithStatusOne)
{
    const auto window = Built();
    window->failOnKey = true;
    driver::TypeTextIn(*window, "x");

    EXPECT_EQ(messages(), (std::vector<std::string>{"NilObjectException: no field"}));
    // An exception from a handler is both reported and turned into a quit with status 1.
    EXPECT_EQ(quitCodes(), (std::vector<int32_t>{1}));
}

// A window whose layout sets a design.
class DesignedWindow : public Window {
public:
    explicit DesignedWindow(std::vector<std::pair<std::string, RecordValue>> design)
        : Window("Designed.Designed"), design_(std::move(design))
    {
    }

protected:
    void Layout() override
    {
        // The design properties are set in list order, each through SetProperty.
        for (const auto& [key, value] : design_) SetProperty(key, value);
    }

private:
    std::vector<std::pair<std::string, RecordValue>> design_;
};

std::shared_ptr<Window> BuiltWith(std::vector<std::pair<std::string, RecordValue>> design)
{
    auto window = std::make_shared<DesignedWindow>(std::move(design));
    window->Constructor();
    return window;
}

class WindowDesign : public RuntimeFixture {};

TEST_F(WindowDesign, TheSizeLimitsWinOverTheSize)
{
    // Width 620 is asked for but both limits are 610, so the limits win: the width is 610 while
    // the height of 480 stands.
    const auto window = BuiltWith({{"Width", 620}, {"Height", 480}, {"MinWidth", 610}, {"MaxWidth", 610}});
    driver::ProcessEvents();

    EXPECT_EQ(window->Width(), 610);
    EXPECT_EQ(window->Height(), 480);
    EXPECT_EQ(ContentWidget(*window)->size(), QSize(610, 480));
    EXPECT_EQ(TopLevelWidget(*window)->minimumWidth(), 610);
    EXPECT_EQ(TopLevelWidget(*window)->maximumWidth(), 610);
}

TEST_F(WindowDesign, AWindowThatIsNotResizeableHasAFixedSize)
{
    // Without resizing, the minimum and maximum sizes must both equal the designed content size.
    const auto window = BuiltWith({{"Width", 550}, {"Height", 300}, {"Resizeable", false}});
    const QMainWindow* top = TopLevelWidget(*window);
    EXPECT_EQ(top->minimumSize(), top->maximumSize());
    EXPECT_EQ(ContentWidget(*window)->size(), QSize(550, 300));
}

TEST_F(WindowDesign, ShowsTheTitleAndFrame)
{
    struct Case {
        int32_t frame;
        Qt::WindowType type;
        bool titleBar;
    };
    // The cases expect Frame 0 to give a plain window, 1 a dialog with a title bar, and 2 a dialog
    // with no title bar.
    for (const Case c : {Case{0, Qt::Window, true}, Case{1, Qt::Dialog, true}, Case{2, Qt::Dialog, false}}) {
        const auto window = BuiltWith({{"Title", std::string("Info")}, {"Frame", c.frame}, {"MaximizeButton", false}});
        const Qt::WindowFlags flags = TopLevelWidget(*window)->windowFlags();

        EXPECT_EQ(window->Title(), "Info");
        EXPECT_EQ(TopLevelWidget(*window)->windowTitle(), "Info");
        EXPECT_EQ(flags & Qt::WindowType_Mask, c.type) << "Frame " << c.frame;
        EXPECT_EQ(flags.testFlag(Qt::FramelessWindowHint), !c.titleBar) << "Frame " << c.frame;
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.titleBar) << "Frame " << c.frame;
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        // Each window is closed so that the next build under the same full name registers anew.
        window->CloseByUser();
    }
}

// An empty subclass whose class name the test expects to see as the fallback title.
class NamedApp : public Application {};

TEST_F(WindowDesign, AnUntitledWindowShowsTheApplicationsNameAndATitledOneItsTitle)
{
    // Registering the application object gives the untitled window a name to show.
    RuntimeRegisterAppObject(std::make_shared<NamedApp>());
    const auto untitled = BuiltWith({{"Title", std::string()}});
    const auto titled = BuiltWith({{"Title", std::string("Info")}});

    // Title() stays empty; only the widget shows the fallback name.
    EXPECT_EQ(untitled->Title(), "");
    EXPECT_EQ(TopLevelWidget(*untitled)->windowTitle(), "NamedApp");
    EXPECT_EQ(TopLevelWidget(*titled)->windowTitle(), "Info");
}

}  // namespace
}  // namespace platform
