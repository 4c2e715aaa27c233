/*
 * Applies a control's design to a plain-text QLabel: font, text colour, alignment, wrapping, and
 * text with its line breaks turned to LF.
 */
#include "platform/qt/label_widget.h"

#include "platform/qt/control_look.h"
#include "platform/qt/line_breaks.h"

namespace platform {

// Plain text, so markup in a label's text shows as typed.
LabelWidget::LabelWidget(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void LabelWidget::ShowDesign(const ControlDesign& design)
{
    setFont(FontOf(design));
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, QColorOf(design.textColor));
    setPalette(colours);
    setAlignment(LabelAlignment(design.textAlign) | Qt::AlignTop);
    setWordWrap(design.multiline);
    setText(ShownLines(design.text));
}

}  // namespace platform
