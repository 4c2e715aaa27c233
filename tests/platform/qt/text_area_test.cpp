/*
 * Tests the text area control through its Qt text edit: how carriage returns become document
 * blocks and come back, how a one-line area refuses line breaks and scroll bars, read-only typing,
 * undo, and the layout of a row at a given width. A second fixture points the spelling seam at the
 * test dictionaries before each test. It also opens the edit's context menu by hand, records the
 * item texts, and later triggers one of them by name. Most tests call ShowWindow before driving
 * keys, because the spelling tests expect checking, and even the dictionary load, to wait until an
 * area is shown.
 */
#include "platform/text_area.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextEdit>
#include <filesystem>
#include <string>
#include <vector>

#include "control_window_fixture.h"
#include "platform/seams.h"
#include "support/qstring_printer.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

namespace driver = test_driver;

class TextAreaTest : public ControlWindowFixture {
protected:
    // Casts the area's widget to QTextEdit, so a TextArea is taken to be backed by one. This
    // reaches the document, cursor and policies that TextArea itself does not expose.
    QTextEdit& EditOf(const TextArea& area) { return static_cast<QTextEdit&>(WidgetOf(area)); }
};

TEST_F(TextAreaTest, LinesSeparatedByCarriageReturnsShowAsLines)
{
    // Two carriage returns in a row leave an empty block between them, which makes three blocks.
    // Text() still returns the carriage returns unchanged.
    TextArea& area = Create<TextArea>("Area", {{"Multiline", true}, {"Text", std::string("Noverra\r\rline 3")}});
    EXPECT_EQ(EditOf(area).toPlainText(), "Noverra\n\nline 3");
    EXPECT_EQ(EditOf(area).document()->blockCount(), 3);
    EXPECT_EQ(area.Text(), "Noverra\r\rline 3");

    // A CR LF pair counts as one break, so the edit shows a single newline rather than two.
    area.SetText("a\r\nb");
    EXPECT_EQ(EditOf(area).toPlainText(), "a\nb");
}

TEST_F(TextAreaTest, TheUsersTypingComesBackWithCarriageReturns)
{
    TextArea& area = Create<TextArea>("Area", {{"Multiline", true}, {"Text", std::string("ab")}});
    ShowWindow();
    EditOf(area).moveCursor(QTextCursor::End);
    // Return makes a new paragraph in the edit, which Text() reports as one carriage return,
    // giving ab\rc.
    driver::PressKey(area, driver::Key::Return);
    driver::TypeText(area, "c");
    EXPECT_EQ(area.Text(), "ab\rc");
}

TEST_F(TextAreaTest, AOneLineAreaTakesNoLineBreakAndShowsNoScrollBars)
{
    // The record asks for a vertical scroll bar, but a one-line area overrides it. The checks
    // below expect the bar always off and no wrapping.
    TextArea& area = Create<TextArea>("Line", {{"Multiline", false}, {"ScrollbarVertical", true},
                                               {"Text", std::string("(c) 2026")}, {"Alignment", 2}});
    ShowWindow();
    EditOf(area).moveCursor(QTextCursor::End);
    // Return is swallowed, so the text stays exactly as set.
    driver::PressKey(area, driver::Key::Return);
    EXPECT_EQ(area.Text(), "(c) 2026");
    EXPECT_EQ(EditOf(area).verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(EditOf(area).lineWrapMode(), QTextEdit::NoWrap);

    // Setting new text must keep the record's alignment. The test expects Alignment 2 to show as
    // horizontal centring in the document's default text option.
    area.SetText("(c) 2027");
    EXPECT_EQ(EditOf(area).document()->defaultTextOption().alignment(), Qt::AlignHCenter);
}

// The help window's area: a row of 91 asterisks in 12 points must not spill a
// lone asterisk onto a second line.
TEST_F(TextAreaTest, AFullWidthRowStaysOneLineInAnAreaOfTheHelpWindowsWidth)
{
    TextArea& area = Create<TextArea>("Area", {});
    // The size is set before the record arrives, so the 91 asterisks are laid out at 12 points in
    // the 551-wide area.
    area.SetTextSize(12.0f);
    SetProperties(area, resources::EncodeRecord({{"Left", -1}, {"Top", -1}, {"Width", 551}, {"Height", 480},
                                                 {"Multiline", true}, {"ScrollbarVertical", true},
                                                 {"Text", std::string(91, '*')}}));
    ShowWindow();
    // The first block holds the whole row. Its layout is only filled in once showing has laid it
    // out, hence the ASSERT before lineCount.
    const QTextBlock row = EditOf(area).document()->firstBlock();
    ASSERT_NE(row.layout(), nullptr);
    EXPECT_EQ(row.layout()->lineCount(), 1);
}

TEST_F(TextAreaTest, ReadOnlyAndEditableAsDesigned)
{
    TextArea& editable = Create<TextArea>("Editable", {{"ReadOnly", false}, {"Text", std::string("x")}});
    TextArea& fixed = Create<TextArea>("Fixed", {{"ReadOnly", true}, {"Text", std::string("x")}});
    ShowWindow();
    // Both areas get the caret at the end and the same key; only the editable one takes it.
    EditOf(editable).moveCursor(QTextCursor::End);
    driver::TypeText(editable, "y");
    EditOf(fixed).moveCursor(QTextCursor::End);
    driver::TypeText(fixed, "y");
    EXPECT_EQ(editable.Text(), "xy");
    EXPECT_EQ(fixed.Text(), "x");
}

// How an area lays out its text is no step of the user's: a fresh area has
// nothing to undo, and undoing the user's typing leaves the layout alone.
TEST_F(TextAreaTest, UndoTakesBackOnlyTheUsersEdits)
{
    // Each mode is run separately because a one-line area lays its text out differently, and
    // neither may leave layout steps on the undo stack.
    for (const bool multiline : {true, false}) {
        SCOPED_TRACE(multiline ? "many lines" : "one line");
        TextArea& area = Create<TextArea>(multiline ? "Lines" : "Line",
                                          {{"Multiline", multiline}, {"Text", std::string("ab")}});
        ShowWindow();
        // The margin is captured after showing, so any layout change that undo re-applied would
        // show up as a different margin.
        const qreal margin = EditOf(area).document()->documentMargin();
        // Creating the area and showing it must leave the undo stack empty.
        EXPECT_FALSE(EditOf(area).document()->isUndoAvailable());

        EditOf(area).moveCursor(QTextCursor::End);
        driver::TypeText(area, "c");
        // One undo takes back the typed c. An empty stack afterwards proves that layout pushed no
        // step of its own.
        EditOf(area).undo();
        EXPECT_EQ(area.Text(), "ab");
        EXPECT_FALSE(EditOf(area).document()->isUndoAvailable());
        EXPECT_EQ(EditOf(area).document()->documentMargin(), margin);
    }
}

// Spelling against the tests' tiny English dictionary.
class TextAreaSpellingTest : public TextAreaTest {
protected:
    using Words = std::vector<std::string>;

    void SetUp() override
    {
        TextAreaTest::SetUp();
        // This runs after the base set-up and before any area is made, so every area created in a
        // test sees the same dictionary setting.
        seams::SetSpellingDictionaries(NOVERRA_TEST_DICTIONARIES, "C.UTF-8");
    }

    TextArea& MakeArea(const std::string& text, bool check = true)
    {
        // The fixed size keeps character positions stable for the context-menu points. Checking is
        // on unless a test passes false.
        return Create<TextArea>("Area", {{"Multiline", true}, {"AutomaticallyCheckSpelling", check},
                                         {"Width", 400}, {"Height", 200}, {"Text", text}});
    }

    // Right-clicks the character at `position` and gives the menu's item
    // texts, a separator as "-"; the menu stays open for `choose`.
    Words ContextMenu(TextArea& area, int position)
    {
        QTextEdit& edit = EditOf(area);
        QTextCursor at(edit.document());
        at.setPosition(position);
        // For position 6 in "the quikc fox", the cursor sits between q and u, so 2 pixels to the
        // right lands on the u inside the misspelt word.
        const QPoint point = edit.cursorRect(at).center() + QPoint(2, 0);  // on the character after the cursor
        QContextMenuEvent open(QContextMenuEvent::Mouse, point, edit.viewport()->mapToGlobal(point));
        QApplication::sendEvent(edit.viewport(), &open);
        // The menu is looked for as a child of the edit. If none opened, an empty list is returned
        // and menu_ stays null.
        menu_ = edit.findChild<QMenu*>();
        Words items;
        if (!menu_) return items;
        for (const QAction* action : menu_->actions()) items.push_back(action->isSeparator() ? "-" : FromQString(action->text()));
        return items;
    }

    void Choose(const std::string& item)
    {
        ASSERT_NE(menu_, nullptr);
        for (QAction* action : menu_->actions()) {
            // Every action whose text matches is triggered, so two items with the same text would
            // both fire.
            if (FromQString(action->text()) == item) action->trigger();
        }
        // Closing the menu and then processing events lets the replacement and any rechecking
        // finish before the assertions.
        menu_->close();
        driver::ProcessEvents();
    }

private:
    // ContextMenu sets this and Choose reads it, so Choose must follow a ContextMenu call in the
    // same test.
    QMenu* menu_ = nullptr;
};

TEST_F(TextAreaSpellingTest, MisspeltWordsAreUnderlinedOnceShown)
{
    // The straight and curly apostrophe forms and the digit-led 2nd are expected to pass. Only the
    // two misspellings get underlined.
    TextArea& area = MakeArea("The quikc brown fox\r\rA liklihood of the user's and the user\u2019s 2nd odds");
    EXPECT_EQ(driver::UnderlinedWords(area), Words{}) << "hidden: nothing is checked yet";

    ShowWindow();

    EXPECT_EQ(driver::UnderlinedWords(area), (Words{"quikc", "liklihood"}));
    EXPECT_EQ(area.Text(), "The quikc brown fox\r\rA liklihood of the user's and the user\u2019s 2nd odds")
        << "underlining changes no text";
}

TEST_F(TextAreaSpellingTest, TheUnderlineFollowsTheUsersTyping)
{
    TextArea& area = MakeArea("the fox");
    ShowWindow();
    EditOf(area).moveCursor(QTextCursor::End);

    driver::TypeText(area, " is quikc");
    EXPECT_EQ(driver::UnderlinedWords(area), Words{"quikc"});

    // Two backspaces remove kc, then typing ck makes quick, and the underline goes.
    driver::PressKey(area, driver::Key::Backspace);
    driver::PressKey(area, driver::Key::Backspace);
    driver::TypeText(area, "ck");
    EXPECT_EQ(driver::UnderlinedWords(area), Words{});
    EXPECT_EQ(area.Text(), "the fox is quick");
}

TEST_F(TextAreaSpellingTest, TheContextMenuOffersSuggestionsForTheMisspeltWordUnderThePointer)
{
    TextArea& area = MakeArea("the quikc fox");
    ShowWindow();

    const Words items = ContextMenu(area, 6);
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(items[0], "quick");
    const auto separator = std::ranges::find(items, "-");
    ASSERT_NE(separator, items.end());
    ASSERT_NE(separator + 1, items.end());
    // Suggestions come first, then a separator, then the standard Edit items starting with Undo.
    EXPECT_TRUE(separator[1].starts_with("&Undo")) << "the Edit items follow the suggestions";

    Choose("quick");
    EXPECT_EQ(area.Text(), "the quick fox");
    EXPECT_EQ(driver::UnderlinedWords(area), Words{});
    // A single undo restores the misspelling, so the replacement counts as one undo step.
    EditOf(area).undo();
    EXPECT_EQ(area.Text(), "the quikc fox") << "the replacement is undone whole";
}

TEST_F(TextAreaSpellingTest, NoSuggestionsForAWordSpeltRightOrAnAreaThatCannotChange)
{
    TextArea& area = MakeArea("the quikc fox");
    TextArea& fixed = Create<TextArea>("Fixed", {{"Multiline", true}, {"AutomaticallyCheckSpelling", true},
                                                 {"ReadOnly", true}, {"Top", 250}, {"Text", std::string("quikc")}});
    ShowWindow();

    // Position 11 is inside fox, which is spelt right, so the menu opens straight on the Edit
    // items.
    EXPECT_TRUE(ContextMenu(area, 11).front().starts_with("&Undo")) << "fox";
    // The read-only area is still underlined below, yet it offers no suggestions.
    EXPECT_TRUE(ContextMenu(fixed, 1).front().starts_with("&Undo"));
    EXPECT_EQ(driver::UnderlinedWords(fixed), Words{"quikc"});
}

TEST_F(TextAreaSpellingTest, AnAreaWhoseDesignSaysNoIsNeverChecked)
{
    TextArea& area = MakeArea("the quikc fox", false);
    ShowWindow();
    // No caret was placed, so the typing goes in at the start of the text.
    driver::TypeText(area, "liklihood ");
    EXPECT_EQ(driver::UnderlinedWords(area), Words{});
    // Position 16 now falls inside quikc, because liklihood and a blank went in before it.
    EXPECT_TRUE(ContextMenu(area, 16).front().starts_with("&Undo"));

    TextArea& checked = Create<TextArea>("Checked", {{"AutomaticallyCheckSpelling", true},
                                                     {"Text", std::string("quikc")}});
    // The window is already shown, so processing events is enough for the new area to be checked.
    driver::ProcessEvents();
    ASSERT_EQ(driver::UnderlinedWords(checked), Words{"quikc"});
    // Turning the key off after creation must also clear the underlines already drawn.
    SetProperties(checked, resources::EncodeRecord({{"AutomaticallyCheckSpelling", false}}));
    EXPECT_EQ(driver::UnderlinedWords(checked), Words{}) << "the underlines go with the key";
}

TEST_F(TextAreaSpellingTest, WithNoDictionaryInstalledTheTextShowsPlain)
{
    const testsupport::TemporaryFolder empty;
    // The empty folder gives the checker no dictionary files to load.
    seams::SetSpellingDictionaries(empty.Path().string(), "en_US.UTF-8");
    TextArea& area = MakeArea("the quikc fox");
    ShowWindow();
    driver::TypeText(area, "liklihood ");

    EXPECT_EQ(area.Text(), "liklihood the quikc fox");
    EXPECT_EQ(driver::UnderlinedWords(area), Words{});
    EXPECT_TRUE(ContextMenu(area, 16).front().starts_with("&Undo"));
}

// Starting the calculator must not wait for a dictionary that nothing shows.
TEST_F(TextAreaSpellingTest, TheDictionaryIsLoadedOnlyWhenACheckedAreaIsShown)
{
    const testsupport::TemporaryFolder folder;
    // Both files are copied into a folder the test can change, leaving the shared dictionaries
    // untouched.
    for (const char* file : {"en_US.aff", "en_US.dic"})
        std::filesystem::copy_file(std::filesystem::path(NOVERRA_TEST_DICTIONARIES) / file, folder.Path() / file);
    seams::SetSpellingDictionaries(folder.Path().string(), "en_US.UTF-8");
    TextArea& area = MakeArea("the quikc fox");
    // Events are processed while the area is hidden, which gives an eager load its chance to
    // happen.
    driver::ProcessEvents();

    // With the .dic file gone, a load at show time finds nothing. An underline could therefore
    // only appear if the dictionary had been loaded earlier.
    std::filesystem::remove(folder.Path() / "en_US.dic");
    ShowWindow();

    EXPECT_EQ(driver::UnderlinedWords(area), Words{}) << "the dictionary was loaded before the area was shown";
}

}  // namespace
}  // namespace platform
