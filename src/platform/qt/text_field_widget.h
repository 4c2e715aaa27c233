#pragma once

// Internal to the framework: the widget of a TextField. Whatever the user
// types or pastes is offered to the field's KeyDown first, one character at
// a time, and LimitText bounds it. A refused key beeps; a paste, drop or
// input-method commit goes in whole or, with one beep, not at all, and then
// leaves text, caret and selection as they were. Text set by code stands
// whole.

#include "platform/qt/qt_side_guard.h"

#include <QLineEdit>
#include <optional>
#include <string>

#include "platform/qt/control_view.h"
#include "platform/qt/edit_target.h"

namespace platform {

class TextFieldWidget : public QLineEdit, public ControlView, public EditTarget {
public:
    explicit TextFieldWidget(QWidget* parent);

    void ShowDesign(const ControlDesign& design) override;
    // Selects the whole text, as tabbing into a field does, so that what the
    // user types next replaces it; a click still only places the caret.
    void ShowFocusGivenByCode() override;
    void ShowText(const std::string& text);

    bool CanEdit(EditCommand command) const override;
    void Edit(EditCommand command) override;

protected:
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // Whether text that comes in takes the selection's place or goes in
    // beside it, at a point of the field.
    enum class Selection { Replaced, Kept };

    struct Caret {
        int position;
        int selectionStart;
        int selectionLength;
    };

    // True when the key press ends here instead of in QLineEdit.
    bool TakeKeyPress(QKeyEvent& event);
    // The KeyDown handler's answer: true swallows the key.
    bool OfferKey(const std::string& key);
    // Offers `text`, trimmed of blanks and line ends, to KeyDown character
    // by character: the trimmed text when KeyDown lets in every character
    // and `room` holds them all; else none, with one beep unless `text` was
    // empty. Nothing left after trimming is refused too.
    std::optional<QString> OfferWhole(const QString& text, qsizetype room);
    // In place of the selection, as the Edit menu's Paste and Ctrl+V put it.
    void PasteWhole(const QString& text);
    // At a point of the field, beside the whole text, as a drop or the
    // middle button puts it; false when refused.
    bool PutWholeAt(const QString& text, const QPointF& position);
    static bool PastesSelection(const QMouseEvent& event);
    // How many more characters the user may put in.
    qsizetype Room(Selection selection) const;
    Caret CaretNow() const;
    void Restore(const Caret& caret);

    qsizetype limit_ = 0;
    // Where the caret and selection were when a drag came over the field.
    std::optional<Caret> caretBeforeDrag_;
};

}  // namespace platform
