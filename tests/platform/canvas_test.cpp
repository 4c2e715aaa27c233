/*
 * Tests the platform Canvas control in a bare control window built with Qt. The tests cover mouse
 * Enter and Exit events, a backdrop drawn unscaled from the canvas's top left corner, and mouse
 * presses passing through to the window. MakeCanvas creates a canvas with fixed bounds, 20..220 by
 * 3..100, and handlers that append "Enter" or "Exit" to events, so each test compares that list.
 * Drawn grabs the canvas's rectangle from the window's content widget, so pixels outside the
 * backdrop show the window's own background.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QImage>
#include <string>
#include <vector>

#include "control_window_fixture.h"
#include "platform/picture_impl.h"
#include "platform/text_area.h"

namespace platform {
namespace {

namespace driver = test_driver;

class CanvasTest : public ControlWindowFixture {
protected:
    Canvas& MakeCanvas()
    {
        Canvas& canvas = Create<Canvas>("Banner", {{"Left", 20}, {"Top", 3}, {"Width", 200}, {"Height", 97}, {"AcceptFocus", false}});
        canvas.BindMouseEnter([this](Canvas&) { events.push_back("Enter"); });
        canvas.BindMouseExit([this](Canvas&) { events.push_back("Exit"); });
        return canvas;
    }

    static std::shared_ptr<Picture> SolidPicture(QColor colour)
    {
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(colour);
        // The picture is 10x10, so pixel (9,9) lies inside it and (10,10) just outside, which lets
        // the tests see where the backdrop ends.
        return std::make_shared<Picture>(std::make_unique<Picture::Impl>(Picture::Impl{image}));
    }

    // The canvas as the window draws it, on the window's white.
    QImage Drawn(const Canvas& canvas) { return ContentWidget(window())->grab(WidgetOf(canvas).geometry()).toImage(); }

    std::vector<std::string> events;
};

TEST_F(CanvasTest, TheMouseComingAndGoingRaisesEnterAndExitOnce)
{
    Canvas& canvas = MakeCanvas();
    ShowWindow();
    driver::MoveMouseInto(canvas);
    // The second move into the canvas comes while the mouse is already inside, and it must not
    // raise Enter again.
    driver::MoveMouseInto(canvas);
    driver::MoveMouseOutOf(canvas);
    EXPECT_EQ(events, (std::vector<std::string>{"Enter", "Exit"}));
}

// The copyright line shows over the banner when the mouse enters it; the
// mouse then over the line has not left the banner.
TEST_F(CanvasTest, AControlShownOverTheCanvasDoesNotTakeTheMouseOffIt)
{
    Canvas& canvas = MakeCanvas();
    TextArea& line = Create<TextArea>("Line", {{"Left", 45}, {"Top", 87}, {"Width", 150}, {"Height", 17}});
    ShowWindow();
    QWidget& lineWidget = WidgetOf(line);

    // The line's centre, about (120,95), lies within the canvas bounds 20..220 by 3..100, so the
    // cursor stays over the canvas while it is over the line.
    QCursor::setPos(lineWidget.mapToGlobal(lineWidget.rect().center()));
    driver::MoveMouseInto(canvas);
    driver::MoveMouseOutOf(canvas);
    EXPECT_EQ(events, std::vector<std::string>{"Enter"});

    // The cursor moves to (300,300), outside the canvas, and the content widget gets an Enter,
    // which is how the canvas learns that the mouse has really left.
    QCursor::setPos(ContentWidget(window())->mapToGlobal(QPoint(300, 300)));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(ContentWidget(window()), &enter);
    EXPECT_EQ(events, (std::vector<std::string>{"Enter", "Exit"}));
}

TEST_F(CanvasTest, DrawsItsBackdropAtItsTopLeftAndNothingWithoutOne)
{
    Canvas& canvas = MakeCanvas();
    // The white window background makes pixels that the canvas leaves undrawn read white.
    window().SetProperty("HasBackColor", true);
    window().SetProperty("BackColor", resources::Rgb(0xFFFFFF));
    ShowWindow();
    EXPECT_EQ(Drawn(canvas).pixelColor(0, 0), QColor(Qt::white));

    canvas.SetBackdrop(SolidPicture(QColor(0x99, 0, 0)));
    const QImage drawn = Drawn(canvas);
    EXPECT_EQ(drawn.pixelColor(0, 0), QColor(0x99, 0, 0));
    EXPECT_EQ(drawn.pixelColor(9, 9), QColor(0x99, 0, 0));
    EXPECT_EQ(drawn.pixelColor(10, 10), QColor(Qt::white));

    canvas.SetBackdrop(nullptr);
    EXPECT_EQ(canvas.Backdrop(), nullptr);
    // With the backdrop cleared, the canvas draws nothing, and the window's white shows again at
    // its top left.
    EXPECT_EQ(Drawn(canvas).pixelColor(0, 0), QColor(Qt::white));
}

TEST_F(CanvasTest, StretchedWithTheWindowItDrawsItsBackdropAsBefore)
{
    Canvas& canvas = Create<Canvas>("Banner", {{"Left", 20}, {"Top", 3}, {"Width", 200}, {"Height", 97}, {"LockLeft", true},
                                               {"LockTop", true}, {"LockRight", true}, {"LockBottom", true}});
    canvas.SetBackdrop(SolidPicture(QColor(0x99, 0, 0)));
    window().SetProperty("HasBackColor", true);
    window().SetProperty("BackColor", resources::Rgb(0xFFFFFF));
    ShowWindow();
    driver::ResizeByUser(window(), 700, 500);
    const QImage drawn = Drawn(canvas);

    // Locked on all four sides, the canvas grows with the window: 300x197 is the designed 200x97
    // plus 100 in each direction.
    ASSERT_EQ(drawn.size(), QSize(300, 197));
    EXPECT_EQ(drawn.pixelColor(9, 9), QColor(0x99, 0, 0));
    // The picture stays 10x10 at the top left of the larger canvas, so (10,10) is still the
    // window's white.
    EXPECT_EQ(drawn.pixelColor(10, 10), QColor(Qt::white)) << "the picture is not scaled";
}

TEST_F(CanvasTest, MousePressesGoOnToTheWindow)
{
    MakeCanvas();
    ShowWindow();
    driver::ClickIn(window(), 30, 10);
    // (30,10) lies inside the canvas, yet the window records the click at its own coordinates, so
    // the canvas does not swallow presses.
    EXPECT_EQ(window().clicks, (std::vector<std::pair<std::int32_t, std::int32_t>>{{30, 10}}));
}

}  // namespace
}  // namespace platform
