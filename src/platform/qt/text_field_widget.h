#pragma once

// Internal to the framework: the widget of a TextField. Whatever the user
// types or pastes is offered to the field's KeyDown first, one character at
// a time, and LimitText bounds it; a key, paste or drop that loses anything
// beeps once. Text set by code stands whole.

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
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // True when the key press ends here instead of in QLineEdit.
    bool TakeKeyPress(QKeyEvent& event);
    // The KeyDown handler's answer: true swallows the key.
    bool OfferKey(const std::string& key);
    // What of `text` the KeyDown handler lets in and the limit leaves room for.
    QString Admitted(const QString& text);
    void InsertAdmitted(const QString& text);
    // How many more characters the user may put in, replacing the selection.
    qsizetype Room() const;

    qsizetype limit_ = 0;
};

}  // namespace platform
