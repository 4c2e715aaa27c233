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

struct Road;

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

    // Gives the field `before`, the focus and a selection of `selection`
    // characters from `start`, then puts `text` in by `road`, the clipboard
    // holding it too; the beeps that gave. `changes` holds its edits.
    int PutBy(const Road& road, TextField& field, const std::string& before, int start, int selection,
              const QString& text);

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

// A paste goes in whole or not at all: keeping what the filter lets in would
// make another number of it. Blanks and line ends around it are trimmed.
TEST_F(TextFieldTest, PasteGoesInWholeTrimmedOrNotAtAllWithOneBeep)
{
    const struct {
        const char* clipboard;
        std::string before;
        std::string text;
        int beeps;
    } cases[] = {
        {"9x", "", "", 1},
        {"1 2", "", "", 1},   // only the ends are trimmed
        {"1\t2", "", "", 1},  // a tab passes the filter but types no text
        {"1\b2", "", "", 1},
        {" \t0.25\r\n", "", "0.25", 0},
        {"\u00a00.25", "", "", 1},  // a no-break space is no blank to trim
        {"12345", "", "12345", 0},
        {"999", ".12", ".12", 1},  // six characters with what is there
        {"99", ".12", ".1299", 0},
        {" \t\r\n ", "12", "12", 1},  // nothing left to go in is refused too
        {"", "12", "12", 0},           // an empty clipboard pastes nothing, silently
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

TEST_F(TextFieldTest, APasteReplacesTheSelectionAndFitsInItsPlace)
{
    TextField& field = MakeField({{"LimitText", 5}});
    field.SetText("12345");
    LineEditOf(field).setSelection(1, 3);
    driver::Paste(field, "678");
    EXPECT_EQ(field.Text(), "16785");
    EXPECT_EQ(beeps(), 0);
}

// The roads by which text other than a typed key comes into a field; each
// puts `text` in, the clipboard already holding it. A paste takes the
// selection's place; a drop goes in where it falls, at the field's start
// here, beside the whole text. The middle button's road needs the X
// selection, which offscreen Qt lacks: the end-to-end tests take it, and a
// drop alone, with no drag over the field before it, puts text at a point
// the same way, the selection still there.
struct Road {
    const char* name;
    bool replacesSelection;
    std::function<void(QLineEdit&, TextField&, const QString& text)> put;
};

// How a drag meets the field: it passes over its start, or drops there,
// or drops there without having passed over the field before.
enum class Drag { PassesOver, Drops, DropsAlone };

// Each event straight to the widget: the application delivers them only
// during a drag.
void DragOverStart(QLineEdit& edit, const QString& text, Drag drag)
{
    QMimeData data;
    data.setText(text);
    const QPoint start(5, 5);
    const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
    const auto send = [&edit](QEvent&& event) { static_cast<QObject&>(edit).event(&event); };
    if (drag != Drag::DropsAlone) {
        send(QDragEnterEvent(start, actions, &data, Qt::LeftButton, {}));
        send(QDragMoveEvent(start, actions, &data, Qt::LeftButton, {}));
    }
    if (drag == Drag::PassesOver)
        send(QDragLeaveEvent());
    else
        send(QDropEvent(QPointF(start), actions, &data, Qt::LeftButton, {}));
}

const Road kRoads[] = {
    {"Ctrl+V", true, [](QLineEdit&, TextField& f, const QString& text) { driver::Paste(f, text.toStdString()); }},
    {"Shift+Insert", true, [](QLineEdit& e, TextField&, const QString&) {
         QKeyEvent press(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
         QApplication::sendEvent(&e, &press);
     }},
    {"Edit menu", true, [](QLineEdit& e, TextField&, const QString&) { EditTargetOf(&e)->Edit(EditCommand::Paste); }},
    {"context menu", true, [](QLineEdit& e, TextField&, const QString&) {
         QContextMenuEvent open(QContextMenuEvent::Mouse, QPoint(5, 5), e.mapToGlobal(QPoint(5, 5)));
         QApplication::sendEvent(&e, &open);
         auto* menu = e.findChild<QMenu*>();
         ASSERT_NE(menu, nullptr);
         for (QAction* action : menu->actions()) {
             if (action->text().startsWith("&Paste")) action->trigger();
         }
         menu->close();
     }},
    {"drag and drop", false,
     [](QLineEdit& e, TextField&, const QString& text) { DragOverStart(e, text, Drag::Drops); }},
    {"drop alone", false,
     [](QLineEdit& e, TextField&, const QString& text) { DragOverStart(e, text, Drag::DropsAlone); }},
    {"input method", true, [](QLineEdit& e, TextField&, const QString& text) {
         QInputMethodEvent commit;
         commit.setCommitString(text);
         QApplication::sendEvent(&e, &commit);
     }},
};

int TextFieldTest::PutBy(const Road& road, TextField& field, const std::string& before, int start, int selection,
                         const QString& text)
{
    field.SetText(before);
    field.SetFocus();
    LineEditOf(field).setSelection(start, selection);
    QGuiApplication::clipboard()->setText(text);
    changes.clear();
    const int beepsBefore = beeps();
    road.put(LineEditOf(field), field, text);
    return beeps() - beepsBefore;
}

// One paste, drop or commit is one action of the user's: refused, whether by
// the filter or by the limit, it leaves the text, the caret and the selection
// as they were, with one beep.
TEST_F(TextFieldTest, EveryRoadInRefusesTextWholeAndKeepsTheCaretAndSelection)
{
    const struct {
        QString text;
        std::string before;
    } refusals[] = {
        {"4a5", "12"},
        {QString(10240, 'x'), "12"},
        {"0.0725", "12"},
        {"11", "11111"},
        {" \t\r\n ", "12"},
    };
    TextField& field = MakeField({{"LimitText", 5}});
    QLineEdit& edit = LineEditOf(field);
    for (const Road& road : kRoads) {
        for (const auto& c : refusals) {
            const int beeped = PutBy(road, field, c.before, 1, 1, c.text);
            const std::string where = std::string(road.name) + ", " + c.text.left(8).toStdString();
            EXPECT_EQ(field.Text(), c.before) << where;
            EXPECT_EQ(beeped, 1) << where;
            EXPECT_TRUE(changes.empty()) << where;
            EXPECT_EQ(edit.selectionStart(), 1) << where;
            EXPECT_EQ(edit.selectedText().size(), 1) << where;
            EXPECT_EQ(edit.cursorPosition(), 2) << where;
        }
    }
}

// Whether text fits hangs on the place it takes: a paste counts the room
// its selection leaves, a drop the room beside the whole text.
TEST_F(TextFieldTest, EveryRoadInFitsTheTextInThePlaceItTakes)
{
    const struct {
        QString text;
        std::string before;
        int selectionStart;
        int selectionLength;
        std::string pasted;   // by a road that replaces the selection
        std::string dropped;  // by one that goes in at the field's start
    } cases[] = {
        {"11", "1111", 1, 1, "11111", "1111"},
        {"9", "12345", 0, 5, "9", "12345"},
        {"45", "123", 1, 1, "1453", "45123"},
    };
    TextField& field = MakeField({{"LimitText", 5}});
    for (const Road& road : kRoads) {
        for (const auto& c : cases) {
            const int beeped = PutBy(road, field, c.before, c.selectionStart, c.selectionLength, c.text);
            const std::string& expected = road.replacesSelection ? c.pasted : c.dropped;
            const std::string where = std::string(road.name) + ", " + c.text.toStdString() + " into " + c.before;
            EXPECT_EQ(field.Text(), expected) << where;
            EXPECT_EQ(beeped, expected == c.before ? 1 : 0) << where;
        }
    }
}

TEST_F(TextFieldTest, EveryRoadInTakesTrimmedTextWholeAsOneEdit)
{
    TextField& field = MakeField({{"LimitText", 5}});
    for (const Road& road : kRoads) {
        const int beeped = PutBy(road, field, "", 0, 0, " 4.5\r\n");
        EXPECT_EQ(field.Text(), "4.5") << road.name;
        EXPECT_EQ(changes, std::vector<std::string>{"4.5"}) << road.name << ": one edit";
        EXPECT_EQ(beeped, 0) << road.name;
    }
}

// Only the program writes a read-only field: no road in reaches it.
TEST_F(TextFieldTest, NoRoadInChangesAReadOnlyField)
{
    TextField& field = MakeField({{"ReadOnly", true}});
    for (const Road& road : kRoads) {
        PutBy(road, field, ".5", 0, 0, "9");
        EXPECT_EQ(field.Text(), ".5") << road.name;
        EXPECT_TRUE(changes.empty()) << road.name;
    }
}

// While a drag is over the field, the caret follows the pointer to show
// where the drop would go; a drag that passes on puts it back.
TEST_F(TextFieldTest, ADragThatOnlyPassesOverKeepsTheCaretAndSelection)
{
    TextField& field = MakeField({{"LimitText", 5}});
    QLineEdit& edit = LineEditOf(field);
    field.SetText(".1234");
    field.SetFocus();
    edit.setSelection(4, -2);  // "23", selected backwards: the caret before them
    DragOverStart(edit, "678", Drag::PassesOver);
    EXPECT_EQ(field.Text(), ".1234");
    EXPECT_EQ(edit.selectedText(), "23");
    EXPECT_EQ(edit.cursorPosition(), 2);
    EXPECT_EQ(beeps(), 0);
}

// An input method may commit text in place of characters beside the caret;
// refused, it deletes none of them.
TEST_F(TextFieldTest, ARefusedInputMethodCommitReplacesNothing)
{
    TextField& field = MakeField({{"LimitText", 5}});
    QLineEdit& edit = LineEditOf(field);
    field.SetText("0.25");
    field.SetFocus();
    edit.setCursorPosition(4);
    QInputMethodEvent commit;
    commit.setCommitString("x", -1, 1);
    QApplication::sendEvent(&edit, &commit);
    EXPECT_EQ(field.Text(), "0.25");
    EXPECT_EQ(edit.cursorPosition(), 4);
    EXPECT_EQ(beeps(), 1);

    commit.setCommitString("3", -1, 1);
    QApplication::sendEvent(&edit, &commit);
    EXPECT_EQ(field.Text(), "0.23") << "one taken replaces the character before the caret";
}

TEST_F(TextFieldTest, APasteIsUndoneWhole)
{
    TextField& field = MakeField({{"LimitText", 5}});
    driver::Paste(field, "0.25");
    ASSERT_EQ(field.Text(), "0.25");
    LineEditOf(field).undo();
    EXPECT_EQ(field.Text(), "");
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
