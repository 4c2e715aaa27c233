/*
 * Builds labels in a control window and checks what the QLabel shows against the label's own
 * model. The model text keeps its carriage returns while the widget shows newlines. Alignment
 * codes 0, 1 and 2 map to left, centre and right. Text is always plain and the label never takes
 * focus.
 */
#include "platform/label.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <string>

#include "control_window_fixture.h"
#include "support/qstring_printer.h"

namespace platform {
namespace {

using LabelTest = ControlWindowFixture;

TEST_F(LabelTest, ShowsItsLinesAlignedAsDesigned)
{
    // Each row pairs a designed TextAlign code with the horizontal alignment the widget should
    // get.
    const struct {
        std::int32_t textAlign;
        Qt::Alignment shown;
    } cases[] = {{0, Qt::AlignLeft}, {1, Qt::AlignHCenter}, {2, Qt::AlignRight}};
    for (const auto& c : cases) {
        // The name includes the code, so each label created in the loop is distinct.
        Label& label = Create<Label>("Lbl" + std::to_string(c.textAlign),
                                     {{"Text", std::string("Posttest\rProbability")}, {"TextAlign", c.textAlign}, {"Multiline", true}});
        const auto& shown = static_cast<const QLabel&>(WidgetOf(label));
        EXPECT_EQ(shown.text(), "Posttest\nProbability");
        // Masking drops the vertical alignment bits so that only the horizontal part is compared.
        EXPECT_EQ(shown.alignment() & Qt::AlignHorizontal_Mask, c.shown) << c.textAlign;
        EXPECT_TRUE(shown.wordWrap());
        // The model keeps the carriage return even though the widget was given a newline.
        EXPECT_EQ(label.Text(), "Posttest\rProbability");
    }
}

TEST_F(LabelTest, TextIsNeverReadAsMarkup)
{
    Label& label = Create<Label>("Lbl", {{"Text", std::string("<b>2 < 3</b>")}});
    // Because the format is plain, the tags and the lone '<' are shown literally.
    EXPECT_EQ(static_cast<const QLabel&>(WidgetOf(label)).textFormat(), Qt::PlainText);
    EXPECT_EQ(WidgetOf(label).focusPolicy(), Qt::NoFocus);
}

}  // namespace
}  // namespace platform
