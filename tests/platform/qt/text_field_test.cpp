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
#include "platform/qt/edit_target.h"
#include "support/qstring_printer.h"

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
            return !accepted;
        });
        field.BindTextChange([this](TextField& changed) { changes.push_back(changed.Text()); });
        ShowWindow();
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
    for (const auto& c : cases) {
        field.SetText("12");
        keys.clear();
        const int beepsBefore = beeps();
        c.press(field, window());
        EXPECT_EQ(keys, c.keys) << c.name;
        EXPECT_EQ(field.Text(), c.text) << c.name;
        EXPECT_EQ(beeps() - beepsBefore, c.text == "12" && !c.keys.empty() ? 1 : 0) << c.name;
    }
}

TEST_F(TextFieldTest, ReadOnlyFieldTakesNoTypingButStillRaisesKeyDown)
{
    TextField& field = MakeField({{"ReadOnly", true}});
    field.SetText("1.0000");
    driver::TypeText(field, "5");
    EXPECT_EQ(keys, std::vector<std::string>{"5"});
    EXPECT_EQ(field.Text(), "1.0000");
}

TEST_F(TextFieldTest, LimitTextBoundsTypingButNotTextSetByCode)
{
    TextField& field = MakeField({{"LimitText", 5}});
    driver::TypeText(field, "1234567");
    EXPECT_EQ(field.Text(), "12345");
    EXPECT_EQ(keys.size(), 7u) << "a full field still offers each key";
    EXPECT_EQ(beeps(), 2) << "a full field refuses each key as the filter does, with one beep";
    driver::TypeText(field, "x");
    EXPECT_EQ(beeps(), 3) << "a key that both refuse beeps once";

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
        {"1a2.b3", "", "12.3", 1},
        {"1\t2\b3", "", "123", 0},  // tab and backspace pass the filter but type nothing
        {"12345\t", "", "12345", 0},  // a tab needs no room
        {"abc", "7", "7", 1},
        {"1234567", "", "12345", 1},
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

// The roads by which text other than a typed key comes into a field; each
// puts `text` in, the clipboard already holding it.
struct Road {
    const char* name;
    std::function<void(QLineEdit&, TextField&, const QString& text)> put;
};

const Road kRoads[] = {
    {"Ctrl+V", [](QLineEdit&, TextField& f, const QString& text) { driver::Paste(f, text.toStdString()); }},
    {"Shift+Insert", [](QLineEdit& e, TextField&, const QString&) {
         QKeyEvent press(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
         QApplication::sendEvent(&e, &press);
     }},
    {"Edit menu", [](QLineEdit& e, TextField&, const QString&) { EditTargetOf(&e)->Edit(EditCommand::Paste); }},
    {"context menu", [](QLineEdit& e, TextField&, const QString&) {
         QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5), e.mapToGlobal(QPoint(5, 5)));
         QApplication::sendEvent(&e, &open);
         auto* menu = e.findChild<QMenu*>();
         ASSERT_NE(menu, nullptr);
         for (QAction* action : menu->actions()) {
             if (action->text().startsWith("&Paste")) action->trigger();
         }
         menu->close();
     }},
    {"drop", [](QLineEdit& e, TextField&, const QString& text) {
         QMimeData data;
         data.setText(text);
         QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
         // Straight to the widget: the application delivers drops only
         // during a drag.
         static_cast<QObject&>(e).event(&drop);
     }},
    {"input method", [](QLineEdit& e, TextField&, const QString& text) {
         QInputMethodEvent commit;
         commit.setCommitString(text);
         QApplication::sendEvent(&e, &commit);
     }},
};

TEST_F(TextFieldTest, EveryRoadInForTextTakesItThroughTheKeyFilter)
{
    TextField& field = MakeField({{"LimitText", 5}});
    QLineEdit& edit = LineEditOf(field);
    for (const Road& road : kRoads) {
        field.SetText("");
        field.SetFocus();
        QGuiApplication::clipboard()->setText("4a5");
        keys.clear();
        changes.clear();
        const int beepsBefore = beeps();
        road.put(edit, field, "4a5");
        EXPECT_EQ(field.Text(), "45") << road.name;
        EXPECT_EQ(changes, std::vector<std::string>{"45"}) << road.name << ": one edit";
        EXPECT_EQ(beeps() - beepsBefore, 1) << road.name;
    }
    edit.undo();
    EXPECT_EQ(field.Text(), "") << "a paste is undone whole";
}

// One paste, drop or commit is one action of the user's, and one beep tells
// that something of it was refused, whether by the filter or by the limit.
TEST_F(TextFieldTest, EveryRoadInRingsTheBellOnceHoweverMuchItLeavesOut)
{
    const struct {
        QString text;
        std::string before;
        std::string after;
    } cases[] = {
        {QString(10240, 'x'), "", ""},
        {"0.0725", "", "0.072"},
        {"x1y2z3", "", "123"},
        {"11", "1111", "11111"},  // wherever the drop lands
    };
    TextField& field = MakeField({{"LimitText", 5}});
    for (const Road& road : kRoads) {
        for (const auto& c : cases) {
            field.SetText(c.before);
            field.SetFocus();
            LineEditOf(field).end(false);
            QGuiApplication::clipboard()->setText(c.text);
            const int beepsBefore = beeps();
            road.put(LineEditOf(field), field, c.text);
            EXPECT_EQ(field.Text(), c.after) << road.name << ", " << c.text.left(8).toStdString();
            EXPECT_EQ(beeps() - beepsBefore, 1) << road.name << ", " << c.text.left(8).toStdString();
        }
    }
}

// As tabbing into a field does: what the user types next replaces the text.
TEST_F(TextFieldTest, SetFocusSelectsTheWholeTextButAClickPlacesTheCaret)
{
    TextField& field = MakeField();
    TextField& other = Create<TextField>("Other");
    QLineEdit& edit = LineEditOf(field);
    field.SetText("0.25");

    other.SetFocus();
    field.SetFocus();
    EXPECT_EQ(edit.selectedText(), "0.25") << "focus given by code";

    edit.deselect();
    field.SetFocus();
    EXPECT_EQ(edit.selectedText(), "0.25") << "focus given again while the field has it";

    other.SetFocus();
    driver::Click(field);
    EXPECT_TRUE(field.HasFocus());
    EXPECT_EQ(edit.selectedText(), "") << "a click";
}

TEST_F(TextFieldTest, TextChangeFollowsEveryChangeByTheUserOrByCode)
{
    TextField& field = MakeField();
    driver::TypeText(field, "1x2");
    driver::PressKey(field, driver::Key::Backspace);
    field.SetText("");
    EXPECT_EQ(changes, (std::vector<std::string>{"1", "12", "1", ""}));
}

TEST_F(TextFieldTest, TextFromTheRecordReachesNoHandlerBoundAfterIt)
{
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
    EXPECT_TRUE(second.HasFocus());
    EXPECT_EQ(first.Text(), "");
}

}  // namespace
}  // namespace platform
