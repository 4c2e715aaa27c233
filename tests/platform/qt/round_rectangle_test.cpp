/*
 * Checks that a RoundRectangle paints its fill, border and rounded corners by grabbing its area
 * from the content widget and reading pixel colours. It also checks that once the window is
 * stretched, the shape is redrawn at its new size instead of the old drawing being kept.
 */
#include "platform/round_rectangle.h"

#include <gtest/gtest.h>

#include <QImage>

#include "control_window_fixture.h"

namespace platform {
namespace {

using RoundRectangleTest = ControlWindowFixture;

TEST_F(RoundRectangleTest, DrawsItsFillInsideItsBorderWithRoundedCorners)
{
    RoundRectangle& frame = Create<RoundRectangle>(
        "Frame", {{"Left", 40}, {"Top", 185}, {"Width", 540}, {"Height", 142}, {"FillColor", resources::Rgb(0xFFFFEA)},
                  {"BorderWidth", 2}, {"BorderColor", resources::Rgb(0x990000)}, {"OvalWidth", 16}, {"OvalHeight", 16}});
    // A white window background makes the pixel outside the rounded corner testable.
    window().SetProperty("HasBackColor", true);
    window().SetProperty("BackColor", resources::Rgb(0xFFFFFF));
    ShowWindow();
    // The grab covers exactly the frame's geometry, so pixel (0,0) is the frame's top-left and the
    // image is 540 by 142.
    const QImage drawn = ContentWidget(window())->grab(WidgetOf(frame).geometry()).toImage();

    // (270, 71) is the centre of the 540 by 142 frame. (0, 71) and (270, 141) lie on the left edge
    // and the last row, inside the 2-pixel border.
    EXPECT_EQ(drawn.pixelColor(270, 71), QColor(0xFF, 0xFF, 0xEA)) << "the fill";
    EXPECT_EQ(drawn.pixelColor(0, 71), QColor(0x99, 0, 0)) << "the left border";
    EXPECT_EQ(drawn.pixelColor(270, 141), QColor(0x99, 0, 0)) << "the bottom border";
    // With 16-pixel ovals, the corner pixel lies outside the shape and shows the window
    // background.
    EXPECT_EQ(drawn.pixelColor(0, 0), QColor(Qt::white)) << "outside the rounded corner";
    // The frame never takes the keyboard focus.
    EXPECT_EQ(WidgetOf(frame).focusPolicy(), Qt::NoFocus);
}

TEST_F(RoundRectangleTest, StretchedWithTheWindowItDrawsItsShapeAtItsNewSize)
{
    RoundRectangle& frame = Create<RoundRectangle>(
        "Frame", {{"Left", 40}, {"Top", 185}, {"Width", 540}, {"Height", 142}, {"LockLeft", true}, {"LockTop", true},
                  {"LockRight", true}, {"LockBottom", true}, {"FillColor", resources::Rgb(0xFFFFEA)},
                  {"BorderWidth", 2}, {"BorderColor", resources::Rgb(0x990000)}});
    ShowWindow();
    // The frame is locked on all sides, so the window, 100 pixels taller, makes it 142+100=242
    // high.
    test_driver::ResizeByUser(window(), 600, 500);
    const QImage drawn = ContentWidget(window())->grab(WidgetOf(frame).geometry()).toImage();

    ASSERT_EQ(drawn.size(), QSize(540, 242));
    // Row 141, the old bottom border, must now be fill, which proves the shape was repainted and
    // not left from the earlier drawing.
    EXPECT_EQ(drawn.pixelColor(270, 141), QColor(0xFF, 0xFF, 0xEA)) << "filled where the border was";
    EXPECT_EQ(drawn.pixelColor(270, 241), QColor(0x99, 0, 0)) << "the bottom border";
}

}  // namespace
}  // namespace platform
