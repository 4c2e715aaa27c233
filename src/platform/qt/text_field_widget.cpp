#include "platform/qt/text_field_widget.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <algorithm>
#include <limits>

#include "platform/dialogs.h"
#include "platform/internal/one_beep_scope.h"
#include "platform/qt/control_look.h"
#include "platform/qt/edit_context_menu.h"
#include "platform/qt/key_text.h"
#include "platform/qt/menu_shortcut_override.h"
#include "platform/qt/rect_control_impl.h"
#include "platform/text_field.h"

namespace platform {

namespace {

bool TypesText(const QKeyEvent& event) { return !event.text().isEmpty() && event.text().at(0).isPrint(); }

}  // namespace

TextFieldWidget::TextFieldWidget(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        Raise<TextField>([&](TextField& field) {
            field.impl().design.text = FromQString(text);
            field.RaiseTextChange();
        });
    });
}

void TextFieldWidget::ShowDesign(const ControlDesign& design)
{
    setFont(FontOf(design));
    QPalette colours = palette();
    colours.setColor(QPalette::Text, QColorOf(design.textColor));
    colours.setColor(QPalette::Base, QColorOf(design.backColor));
    setPalette(colours);
    setFrame(design.border);
    setEchoMode(design.password ? QLineEdit::Password : QLineEdit::Normal);
    setPlaceholderText(ToQString(design.cueText));
    setReadOnly(design.readOnly);
    setAlignment(FieldAlignment(design.alignment) | Qt::AlignVCenter);
    limit_ = design.limitText;
    ShowText(design.text);
}

void TextFieldWidget::ShowFocusGivenByCode() { selectAll(); }

void TextFieldWidget::ShowText(const std::string& text)
{
    const QString shown = ToQString(text);
    if (shown != this->text()) setText(shown);
}

bool TextFieldWidget::CanEdit(EditCommand command) const
{
    const bool editable = !isReadOnly();
    const bool copyable = hasSelectedText() && echoMode() == QLineEdit::Normal;
    switch (command) {
        case EditCommand::Undo: return editable && isUndoAvailable();
        case EditCommand::Cut: return editable && copyable;
        case EditCommand::Copy: return copyable;
        case EditCommand::Paste: return editable && !QGuiApplication::clipboard()->text().isEmpty();
        case EditCommand::Clear: return editable && hasSelectedText();
        case EditCommand::SelectAll: return !text().isEmpty();
    }
    return false;
}

void TextFieldWidget::Edit(EditCommand command)
{
    if (!CanEdit(command)) return;
    switch (command) {
        case EditCommand::Undo: undo(); break;
        case EditCommand::Cut: cut(); break;
        case EditCommand::Copy: copy(); break;
        case EditCommand::Paste: InsertAdmitted(QGuiApplication::clipboard()->text()); break;
        case EditCommand::Clear: del(); break;
        case EditCommand::SelectAll: selectAll(); break;
    }
}

// Intercepted before QWidget's own handling, which would take Tab for the
// focus chain before KeyDown could see it.
bool TextFieldWidget::event(QEvent* event)
{
    if (RefuseMenuShortcutOverride(*event)) return true;
    if (event->type() == QEvent::KeyPress && TakeKeyPress(static_cast<QKeyEvent&>(*event))) return true;
    return QLineEdit::event(event);
}

// The menu bar takes the keyboard after Escape in a menu, or on Alt. The
// selection stays for its Edit items, as it does when a menu opens.
void TextFieldWidget::focusOutEvent(QFocusEvent* event)
{
    if (event->reason() != Qt::MenuBarFocusReason) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    QFocusEvent asForAMenu(QEvent::FocusOut, Qt::PopupFocusReason);
    QLineEdit::focusOutEvent(&asForAMenu);
}

// A paste key (Ctrl+V, Shift+Insert) is a command, as the Edit menu's
// Paste is: it raises no KeyDown of its own, but each pasted character does.
bool TextFieldWidget::TakeKeyPress(QKeyEvent& event)
{
    const OneBeepScope oneBeep;
    if (event.matches(QKeySequence::Paste)) {
        Edit(EditCommand::Paste);
        event.accept();
        return true;
    }
    const std::optional<std::string> key = KeyText(event);
    if (!key) return false;  // Ctrl combinations and lone modifiers type nothing
    bool taken = OfferKey(*key);
    // A full field refuses the key as the filter refuses one, with a beep.
    if (!taken && !isReadOnly() && TypesText(event) && event.text().size() > Room()) {
        Beep();
        taken = true;
    }
    if (taken) event.accept();
    return taken;
}

bool TextFieldWidget::OfferKey(const std::string& key)
{
    bool swallowed = true;  // a handler that failed lets nothing in
    Raise<TextField>([&](TextField& field) { swallowed = field.RaiseKeyDown(key); });
    return swallowed;
}

// Each character is offered as if typed; control characters that the handler
// lets through (tab, backspace) type no text, so they are left out too and
// need no room. What does not fit is cut off with one beep.
QString TextFieldWidget::Admitted(const QString& text)
{
    const OneBeepScope oneBeep;
    QString admitted;
    const qsizetype room = Room();
    for (const char32_t code : text.toUcs4()) {
        const QString character = QString::fromUcs4(&code, 1);
        const bool typesText = QChar::category(code) != QChar::Other_Control;
        if (typesText && admitted.size() + character.size() > room) {
            Beep();
            break;
        }
        if (OfferKey(FromQString(character)) || !typesText) continue;
        admitted += character;
    }
    return admitted;
}

void TextFieldWidget::InsertAdmitted(const QString& text)
{
    if (isReadOnly()) return;
    const QString admitted = Admitted(text);
    if (!admitted.isEmpty()) insert(admitted);
}

qsizetype TextFieldWidget::Room() const
{
    if (limit_ <= 0) return std::numeric_limits<qsizetype>::max();
    return std::max<qsizetype>(0, limit_ - (text().size() - selectedText().size()));
}

void TextFieldWidget::contextMenuEvent(QContextMenuEvent* event) { PopUpEditMenu(*this, *this, event->globalPos()); }

// The selection paste of X11.
void TextFieldWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() != Qt::MiddleButton || !clipboard->supportsSelection()) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    if (!isReadOnly()) {
        deselect();
        InsertAdmitted(clipboard->text(QClipboard::Selection));
    }
    event->accept();
}

void TextFieldWidget::dropEvent(QDropEvent* event)
{
    if (isReadOnly() || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    // Ends the drop cursor that QLineEdit shows while dragging over it.
    QDragLeaveEvent leave;
    QLineEdit::dragLeaveEvent(&leave);
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    InsertAdmitted(event->mimeData()->text());
    // Copied, never moved: the source keeps what was left out here.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void TextFieldWidget::inputMethodEvent(QInputMethodEvent* event)
{
    if (isReadOnly() || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent admitted(event->preeditString(), event->attributes());
    admitted.setCommitString(Admitted(event->commitString()), event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&admitted);
}

}  // namespace platform
