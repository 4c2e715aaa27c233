#pragma once

// Internal to the framework: the widget of a TextArea.

#include "platform/qt/qt_side_guard.h"

#include <QPointer>
#include <QTextEdit>
#include <string>
#include <vector>

#include "platform/qt/control_view.h"
#include "platform/qt/edit_context_menu.h"
#include "platform/qt/edit_target.h"

namespace platform {

class SpellingHighlighter;

class TextAreaWidget : public QTextEdit, public ControlView, public EditTarget {
public:
    explicit TextAreaWidget(QWidget* parent);

    void ShowDesign(const ControlDesign& design) override;
    void ShowText(const std::string& text);

    bool CanEdit(EditCommand command) const override;
    void Edit(EditCommand command) override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The document's margin, set without a step the user could undo.
    void ShowMargin(qreal margin);
    // Underlines misspelt words while the design asks for it, from the
    // first time the area is shown: the dictionary loads only then.
    void CheckSpellingIfShown();
    // The suggestions for the misspelt word at the point of the viewport.
    std::vector<LeadingMenuItem> SpellingSuggestions(const QPoint& point);
    void Replace(int start, const QString& word, const QString& replacement);

    bool multiline_ = true;
    bool checkSpelling_ = false;
    QPointer<SpellingHighlighter> spelling_;
};

}  // namespace platform
