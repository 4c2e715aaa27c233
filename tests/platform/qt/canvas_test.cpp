/*
 * Checks a Canvas in a Qt window. MouseEnter and MouseExit must follow the pointer, even over
 * another control lying on the canvas. The backdrop picture must be drawn unscaled at the canvas's
 * top-left, and mouse presses must pass on to the window. SolidPicture builds a 10 by 10 picture
 * of one colour. Drawn grabs the window's content over the canvas's geometry, so any pixel the
 * canvas leaves alone shows the window's background.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "control_window_fixture.h"
#include "platform/qt/picture_impl.h"
#include "platform/text_area.h"

namespace platform {
namespace {

namespace driver = test_driver;

class CanvasTest : public ControlWindowFixture {
protected:
    Canvas& MakeCanvas()
    {
        // By its record, the canvas covers x 20 to 220 and y 3 to 100 of the window.
        Canvas& canvas = Create<Canvas>("Banner", {{"Left", 20}, {"Top", 3}, {"Width", 200}, {"Height", 97}, {"AcceptFocus", false}});
        canvas.BindMouseEnter([this](Canvas&) { events.push_back("Enter"); });
        canvas.BindMouseExit([this](Canvas&) { events.push_back("Exit"); });
        return canvas;
    }

    static std::shared_ptr<Picture> SolidPicture(QColor colour)
    {
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(colour);
        return std::make_shared<Picture>(std::make_unique<Picture::Impl>(Picture::Impl{image}));
    }

    // The canvas as the window draws it, on the window's white.
    QImage Drawn(const Canvas& canvas) { return ContentWidget(window())->grab(WidgetOf(canvas).geometry()).toImage(); }

    std::vector<std::string> events;
};

// The banner and its copyright line as the calculator has them: the line,
// hidden at first, lies across the canvas's lower edge and shows while the
// mouse is over the canvas.
TEST_F(CanvasTest, EnterAndExitFollowThePointerWhateverControlLiesOverTheCanvas)
{
    Canvas& canvas = MakeCanvas();
    TextArea& line = Create<TextArea>("Line", {{"Left", 45}, {"Top", 87}, {"Width", 150}, {"Height", 17}, {"Visible", false}});
    // Rebinding replaces MakeCanvas's handlers (each case expects a single event per crossing),
    // and these handlers also show or hide the line.
    canvas.BindMouseEnter([&](Canvas&) {
        events.push_back("Enter");
        line.SetVisible(true);
    });
    canvas.BindMouseExit([&](Canvas&) {
        events.push_back("Exit");
        line.SetVisible(false);
    });
    ShowWindow();

    using Path = std::vector<std::pair<std::int32_t, std::int32_t>>;
    // The line covers y 87 to 104 and the canvas ends at 100. So y 95 is over both, y 102 is over
    // the line only, and y 150 is over the background. Over the visible line, the pointer still
    // counts as on the canvas. Below the canvas it does not, so the path 50, 102, 95 gives Enter,
    // Exit, Enter. A hidden line is passed through, so going from 150 up to 95 gives a single
    // Enter.
    const struct {
        const char* name;
        Path path;
        std::vector<std::string> events;
    } cases[] = {
        {"in, about and out to the background", {{100, 50}, {150, 60}, {100, 150}}, {"Enter", "Exit"}},
        {"down across the line onto the background", {{100, 50}, {100, 95}, {100, 150}}, {"Enter", "Exit"}},
        {"down onto the line and back up", {{100, 50}, {100, 95}, {100, 50}}, {"Enter"}},
        {"onto the line's part below the canvas and back", {{100, 50}, {100, 102}, {100, 95}}, {"Enter", "Exit", "Enter"}},
        {"from the line out of the window", {{100, 95}, {-40, 95}}, {"Enter", "Exit"}},
        {"from the background up across the hidden line", {{100, 150}, {100, 102}, {100, 95}}, {"Enter"}},
    };
    for (const auto& c : cases) {
        // Moving outside the window first ends any hover left from the case before. Each case
        // therefore starts with the line hidden and an empty log.
        driver::MoveMouseTo(window(), -40, 50);
        events.clear();
        for (const auto& [x, y] : c.path) driver::MoveMouseTo(window(), x, y);
        EXPECT_EQ(events, c.events) << c.name;
        // The line must be visible exactly when the last event was Enter.
        EXPECT_EQ(line.Visible(), c.events.back() == "Enter") << c.name;
    }
}

TEST_F(CanvasTest, DrawsItsBackdropAtItsTopLeftAndNothingWithoutOne)
{
    Canvas& canvas = MakeCanvas();
    // With a white window background, a pixel the canvas does not draw reads as white.
    window().SetProperty("HasBackColor", true);
    window().SetProperty("BackColor", resources::Rgb(0xFFFFFF));
    ShowWindow();
    EXPECT_EQ(Drawn(canvas).pixelColor(0, 0), QColor(Qt::white));

    canvas.SetBackdrop(SolidPicture(QColor(0x99, 0, 0)));
    const QImage drawn = Drawn(canvas);
    EXPECT_EQ(drawn.pixelColor(0, 0), QColor(0x99, 0, 0));
    EXPECT_EQ(drawn.pixelColor(9, 9), QColor(0x99, 0, 0));
    // (10,10) lies just past the 10 by 10 picture, so the canvas draws nothing there.
    EXPECT_EQ(drawn.pixelColor(10, 10), QColor(Qt::white));

    canvas.SetBackdrop(nullptr);
    EXPECT_EQ(canvas.Backdrop(), nullptr);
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
    // All four locks stretch the canvas with the window. The window grows by 100 each way, turning
    // the 200 by 97 canvas into 300 by 197.
    driver::ResizeByUser(window(), 700, 500);
    const QImage drawn = Drawn(canvas);

    ASSERT_EQ(drawn.size(), QSize(300, 197));
    EXPECT_EQ(drawn.pixelColor(9, 9), QColor(0x99, 0, 0));
    EXPECT_EQ(drawn.pixelColor(10, 10), QColor(Qt::white)) << "the picture is not scaled";
}

TEST_F(CanvasTest, MousePressesGoOnToTheWindow)
{
    MakeCanvas();
    ShowWindow();
    // (30,10) falls on the canvas, yet the window receives the press at those same coordinates.
    driver::ClickIn(window(), 30, 10);
    EXPECT_EQ(window().clicks, (std::vector<std::pair<std::int32_t, std::int32_t>>{{30, 10}}));
}

}  // namespace
}  // namespace platform
