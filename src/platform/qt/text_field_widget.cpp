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
#include <utility>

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

// A value copied from a spreadsheet cell or a terminal line brings these.
QString TrimmedOfBlanksAndLineEnds(const QString& text)
{
    const auto isTrimmed = [](QChar c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && isTrimmed(text[first])) ++first;
    while (end > first && isTrimmed(text[end - 1])) --end;
    return text.sliced(first, end - first);
}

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
        case EditCommand::Paste: PasteWhole(QGuiApplication::clipboard()->text()); break;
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
// Paste is: it raises no KeyDown of its own; the pasted characters do.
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
    if (!taken && !isReadOnly() && TypesText(event) && event.text().size() > Room(Selection::Replaced)) {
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

// Text that comes in one piece goes in whole or not at all: keeping only
// what the key filter lets in would join the pieces into a number the user
// never wrote ("2,5" into 25). Each character is offered to KeyDown as if
// typed; a control character types no text, so none may stand inside.
std::optional<QString> TextFieldWidget::OfferWhole(const QString& text, qsizetype room)
{
    const OneBeepScope oneBeep;
    const QString whole = TrimmedOfBlanksAndLineEnds(text);
    const auto refused = [&](char32_t code) {
        return QChar::category(code) == QChar::Other_Control || OfferKey(FromQString(QString::fromUcs4(&code, 1)));
    };
    const QList<uint> codes = whole.toUcs4();
    if (whole.isEmpty() || whole.size() > room || std::any_of(codes.begin(), codes.end(), refused)) {
        if (!text.isEmpty()) Beep();
        return std::nullopt;
    }
    return whole;
}

void TextFieldWidget::PasteWhole(const QString& text)
{
    if (const auto whole = OfferWhole(text, Room(Selection::Replaced))) insert(*whole);
}

qsizetype TextFieldWidget::Room(Selection selection) const
{
    if (limit_ <= 0) return std::numeric_limits<qsizetype>::max();
    const qsizetype kept = text().size() - (selection == Selection::Replaced ? selectedText().size() : 0);
    return std::max<qsizetype>(0, limit_ - kept);
}

TextFieldWidget::Caret TextFieldWidget::CaretNow() const
{
    return {cursorPosition(), selectionStart(), selectionLength()};
}

void TextFieldWidget::Restore(const Caret& caret)
{
    if (caret.selectionLength == 0) {
        setCursorPosition(caret.position);
        return;
    }
    // The caret stands at the end the selection was made towards.
    if (caret.position == caret.selectionStart)
        setSelection(caret.selectionStart + caret.selectionLength, -caret.selectionLength);
    else
        setSelection(caret.selectionStart, caret.selectionLength);
}

void TextFieldWidget::contextMenuEvent(QContextMenuEvent* event) { PopUpEditMenu(*this, *this, event->globalPos()); }

// The selection paste of X11 goes in where the middle button is released;
// its press leaves the caret and the selection alone, so that a refused
// paste changes nothing.
void TextFieldWidget::mousePressEvent(QMouseEvent* event)
{
    if (!PastesSelection(*event)) {
        QLineEdit::mousePressEvent(event);
        return;
    }
    event->accept();
}

void TextFieldWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!PastesSelection(*event)) {
        QLineEdit::mouseReleaseEvent(event);
        return;
    }
    if (!isReadOnly()) PutWholeAt(QGuiApplication::clipboard()->text(QClipboard::Selection), event->position());
    event->accept();
}

bool TextFieldWidget::PastesSelection(const QMouseEvent& event)
{
    return event.button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection();
}

void TextFieldWidget::dragEnterEvent(QDragEnterEvent* event)
{
    caretBeforeDrag_ = CaretNow();
    QLineEdit::dragEnterEvent(event);
}

// QLineEdit moves the caret after the pointer, to show where a drop would
// go; a drag that only passes over leaves the field as it found it.
void TextFieldWidget::dragLeaveEvent(QDragLeaveEvent* event)
{
    QLineEdit::dragLeaveEvent(event);
    if (const auto caret = std::exchange(caretBeforeDrag_, std::nullopt)) Restore(*caret);
}

void TextFieldWidget::dropEvent(QDropEvent* event)
{
    // The drag is over as if it had left: the drop cursor goes and the caret
    // comes back, for a refused drop to leave the field as it found it.
    QDragLeaveEvent leave;
    dragLeaveEvent(&leave);
    if (isReadOnly() || !event->mimeData()->hasText() || !PutWholeAt(event->mimeData()->text(), event->position())) {
        event->ignore();
        return;
    }
    // Copied, never moved: the source keeps its text.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

bool TextFieldWidget::PutWholeAt(const QString& text, const QPointF& position)
{
    const auto whole = OfferWhole(text, Room(Selection::Kept));
    if (!whole) return false;
    setCursorPosition(cursorPositionAt(position.toPoint()));
    insert(*whole);
    return true;
}

void TextFieldWidget::inputMethodEvent(QInputMethodEvent* event)
{
    // QLineEdit would take a commit into a read-only field too.
    if (isReadOnly()) {
        event->ignore();
        return;
    }
    if (event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // A refused commit replaces nothing either: the event's replacement
    // range would still delete text beside the caret.
    QInputMethodEvent offered(event->preeditString(), event->attributes());
    if (const auto whole = OfferWhole(event->commitString(), Room(Selection::Replaced)))
        offered.setCommitString(*whole, event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&offered);
}

}  // namespace platform
