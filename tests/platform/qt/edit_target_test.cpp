/*
 * Checks EditTargetOf and the edit commands it offers on text controls: which commands are enabled
 * in each state, and what each command does to the text and the clipboard. Enabled lists the names
 * of the enabled commands, space-separated, in kEditItems order, so a whole state can be compared
 * as one string. Text fields and text areas get a target; labels and nullptr get none.
 */
#include "platform/qt/edit_target.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QTextEdit>
#include <string>

#include "control_window_fixture.h"
#include "platform/label.h"
#include "platform/text_area.h"
#include "platform/text_field.h"

namespace platform {
namespace {

namespace driver = test_driver;

class EditTargetTest : public ControlWindowFixture {
protected:
    static std::string Enabled(const EditTarget& target)
    {
        std::string enabled;
        for (const auto& item : kEditItems) {
            if (target.CanEdit(item.command)) enabled += std::string(enabled.empty() ? "" : " ") + item.name;
        }
        return enabled;
    }
};

TEST_F(EditTargetTest, OnlyTextControlsAreEditTargets)
{
    TextField& field = Create<TextField>("Fld");
    TextArea& area = Create<TextArea>("Area");
    Label& label = Create<Label>("Lbl");
    EXPECT_NE(EditTargetOf(&WidgetOf(field)), nullptr);
    EXPECT_NE(EditTargetOf(&WidgetOf(area)), nullptr);
    EXPECT_EQ(EditTargetOf(&WidgetOf(label)), nullptr);
    EXPECT_EQ(EditTargetOf(nullptr), nullptr);
}

TEST_F(EditTargetTest, AReadOnlyFieldCanOnlyBeCopiedFromAndSelected)
{
    TextField& field = Create<TextField>("PostFld", {{"ReadOnly", true}});
    field.SetText("1.0000");
    QGuiApplication::clipboard()->setText("5");
    EditTarget& target = *EditTargetOf(&WidgetOf(field));
    // Copy waits for a selection. Cut, Paste and Clear stay off on a read-only field even with
    // text on the clipboard.
    EXPECT_EQ(Enabled(target), "EditSelectAll");

    target.Edit(EditCommand::SelectAll);
    EXPECT_EQ(Enabled(target), "EditCopy EditSelectAll");
    // None of these may change the read-only text.
    for (const EditCommand command : {EditCommand::Cut, EditCommand::Clear, EditCommand::Paste}) target.Edit(command);
    EXPECT_EQ(field.Text(), "1.0000");
    target.Edit(EditCommand::Copy);
    EXPECT_EQ(driver::ClipboardText(), "1.0000");
}

TEST_F(EditTargetTest, CommandsOnAnEditableField)
{
    TextField& field = Create<TextField>("Fld");
    ShowWindow();
    driver::TypeText(field, "0.25");
    QGuiApplication::clipboard()->setText("5");
    EditTarget& target = *EditTargetOf(&WidgetOf(field));
    // Selects the two characters from index 1, ".2", so Cut leaves "05". The typing enables Undo,
    // and the clipboard's "5" enables Paste.
    static_cast<QLineEdit&>(WidgetOf(field)).setSelection(1, 2);
    EXPECT_EQ(Enabled(target), "EditUndo EditCut EditCopy EditPaste EditClear EditSelectAll");

    target.Edit(EditCommand::Cut);
    EXPECT_EQ(field.Text(), "05");
    EXPECT_EQ(driver::ClipboardText(), ".2");
    target.Edit(EditCommand::Undo);
    EXPECT_EQ(field.Text(), "0.25");
    target.Edit(EditCommand::SelectAll);
    target.Edit(EditCommand::Clear);
    EXPECT_EQ(field.Text(), "");
    // With the field empty, only Undo and Paste remain: there is nothing left to copy, cut or
    // clear.
    EXPECT_EQ(Enabled(target), "EditUndo EditPaste");
    target.Edit(EditCommand::Clear);
    EXPECT_EQ(field.Text(), "") << "Clear with nothing selected deletes nothing";
}

TEST_F(EditTargetTest, CommandsOnATextArea)
{
    // The area holds CR between lines. The clipboard receives LF, and Paste turns it back into CR.
    TextArea& area = Create<TextArea>("Area", {{"Text", std::string("one\rtwo")}});
    EditTarget& target = *EditTargetOf(&WidgetOf(area));
    target.Edit(EditCommand::SelectAll);
    target.Edit(EditCommand::Copy);
    EXPECT_EQ(driver::ClipboardText(), "one\ntwo");
    target.Edit(EditCommand::Clear);
    EXPECT_EQ(area.Text(), "");
    target.Edit(EditCommand::Paste);
    EXPECT_EQ(area.Text(), "one\rtwo");
}

}  // namespace
}  // namespace platform
