/*
 * A Qt rich-text editor that is also a control view and an edit target: the framework shows a
 * TextArea's design and text through it, and asks it whether it can carry out an edit command
 * before having it do so.
 */
#pragma once

// Internal to the framework: the widget of a TextArea.

#include <QTextEdit>
#include <string>

#include "platform/control_view.h"
#include "platform/edit_target.h"

namespace platform {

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

private:
    bool multiline_ = true;
};

}  // namespace platform
