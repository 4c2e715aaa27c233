#include "platform/qt/text_area_widget.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextDocument>
#include <optional>
#include <utility>

#include "platform/internal/spell_checker.h"
#include "platform/qt/control_look.h"
#include "platform/qt/edit_context_menu.h"
#include "platform/qt/line_breaks.h"
#include "platform/qt/menu_shortcut_override.h"
#include "platform/qt/rect_control_impl.h"
#include "platform/qt/spelling_highlighter.h"
#include "platform/text_area.h"

namespace platform {

namespace {

Qt::ScrollBarPolicy ScrollBarPolicy(bool shown) { return shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff; }

// The dictionary's best guesses; more would push the Edit items far down.
constexpr qsizetype kMostSuggestions = 6;

}  // namespace

TextAreaWidget::TextAreaWidget(QWidget* parent) : QTextEdit(parent)
{
    connect(this, &QTextEdit::textChanged, this, [this] {
        Raise<TextArea>([&](TextArea& area) { area.impl().design.text = StoredLines(toPlainText()); });
    });
}

void TextAreaWidget::ShowDesign(const ControlDesign& design)
{
    // First: what follows may count as a change of the widget's text, which
    // then already is the design's.
    ShowText(design.text);
    setFont(FontOf(design));
    QPalette colours = palette();
    colours.setColor(QPalette::Text, QColorOf(design.textColor));
    colours.setColor(QPalette::Base, QColorOf(design.backColor));
    setPalette(colours);
    setFrameShape(design.border ? QFrame::StyledPanel : QFrame::NoFrame);
    setReadOnly(design.readOnly);
    setAcceptRichText(design.styled);
    setTabChangesFocus(!design.acceptTabs);

    // One line shows as a line of text: no wrapping, no scroll bars and no
    // margin around it. Many lines keep a margin of one pixel: the help
    // window's row of 91 asterisks then fits on one line, which a margin of
    // two pixels already wraps.
    multiline_ = design.multiline;
    setLineWrapMode(multiline_ ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    setVerticalScrollBarPolicy(ScrollBarPolicy(multiline_ && design.scrollbarVertical));
    setHorizontalScrollBarPolicy(ScrollBarPolicy(multiline_ && design.scrollbarHorizontal));
    ShowMargin(multiline_ ? 1 : 0);

    QTextOption option = document()->defaultTextOption();
    option.setAlignment(FieldAlignment(design.alignment));
    document()->setDefaultTextOption(option);

    checkSpelling_ = design.automaticallyCheckSpelling;
    CheckSpellingIfShown();
}

// Qt keeps a margin change as an undo step, which the user's Undo would take
// back. Turning undo off forgets earlier steps too, so this acts only when
// the margin changes: when the design is first shown.
void TextAreaWidget::ShowMargin(qreal margin)
{
    QTextDocument& shown = *document();
    if (shown.documentMargin() == margin) return;
    shown.setUndoRedoEnabled(false);
    shown.setDocumentMargin(margin);
    shown.setUndoRedoEnabled(true);
}

void TextAreaWidget::CheckSpellingIfShown()
{
    if (!checkSpelling_) {
        delete spelling_;
        return;
    }
    if (spelling_ || !isVisible()) return;
    if (auto checker = SpellChecker::Users()) spelling_ = new SpellingHighlighter(std::move(checker), document());
}

void TextAreaWidget::ShowText(const std::string& text)
{
    const QString shown = ShownLines(text);
    if (shown != toPlainText()) setPlainText(shown);
}

bool TextAreaWidget::CanEdit(EditCommand command) const
{
    const bool editable = !isReadOnly();
    const bool selection = textCursor().hasSelection();
    switch (command) {
        case EditCommand::Undo: return editable && document()->isUndoAvailable();
        case EditCommand::Cut: return editable && selection;
        case EditCommand::Copy: return selection;
        case EditCommand::Paste: return editable && canPaste();
        case EditCommand::Clear: return editable && selection;
        case EditCommand::SelectAll: return !document()->isEmpty();
    }
    return false;
}

void TextAreaWidget::Edit(EditCommand command)
{
    if (!CanEdit(command)) return;
    switch (command) {
        case EditCommand::Undo: undo(); break;
        case EditCommand::Cut: cut(); break;
        case EditCommand::Copy: copy(); break;
        case EditCommand::Paste: paste(); break;
        case EditCommand::Clear: textCursor().removeSelectedText(); break;
        case EditCommand::SelectAll: selectAll(); break;
    }
}

bool TextAreaWidget::event(QEvent* event)
{
    if (RefuseMenuShortcutOverride(*event)) return true;
    return QTextEdit::event(event);
}

// A one-line area takes no line breaks.
void TextAreaWidget::keyPressEvent(QKeyEvent* event)
{
    const bool lineBreak = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (lineBreak && !multiline_) {
        event->ignore();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void TextAreaWidget::contextMenuEvent(QContextMenuEvent* event)
{
    std::vector<LeadingMenuItem> suggestions;
    if (event->reason() == QContextMenuEvent::Mouse) suggestions = SpellingSuggestions(event->pos());
    PopUpEditMenu(*this, *this, event->globalPos(), suggestions);
}

void TextAreaWidget::showEvent(QShowEvent* event)
{
    QTextEdit::showEvent(event);
    CheckSpellingIfShown();
}

std::vector<LeadingMenuItem> TextAreaWidget::SpellingSuggestions(const QPoint& point)
{
    if (!spelling_ || isReadOnly()) return {};
    const QPointF inDocument = point + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const int position = document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
    const auto word = position < 0 ? std::nullopt : spelling_->MisspeltWordAt(position);
    if (!word) return {};
    std::vector<LeadingMenuItem> items;
    for (const QString& suggestion : spelling_->Suggestions(word->text).mid(0, kMostSuggestions))
        items.push_back({suggestion, [this, word = *word, suggestion] { Replace(word.start, word.text, suggestion); }});
    return items;
}

// Only while the word is still there: the text may have changed meanwhile.
void TextAreaWidget::Replace(int start, const QString& word, const QString& replacement)
{
    QTextCursor cursor(document());
    cursor.setPosition(start);
    cursor.setPosition(start + int(word.size()), QTextCursor::KeepAnchor);
    if (cursor.selectedText() == word) cursor.insertText(replacement);
}

}  // namespace platform
