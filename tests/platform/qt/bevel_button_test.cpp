/*
 * Checks a BevelButton's events under Qt: MouseDown when the button is pressed and Action on
 * release, and a MouseDown answering true that keeps the press from the button. It also checks
 * that no focus is taken when AcceptFocus is false, and that making a button needs the plug-in
 * entry points set up first. Buttons are made through ControlWindowFixture in a hidden 600 by 400
 * window, and they log their events into `events` for comparison.
 */
#include "platform/bevel_button.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <string>
#include <vector>

#include "control_window_fixture.h"
#include "platform/exceptions.h"
#include "platform/runtime.h"
#include "platform/text_field.h"

namespace platform {
namespace {

namespace driver = test_driver;

class BevelButtonTest : public ControlWindowFixture {
protected:
    // A 100 by 40 button that records its events; MouseDown answers `keep`.
    BevelButton& MakeButton(bool keep)
    {
        BevelButton& button = Create<BevelButton>(
            "Btn", {{"Left", 40}, {"Top", 300}, {"Width", 100}, {"Height", 40}, {"Caption", std::string("Calculate")},
                    {"Bevel", 3}, {"AcceptFocus", false}});
        // Logs the coordinates MouseDown receives, which the tests expect to be relative to the
        // button.
        button.BindMouseDown([this, keep](BevelButton&, std::int32_t x, std::int32_t y) {
            events.push_back("MouseDown " + std::to_string(x) + "," + std::to_string(y));
            return keep;
        });
        button.BindAction([this](BevelButton&) { events.push_back("Action"); });
        ShowWindow();
        return button;
    }

    static void SendMouse(QWidget& widget, QEvent::Type type, QPoint position)
    {
        // A press reports the left button held. A release reports none held, since the button has
        // just gone up. QApplication::sendEvent delivers the event synchronously, so the log is up
        // to date when SendMouse returns.
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, position, widget.mapToGlobal(position), Qt::LeftButton, held, {});
        QApplication::sendEvent(&widget, &event);
    }

    std::vector<std::string> events;
};

TEST_F(BevelButtonTest, MouseDownComesWhenTheButtonGoesDownAndActionOnRelease)
{
    BevelButton& button = MakeButton(false);
    QWidget& widget = WidgetOf(button);
    SendMouse(widget, QEvent::MouseButtonPress, QPoint(10, 5));
    EXPECT_EQ(events, std::vector<std::string>{"MouseDown 10,5"});
    SendMouse(widget, QEvent::MouseButtonRelease, QPoint(10, 5));
    EXPECT_EQ(events, (std::vector<std::string>{"MouseDown 10,5", "Action"}));
}

TEST_F(BevelButtonTest, MouseDownAnsweringTrueKeepsTheClickFromTheButton)
{
    BevelButton& button = MakeButton(true);
    driver::Click(button);
    driver::ProcessEvents();
    // Only MouseDown is logged. Returning true kept the press from the QPushButton, so it never
    // went down and no Action followed.
    EXPECT_EQ(events, std::vector<std::string>{"MouseDown 49,19"});
    EXPECT_FALSE(static_cast<QPushButton&>(WidgetOf(button)).isDown());
}

TEST_F(BevelButtonTest, AButtonThatTakesNoFocusLeavesItWhereItIs)
{
    TextField& field = Create<TextField>("Fld");
    BevelButton& button = MakeButton(false);
    field.SetFocus();
    driver::Click(button);
    EXPECT_TRUE(field.HasFocus());
    // AcceptFocus false in the record gives the widget Qt::NoFocus, which is why the click leaves
    // focus in the field.
    EXPECT_EQ(WidgetOf(button).focusPolicy(), Qt::NoFocus);
}

TEST(BevelButton, CannotBeMadeBeforeThePlugInTableIsSetUp)
{
    // Runs without the fixture so that the plug-in table starts unset. The window is released
    // before FinalizeFramework and RuntimeExit tear the runtime down.
    RuntimeInit();
    auto window = std::make_shared<Window>("PluginTestWnd.PluginTestWnd");
    EXPECT_THROW(window->New<BevelButton>(), RuntimeException);
    InitPluginEntrypoints();
    EXPECT_NE(window->New<BevelButton>(), nullptr);
    window.reset();
    FinalizeFramework();
    RuntimeExit();
}

}  // namespace
}  // namespace platform
