/*
 * Pops up a text control's context menu: leading items such as suggestions come first, then the
 * standard edit commands, each enabled only when its target can do it now and run through that
 * same EditTarget.
 */
#include "platform/qt/edit_context_menu.h"

#include <QKeySequence>
#include <QMenu>

#include "platform/qt/edit_target.h"

namespace platform {

namespace {

// One row per edit command, in menu order; separatorAfter puts a separator below its row.
const struct {
    EditCommand command;
    const char* text;
    QKeySequence::StandardKey keys;
    bool separatorAfter;
} kEntries[] = {
    {EditCommand::Undo, "&Undo", QKeySequence::Undo, true},
    {EditCommand::Cut, "Cu&t", QKeySequence::Cut, false},
    {EditCommand::Copy, "&Copy", QKeySequence::Copy, false},
    {EditCommand::Paste, "&Paste", QKeySequence::Paste, false},
    {EditCommand::Clear, "Delete", QKeySequence::UnknownKey, true},
    {EditCommand::SelectAll, "Select All", QKeySequence::SelectAll, false},
};

}  // namespace

void PopUpEditMenu(EditTarget& target, QWidget& widget, const QPoint& globalPosition,
                   const std::vector<LeadingMenuItem>& leading)
{
    auto* menu = new QMenu(&widget);
    // popup() returns at once, so the menu lives on the heap, as the widget's child, and deletes
    // itself when closed.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const LeadingMenuItem& item : leading) {
        // An ampersand in the text is shown, not taken for a mnemonic.
        QAction* action = menu->addAction(QString(item.text).replace('&', "&&"));
        QObject::connect(action, &QAction::triggered, &widget, item.choose);
    }
    if (!leading.empty()) menu->addSeparator();
    for (const auto& entry : kEntries) {
        // The shortcut follows a tab so it shows in the shortcut column; Delete's UnknownKey gives
        // empty text, so it gets no tab.
        const QString keys = QKeySequence(entry.keys).toString(QKeySequence::NativeText);
        QAction* action = menu->addAction(QString::fromLatin1(entry.text) + (keys.isEmpty() ? QString() : "\t" + keys));
        action->setEnabled(target.CanEdit(entry.command));
        QObject::connect(action, &QAction::triggered, &widget, [&target, command = entry.command] { target.Edit(command); });
        if (entry.separatorAfter) menu->addSeparator();
    }
    menu->popup(globalPosition);
}

}  // namespace platform
