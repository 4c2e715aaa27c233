#pragma once

// Internal to the framework: underlines the misspelt words of a text area's
// document while it is shown and as the user types.

#include "platform/qt/qt_side_guard.h"

#include <QString>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <memory>
#include <optional>

namespace platform {

class SpellChecker;

class SpellingHighlighter : public QSyntaxHighlighter {
public:
    SpellingHighlighter(std::shared_ptr<const SpellChecker> checker, QTextDocument* document);

    struct Word {
        int start;  // position in the document
        QString text;
    };
    // The misspelt word that holds the character at the document position.
    std::optional<Word> MisspeltWordAt(int position) const;
    QStringList Suggestions(const QString& word) const;

protected:
    void highlightBlock(const QString& text) override;

private:
    bool Misspelt(const QString& word) const;

    std::shared_ptr<const SpellChecker> checker_;
    QTextCharFormat misspelt_;
};

}  // namespace platform
