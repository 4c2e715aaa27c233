/*
 * Underlines misspelt words in a QTextDocument. For a document position, it also finds the
 * misspelt word there and what the checker suggests for it. Qt calls highlightBlock for each block
 * it restyles. highlightBlock and MisspeltWordAt split text with the same Words, so the underline
 * and the lookup agree on where a word starts and ends. Every check and suggestion goes through
 * DictionaryForm, which turns a typographic apostrophe into a plain one.
 */
#include "platform/qt/spelling_highlighter.h"

#include <QTextBlock>
#include <QTextDocument>
#include <string>
#include <utility>
#include <vector>

#include "platform/internal/spell_checker.h"
#include "platform/qt/qt_bridge.h"

namespace platform {

namespace {

struct Span {
    qsizetype start;
    qsizetype length;
};

bool IsWordCharacter(QChar c) { return c.isLetterOrNumber() || c.isMark(); }
bool IsApostrophe(QChar c) { return c == u'\'' || c == u'\u2019'; }

// The words of a line: letters with apostrophes inside ("user's"). A run
// with a figure in it ("2nd") is no word to check.
std::vector<Span> Words(const QString& text)
{
    std::vector<Span> words;
    qsizetype at = 0;
    while (at < text.size()) {
        if (!IsWordCharacter(text[at])) {
            ++at;
            continue;
        }
        const qsizetype start = at;
        bool figure = false;
        while (at < text.size()) {
            // An apostrophe stays inside the word only when a word character follows it, so
            // "user's" is one word while in "users'" the word ends before the apostrophe. Any
            // number character marks the run as a figure.
            if (IsWordCharacter(text[at])) figure = figure || text[at].isNumber();
            else if (!IsApostrophe(text[at]) || at + 1 == text.size() || !IsWordCharacter(text[at + 1])) break;
            ++at;
        }
        if (!figure) words.push_back({start, at - start});
    }
    return words;
}

// Dictionaries write the apostrophe plain.
std::string DictionaryForm(const QString& word) { return FromQString(QString(word).replace(u'\u2019', u'\'')); }

}  // namespace

SpellingHighlighter::SpellingHighlighter(std::shared_ptr<const SpellChecker> checker, QTextDocument* document)
    : QSyntaxHighlighter(document), checker_(std::move(checker))
{
    misspelt_.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    misspelt_.setUnderlineColor(Qt::red);
    // Now rather than later, as Qt would: the area is about to be painted.
    rehighlight();
}

std::optional<SpellingHighlighter::Word> SpellingHighlighter::MisspeltWordAt(int position) const
{
    const QTextBlock block = document()->findBlock(position);
    const QString text = block.text();
    const qsizetype at = position - block.position();
    for (const Span& span : Words(text)) {
        // Spans are half-open: for "cat" at offset 4, offsets 4 to 6 hold it and 7 does not.
        if (at < span.start || at >= span.start + span.length) continue;
        const QString word = text.mid(span.start, span.length);
        // Spans never overlap, so the first one holding the offset is the only one, and a correct
        // word there ends the search.
        if (!Misspelt(word)) break;
        return Word{int(block.position() + span.start), word};
    }
    return std::nullopt;
}

QStringList SpellingHighlighter::Suggestions(const QString& word) const
{
    QStringList suggestions;
    for (const std::string& suggestion : checker_->Suggest(DictionaryForm(word))) suggestions << ToQString(suggestion);
    return suggestions;
}

void SpellingHighlighter::highlightBlock(const QString& text)
{
    for (const Span& span : Words(text)) {
        if (Misspelt(text.mid(span.start, span.length))) setFormat(int(span.start), int(span.length), misspelt_);
    }
}

bool SpellingHighlighter::Misspelt(const QString& word) const { return !checker_->Check(DictionaryForm(word)); }

}  // namespace platform
