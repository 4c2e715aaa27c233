/*
 * Tests TextField through a fixture whose MakeField binds a KeyDown handler that logs each key.
 * The handler returns true to swallow the key, with a beep, unless it is a digit, ".", backspace
 * or tab. The tests check that every way text can enter the field goes through that filter:
 * typing, Ctrl+V, Shift+Insert, the Edit menu, the context menu, drops and input methods. They
 * also cover LimitText, read-only fields, TextChange reporting, Ctrl shortcuts left to the menu
 * bar, and Tab moving the focus.
 */
#include "platform/text_field.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <functional>
#include <string>
#include <vector>

#include "control_window_fixture.h"
#include "platform/dialogs.h"
#include "platform/edit_target.h"

namespace platform {
namespace {

namespace driver = test_driver;
using resources::RecordTable;

// A field whose KeyDown lets digits, ".", backspace and tab through and
// swallows every other key with a beep, as the calculator's inputs do.
class TextFieldTest : public ControlWindowFixture {
protected:
    TextField& MakeField(RecordTable record = {})
    {
        TextField& field = Create<TextField>("Fld", std::move(record));
        field.BindKeyDown([this](TextField&, const std::string& key) {
            keys.push_back(key);
            const bool accepted = (key[0] >= '0' && key[0] <= '9') || key == "." || key == "\b" || key == "\t";
            if (!accepted) Beep();
            // Returning true tells the field to drop the key, so a refused key beeps and changes
            // no text.
            return !accepted;
        });
        // Logs the text after each change so tests can count edits and see the order of values.
        field.BindTextChange([this](TextField& changed) { changes.push_back(changed.Text()); });
        ShowWindow();
        // The window is shown before any test drives keys into the field.
        return field;
    }

    QLineEdit& LineEditOf(const TextField& field) { return static_cast<QLineEdit&>(WidgetOf(field)); }

    std::vector<std::string> keys;
    std::vector<std::string> changes;
};

TEST_F(TextFieldTest, EachKeyGoesToKeyDownFirstAndOnlyAcceptedKeysReachTheText)
{
    const struct {
        const char* name;
        std::function<void(TextField&, Window&)> press;
        std::vector<std::string> keys;
        std::string text;
    } cases[] = {
        {"digit", [](TextField& f, Window&) { driver::TypeText(f, "5"); }, {"5"}, "125"},
        {"point", [](TextField& f, Window&) { driver::TypeText(f, "."); }, {"."}, "12."},
        {"letter", [](TextField& f, Window&) { driver::TypeText(f, "e"); }, {"e"}, "12"},
        {"blank", [](TextField& f, Window&) { driver::TypeText(f, " "); }, {" "}, "12"},
        {"backspace", [](TextField& f, Window&) { driver::PressKey(f, driver::Key::Backspace); }, {"\b"}, "1"},
        {"return", [](TextField& f, Window&) { driver::PressKey(f, driver::Key::Return); }, {"\r"}, "12"},
        {"left arrow", [](TextField& f, Window&) { driver::PressKey(f, driver::Key::Left); }, {"\x1c"}, "12"},
        {"forward delete", [](TextField& f, Window&) { driver::PressKey(f, driver::Key::ForwardDelete); }, {"\x7f"}, "12"},
        {"shift alone", [](TextField& f, Window&) { driver::PressKey(f, driver::Key::Shift); }, {}, "12"},
        {"control alone", [](TextField& f, Window&) { driver::PressKey(f, driver::Key::Control); }, {}, "12"},
        {"ctrl+c", [](TextField& f, Window& w) { f.SetFocus(); driver::PressShortcut(w, "Ctrl+C"); }, {}, "12"},
    };
    TextField& field = MakeField();
    // Each case restarts from "12" with the key log cleared, so one case's outcome cannot leak
    // into the next.
    for (const auto& c : cases) {
        field.SetText("12");
        keys.clear();
        const int beepsBefore = beeps();
        c.press(field, window());
        EXPECT_EQ(keys, c.keys) << c.name;
        EXPECT_EQ(field.Text(), c.text) << c.name;
        // A beep is expected only when a key reached KeyDown and the text stayed "12". The letter
        // and Return cases beep; backspace, which changes the text, and Shift alone, which reaches
        // no handler, do not.
        EXPECT_EQ(beeps() - beepsBefore, c.text == "12" && !c.keys.empty() ? 1 : 0) << c.name;
    }
}

TEST_F(TextFieldTest, ReadOnlyFieldTakesNoTypingButStillRaisesKeyDown)
{
    TextField& field = MakeField({{"ReadOnly", true}});
    field.SetText("1.0000");
    driver::TypeText(field, "5");
    // A read-only field still offers the key to KeyDown, but the digit the handler accepts types
    // nothing.
    EXPECT_EQ(keys, std::vector<std::string>{"5"});
    EXPECT_EQ(field.Text(), "1.0000");
}

TEST_F(TextFieldTest, LimitTextBoundsTypingButNotTextSetByCode)
{
    TextField& field = MakeField({{"LimitText", 5}});
    driver::TypeText(field, "1234567");
    EXPECT_EQ(field.Text(), "12345");
    EXPECT_EQ(keys.size(), 7u) << "a full field still offers each key";
    EXPECT_EQ(beeps(), 0) << "a full field refuses digits silently";

    // SetText may exceed the limit: six characters are kept whole, and any further typing is
    // refused because the field is already over.
    field.SetText("1.0000");
    EXPECT_EQ(field.Text(), "1.0000");
    driver::TypeText(field, "7");
    EXPECT_EQ(field.Text(), "1.0000");

    LineEditOf(field).selectAll();
    driver::TypeText(field, "9");
    EXPECT_EQ(field.Text(), "9") << "typing over a selection replaces it";
}

TEST_F(TextFieldTest, PasteKeepsOnlyWhatTheKeyFilterLetsInAndHoldsTheLimit)
{
    const struct {
        const char* clipboard;
        std::string before;
        std::string text;
        int beeps;
    } cases[] = {
        {"1a2.b3", "", "12.3", 2},
        {"1\t2\b3", "", "123", 0},  // tab and backspace pass the filter but type nothing
        {"abc", "7", "7", 3},
        {"1234567", "", "12345", 0},
        {"x9999", "12", "12999", 1},
        {"", "12", "12", 0},
    };
    TextField& field = MakeField({{"LimitText", 5}});
    for (const auto& c : cases) {
        field.SetText(c.before);
        const int beepsBefore = beeps();
        driver::Paste(field, c.clipboard);
        EXPECT_EQ(field.Text(), c.text) << c.clipboard;
        EXPECT_EQ(beeps() - beepsBefore, c.beeps) << c.clipboard;
    }
}

TEST_F(TextFieldTest, EveryRoadInForTextTakesItThroughTheKeyFilter)
{
    const struct {
        const char* road;
        std::function<void(QLineEdit&, TextField&)> put;  // puts "4a5" in
    } roads[] = {
        {"Ctrl+V", [](QLineEdit&, TextField& f) { driver::Paste(f, "4a5"); }},
        {"Shift+Insert", [](QLineEdit& e, TextField&) {
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
             QApplication::sendEvent(&e, &press);
         }},
        {"Edit menu", [](QLineEdit& e, TextField&) { EditTargetOf(&e)->Edit(EditCommand::Paste); }},
        {"context menu", [](QLineEdit& e, TextField&) {
             QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5), e.mapToGlobal(QPoint(5, 5)));
             QApplication::sendEvent(&e, &open);
             auto* menu = e.findChild<QMenu*>();
             ASSERT_NE(menu, nullptr);
             for (QAction* action : menu->actions()) {
                 if (action->text().startsWith("&Paste")) action->trigger();
             }
             menu->close();
         }},
        {"drop", [](QLineEdit& e, TextField&) {
             QMimeData data;
             data.setText("4a5");
             QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
             // Straight to the widget: the application delivers drops only
             // during a drag.
             static_cast<QObject&>(e).event(&drop);
         }},
        {"input method", [](QLineEdit& e, TextField&) {
             QInputMethodEvent commit;
             commit.setCommitString("4a5");
             QApplication::sendEvent(&e, &commit);
         }},
    };
    TextField& field = MakeField({{"LimitText", 5}});
    QLineEdit& edit = LineEditOf(field);
    for (const auto& road : roads) {
        field.SetText("");
        field.SetFocus();
        // The clipboard is refilled for every road because several of them paste from it.
        QGuiApplication::clipboard()->setText("4a5");
        keys.clear();
        changes.clear();
        const int beepsBefore = beeps();
        road.put(edit, field);
        EXPECT_EQ(field.Text(), "45") << road.road;
        // A single TextChange means the filtered text arrives as one edit, not as one edit per
        // character.
        EXPECT_EQ(changes, std::vector<std::string>{"45"}) << road.road << ": one edit";
        EXPECT_EQ(beeps() - beepsBefore, 1) << road.road;
    }
    // One undo takes the last road's "45" back to empty, so a filtered insert is a single undo
    // step.
    edit.undo();
    EXPECT_EQ(field.Text(), "") << "a paste is undone whole";
}

TEST_F(TextFieldTest, TextChangeFollowsEveryChangeByTheUserOrByCode)
{
    TextField& field = MakeField();
    driver::TypeText(field, "1x2");
    driver::PressKey(field, driver::Key::Backspace);
    field.SetText("");
    // The refused "x" changes nothing and is not logged; backspace and SetText("") are each
    // logged.
    EXPECT_EQ(changes, (std::vector<std::string>{"1", "12", "1", ""}));
}

TEST_F(TextFieldTest, TextFromTheRecordReachesNoHandlerBoundAfterIt)
{
    // Text from the record is applied before the handlers are bound, so neither log sees it.
    TextField& field = MakeField({{"Text", std::string("3.5")}});
    EXPECT_EQ(field.Text(), "3.5");
    EXPECT_EQ(LineEditOf(field).text(), "3.5");
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(keys.empty());
}

TEST_F(TextFieldTest, CtrlCombinationsAreLeftToTheMenuBar)
{
    TextField& field = MakeField();
    for (const Qt::Key key : {Qt::Key_C, Qt::Key_V, Qt::Key_X, Qt::Key_Z, Qt::Key_A}) {
        QKeyEvent overrideEvent(QEvent::ShortcutOverride, key, Qt::ControlModifier);
        QApplication::sendEvent(&WidgetOf(field), &overrideEvent);
        // Leaving the override unaccepted lets the menu bar's shortcut take the key instead of the
        // field.
        EXPECT_FALSE(overrideEvent.isAccepted()) << key;
    }
    QKeyEvent digit(QEvent::ShortcutOverride, Qt::Key_5, Qt::NoModifier, "5");
    QApplication::sendEvent(&WidgetOf(field), &digit);
    EXPECT_TRUE(digit.isAccepted()) << "plain keys stay the field's";
}

TEST_F(TextFieldTest, TabGoesToKeyDownAndThenMovesTheFocus)
{
    TextField& first = MakeField({{"TabIndex", 0}});
    TextField& second = Create<TextField>("Next", {{"TabIndex", 1}});
    driver::PressKey(first, driver::Key::Tab);
    EXPECT_EQ(keys, std::vector<std::string>{"\t"});
    // Tab passes the filter and types nothing, and focus moves to the field with the next
    // TabIndex.
    EXPECT_TRUE(second.HasFocus());
    EXPECT_EQ(first.Text(), "");
}

}  // namespace
}  // namespace platform
