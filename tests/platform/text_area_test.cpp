/*
 * Tests TextArea through ControlWindowFixture, which builds controls from property lists and gives
 * access to the underlying QTextEdit. The tests check that carriage returns in the stored text
 * become Qt line breaks and come back as carriage returns. They also cover one-line mode with its
 * scroll bar and wrap settings, alignment kept across SetText, the layout of a full row at the
 * help window's width, and read-only typing.
 */
#include "platform/text_area.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextEdit>
#include <string>

#include "control_window_fixture.h"

namespace platform {
namespace {

namespace driver = test_driver;

class TextAreaTest : public ControlWindowFixture {
protected:
    // The static_cast relies on a TextArea's widget being a QTextEdit.
    QTextEdit& EditOf(const TextArea& area) { return static_cast<QTextEdit&>(WidgetOf(area)); }
};

TEST_F(TextAreaTest, LinesSeparatedByCarriageReturnsShowAsLines)
{
    // Two carriage returns in a row make an empty middle line, hence three blocks.
    TextArea& area = Create<TextArea>("Area", {{"Multiline", true}, {"Text", std::string("Noverra\r\rline 3")}});
    EXPECT_EQ(EditOf(area).toPlainText(), "Noverra\n\nline 3");
    EXPECT_EQ(EditOf(area).document()->blockCount(), 3);
    EXPECT_EQ(area.Text(), "Noverra\r\rline 3");

    // "\r\n" shows as one line break, not two.
    area.SetText("a\r\nb");
    EXPECT_EQ(EditOf(area).toPlainText(), "a\nb");
}

TEST_F(TextAreaTest, TheUsersTypingComesBackWithCarriageReturns)
{
    TextArea& area = Create<TextArea>("Area", {{"Multiline", true}, {"Text", std::string("ab")}});
    ShowWindow();
    EditOf(area).moveCursor(QTextCursor::End);
    driver::PressKey(area, driver::Key::Return);
    driver::TypeText(area, "c");
    // The Return typed by the user reads back as "\r", the record's line separator.
    EXPECT_EQ(area.Text(), "ab\rc");
}

TEST_F(TextAreaTest, AOneLineAreaTakesNoLineBreakAndShowsNoScrollBars)
{
    TextArea& area = Create<TextArea>("Line", {{"Multiline", false}, {"ScrollbarVertical", true},
                                               {"Text", std::string("(c) 2026")}, {"Alignment", 2}});
    ShowWindow();
    EditOf(area).moveCursor(QTextCursor::End);
    driver::PressKey(area, driver::Key::Return);
    // In one-line mode Return is dropped, so the text is unchanged.
    EXPECT_EQ(area.Text(), "(c) 2026");
    EXPECT_EQ(EditOf(area).verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(EditOf(area).lineWrapMode(), QTextEdit::NoWrap);

    area.SetText("(c) 2027");
    // The alignment set in the record must survive SetText replacing the content.
    EXPECT_EQ(EditOf(area).document()->defaultTextOption().alignment(), Qt::AlignHCenter);
}

// The help window's area: a row of 91 asterisks in 12 points must not spill a
// lone asterisk onto a second line.
TEST_F(TextAreaTest, AFullWidthRowStaysOneLineInAnAreaOfTheHelpWindowsWidth)
{
    TextArea& area = Create<TextArea>("Area", {});
    area.SetTextSize(12.0f);
    // Text size is set before the record applies the help window's bounds, so the layout uses 12
    // points at width 551.
    SetProperties(area, resources::EncodeRecord({{"Left", -1}, {"Top", -1}, {"Width", 551}, {"Height", 480},
                                                 {"Multiline", true}, {"ScrollbarVertical", true},
                                                 {"Text", std::string(91, '*')}}));
    ShowWindow();
    const QTextBlock row = EditOf(area).document()->firstBlock();
    ASSERT_NE(row.layout(), nullptr);
    EXPECT_EQ(row.layout()->lineCount(), 1);
}

TEST_F(TextAreaTest, ReadOnlyAndEditableAsDesigned)
{
    TextArea& editable = Create<TextArea>("Editable", {{"ReadOnly", false}, {"Text", std::string("x")}});
    TextArea& fixed = Create<TextArea>("Fixed", {{"ReadOnly", true}, {"Text", std::string("x")}});
    ShowWindow();
    EditOf(editable).moveCursor(QTextCursor::End);
    driver::TypeText(editable, "y");
    EditOf(fixed).moveCursor(QTextCursor::End);
    driver::TypeText(fixed, "y");
    EXPECT_EQ(editable.Text(), "xy");
    EXPECT_EQ(fixed.Text(), "x");
}

}  // namespace
}  // namespace platform
