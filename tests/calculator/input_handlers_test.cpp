// The input fields and "Calculate", driven through the real widgets.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "calculator/calculation.h"
#include "calculator_fixture.h"
#include "platform/seams.h"

namespace {

namespace driver = platform::test_driver;
using driver::Key;

using InputHandlersTest = CalculatorFixture;

// A result on show, so that a test sees whether a key removed it.
constexpr const char* kShownResult = ".6667";

// One key press applied to a field that holds "12" with its caret at the end. The entry gives the
// text expected afterwards and how many beeps the press should cause.
struct KeyCase {
    const char* name;
    std::function<void(platform::TextField&)> press;
    const char* text;  // the field's text afterwards, from "12"
    int beeps;
};

// Modifier keys pressed alone change nothing and stay silent, unlike every other refused key.
// Backspace removes the "2" because typing left the caret at the end.
const KeyCase kKeys[] = {
    {"digit", [](auto& f) { driver::TypeText(f, "5"); }, "125", 0},
    {"point", [](auto& f) { driver::TypeText(f, "."); }, "12.", 0},
    {"backspace", [](auto& f) { driver::PressKey(f, Key::Backspace); }, "1", 0},
    {"minus", [](auto& f) { driver::TypeText(f, "-"); }, "12", 1},
    {"plus", [](auto& f) { driver::TypeText(f, "+"); }, "12", 1},
    {"e", [](auto& f) { driver::TypeText(f, "e"); }, "12", 1},
    {"E", [](auto& f) { driver::TypeText(f, "E"); }, "12", 1},
    {"blank", [](auto& f) { driver::PressKey(f, Key::Space); }, "12", 1},
    {"letter", [](auto& f) { driver::TypeText(f, "q"); }, "12", 1},
    {"comma", [](auto& f) { driver::TypeText(f, ","); }, "12", 1},
    {"return", [](auto& f) { driver::PressKey(f, Key::Return); }, "12", 1},
    {"enter", [](auto& f) { driver::PressKey(f, Key::Enter); }, "12", 1},
    {"escape", [](auto& f) { driver::PressKey(f, Key::Escape); }, "12", 1},
    {"left arrow", [](auto& f) { driver::PressKey(f, Key::Left); }, "12", 1},
    {"right arrow", [](auto& f) { driver::PressKey(f, Key::Right); }, "12", 1},
    {"up arrow", [](auto& f) { driver::PressKey(f, Key::Up); }, "12", 1},
    {"down arrow", [](auto& f) { driver::PressKey(f, Key::Down); }, "12", 1},
    {"forward delete", [](auto& f) { driver::PressKey(f, Key::ForwardDelete); }, "12", 1},
    {"shift alone", [](auto& f) { driver::PressKey(f, Key::Shift); }, "12", 0},
    {"control alone", [](auto& f) { driver::PressKey(f, Key::Control); }, "12", 0},
    {"alt alone", [](auto& f) { driver::PressKey(f, Key::Alt); }, "12", 0},
};

// Both inputs filter alike; a key they take is an edit and removes the
// result, a key they refuse beeps once and leaves text and result alone.
TEST_F(InputHandlersTest, EachInputTakesDigitsPointAndBackspaceAndRefusesEveryOtherKeyWithOneBeep)
{
    // Each round empties the field and types "12" again, so the caret sits at the end. It also
    // puts a result back on show, so no round depends on the one before it.
    for (platform::TextField* field : {&Pre(), &Like()}) {
        for (const KeyCase& c : kKeys) {
            const std::string where = field->Name() + ", " + c.name;
            field->SetText("");
            driver::TypeText(*field, "12");
            // SetText writes to the result field directly, since that field takes no typing.
            Post().SetText(kShownResult);
            const int beepsBefore = beeps();

            c.press(*field);

            EXPECT_EQ(field->Text(), c.text) << where;
            EXPECT_EQ(beeps() - beepsBefore, c.beeps) << where;
            // A text other than "12" means the key edited the field, and then the result must be
            // gone. A refused key must leave the result standing.
            EXPECT_EQ(Post().Text(), field->Text() == "12" ? kShownResult : "") << where;
        }
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(InputHandlersTest, TabPassesTheFilterAndMovesTheFocusInTabOrderWithoutEditing)
{
    Enter(".5", "2");
    Post().SetText(kShownResult);
    Pre().SetFocus();

    // Starting from the pretest, four presses go Like, Post, Pre, Like. The fourth press shows
    // that the cycle wraps around to the start.
    const std::vector<std::string> expected = {"LikeFld", "PostFld", "PreFld", "LikeFld"};
    std::vector<std::string> visited;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Tab is sent to whatever holds the focus rather than to a chosen field, so each press
        // starts from where the last one moved the focus.
        driver::PressKeyIn(Calculator(), Key::Tab);
        visited.push_back(FocusName());
    }
    EXPECT_EQ(visited, expected) << "the buttons, the banner and the labels take no focus";
    EXPECT_EQ(Pre().Text(), ".5");
    EXPECT_EQ(Like().Text(), "2");
    EXPECT_EQ(Post().Text(), kShownResult);
    EXPECT_EQ(beeps(), 0);
}

TEST_F(InputHandlersTest, TheFilterLooksAtKeysNotAtTheText)
{
    // Every key here is a digit or the point, so the filter takes all of them even though the
    // texts are not numbers. Calculate is what rejects such text later.
    driver::TypeText(Pre(), ".5.");
    driver::TypeText(Like(), "..");
    EXPECT_EQ(Pre().Text(), ".5.");
    EXPECT_EQ(Like().Text(), "..");
    EXPECT_EQ(beeps(), 0);
}

// Else a sixth character would vanish unheard: "0.0725" would quietly be
// taken as "0.072".
TEST_F(InputHandlersTest, EachInputTakesAtMostFiveCharactersAndAFullFieldRefusesEachKeyWithOneBeep)
{
    // "0.123456" has eight characters, so five go in and the three extra digits beep. "1234567"
    // then adds two beeps more, which makes five in all.
    driver::TypeText(Pre(), "0.123456");
    driver::TypeText(Like(), "1234567");
    EXPECT_EQ(Pre().Text(), "0.123");
    EXPECT_EQ(Like().Text(), "12345");
    EXPECT_EQ(beeps(), 5) << "3 digits too many, then 2";

    driver::TypeText(Like(), "x");
    EXPECT_EQ(beeps(), 6) << "a refused key beeps once, full field or not";
    // With one character removed, the field has room for a fifth character again and takes "9".
    driver::PressKey(Like(), Key::Backspace);
    driver::TypeText(Like(), "9");
    EXPECT_EQ(Like().Text(), "12349");
}

// A paste goes in whole or not at all: keeping what the filter lets in would
// turn it into a number the user never wrote ("2,5" into 25). A refused
// paste beeps once.
TEST_F(InputHandlersTest, APasteGoesInWholeTrimmedOrNotAtAll)
{
    const struct {
        std::string clipboard;
        const char* before;
        const char* text;
        int beeps;
    } cases[] = {
        {"2,5", "", "", 1},
        {"1e-3", "", "", 1},
        {"1/2", "", "", 1},
        {"-2", "", "", 1},
        {"0.5\n", "", "0.5", 0},
        {"\t0.25\r\n", "", "0.25", 0},
        {".123456", "", "", 1},
        {"999", ".12", ".12", 1},  // six characters with what is there
        {"99", ".12", ".1299", 0},
        {std::string(10240, 'x'), "3", "3", 1},
    };
    // Whitespace around a paste is trimmed, so "\t0.25\r\n" becomes "0.25". ".123456" has seven
    // characters and is refused. Pasting "999" after ".12" would make six characters, while "99"
    // makes exactly five. The 10240-character paste is refused whole with a single beep.
    for (platform::TextField* field : {&Pre(), &Like()}) {
        for (const auto& c : cases) {
            field->SetText("");
            driver::TypeText(*field, c.before);
            const int beepsBefore = beeps();
            driver::Paste(*field, c.clipboard);
            // Only the first 12 characters of the clipboard go into the failure text, which keeps
            // the long case readable.
            const std::string where = field->Name() + ", " + c.clipboard.substr(0, 12);
            EXPECT_EQ(field->Text(), c.text) << where;
            EXPECT_EQ(beeps() - beepsBefore, c.beeps) << where;
        }
    }
}

// The user meant a ratio of 2.5; 25 would give .9146 as if it were right.
TEST_F(InputHandlersTest, ARatioPastedWithACommaIsRefusedAndCalculateAsksForIt)
{
    // The pasted comma is refused, so the ratio stays empty and Calculate asks for it. Then with
    // 2.5: odds 3/7 times 2.5 is 15/14, and 15/29 shows as ".5172".
    driver::TypeText(Pre(), ".3");
    Like().SetFocus();
    driver::Paste(Like(), "2,5");
    EXPECT_EQ(beeps(), 1);
    PressCalculate();
    EXPECT_EQ(messages(), std::vector<std::string>{WithLineEnding(calculator::kEnterLikelihoodRatio)});
    EXPECT_EQ(Post().Text(), "");

    driver::Paste(Like(), "2.5");
    PressCalculate();
    EXPECT_EQ(Post().Text(), ".5172");
}

TEST_F(InputHandlersTest, EditPasteFromTheMenuTakesTheClipboardAsCtrlVDoes)
{
    // Pasting "7/8" into the ratio field is refused there too, but it leaves "7/8" on the
    // clipboard for the menu command to use.
    driver::Paste(Like(), "7/8");  // puts "7/8" on the clipboard
    Pre().SetFocus();
    const int beepsBefore = beeps();
    ASSERT_TRUE(driver::ChooseMenuItem(Calculator(), "EditPaste"));
    EXPECT_EQ(Pre().Text(), "");
    EXPECT_EQ(beeps() - beepsBefore, 1);

    // " 0.78\n" goes into the ratio field, trimmed, and stays on the clipboard. Edit > Paste then
    // brings the same trimmed text into the focused pretest.
    driver::Paste(Like(), " 0.78\n");
    Pre().SetFocus();
    ASSERT_TRUE(driver::ChooseMenuItem(Calculator(), "EditPaste"));
    EXPECT_EQ(Pre().Text(), "0.78");
}

TEST_F(InputHandlersTest, AnyEditOfAnInputEmptiesTheResult)
{
    const struct {
        const char* name;
        std::function<void()> edit;
    } edits[] = {
        {"typing into the pretest", [] { driver::TypeText(Pre(), "1"); }},
        {"typing into the ratio", [] { driver::TypeText(Like(), "1"); }},
        {"deleting the ratio's last character", [] { driver::PressKey(Like(), Key::Backspace); }},
        {"pasting", [] { driver::Paste(Pre(), "3"); }},
        {"cutting", [] {
             Like().SetFocus();
             // Ctrl+A selects the ratio's "2" and Ctrl+X cuts it, both as menu shortcuts. The text
             // changes without any key passing through the filter.
             driver::PressShortcut(Calculator(), "Ctrl+A");
             driver::PressShortcut(Calculator(), "Ctrl+X");
         }},
    };
    for (const auto& e : edits) {
        // Both inputs are emptied first, because the previous edit left text behind that Enter
        // would add to.
        Pre().SetText("");
        Like().SetText("");
        Enter(".5", "2");
        PressCalculate();
        ASSERT_EQ(Post().Text(), ".6667") << e.name;
        e.edit();
        EXPECT_EQ(Post().Text(), "") << e.name;
    }
}

TEST_F(InputHandlersTest, MissingMalformedOrOutOfRangeInputIsReportedAndTheResultStays)
{
    const struct {
        const char* pretest;
        const char* likelihoodRatio;
        std::string message;
        const char* focus;
    } cases[] = {
        {"", "", WithLineEnding("Please enter the pretest probability."), "PreFld"},
        {"", "2", WithLineEnding("Please enter the pretest probability."), "PreFld"},
        {".5", "", WithLineEnding("Please enter the Likelihood Ratio."), "LikeFld"},
        {"0", "2", "Pretest probability must range from .00001 to .99999", "PreFld"},
        {"1", "2", "Pretest probability must range from .00001 to .99999", "PreFld"},
        {"1.5", "2", "Pretest probability must range from .00001 to .99999", "PreFld"},
        {".", "2", "Pretest probability must range from .00001 to .99999", "PreFld"},
        {".0000", "2", "Pretest probability must range from .00001 to .99999", "PreFld"},
        {"0", "", WithLineEnding("Please enter the Likelihood Ratio."), "LikeFld"},
        // Read in part, these would give the result for a number never typed.
        {"..", "2", "Pretest probability must range from .00001 to .99999", "PreFld"},
        {".5.", "2", "Pretest probability must range from .00001 to .99999", "PreFld"},
        {".3.25", "2", "Pretest probability must range from .00001 to .99999", "PreFld"},
        {".3", "2..5", "Likelihood Ratio must be a number, such as 2.5", "LikeFld"},
        {".3", "2.5.1", "Likelihood Ratio must be a number, such as 2.5", "LikeFld"},
        {".3", ".", "Likelihood Ratio must be a number, such as 2.5", "LikeFld"},
        // The checks in their order: empty inputs, then the pretest, then the ratio.
        {"..", "", WithLineEnding("Please enter the Likelihood Ratio."), "LikeFld"},
        {"1.5", "2..5", "Pretest probability must range from .00001 to .99999", "PreFld"},
        {"1.2.3", ".", "Pretest probability must range from .00001 to .99999", "PreFld"},
    };
    // Missing inputs get messages ending in a line break, while the malformed and out-of-range
    // ones do not. "0" with an empty ratio asks for the ratio, because the empty check comes
    // before the range check.
    for (const auto& c : cases) {
        const std::string where = std::string("\"") + c.pretest + "\" and \"" + c.likelihoodRatio + "\"";
        Pre().SetText("");
        Like().SetText("");
        Enter(c.pretest, c.likelihoodRatio);
        // Moving the focus to the result field means the final focus can only come from how the
        // message is handled.
        Post().SetText(kShownResult);  // what stands there, whatever it is
        Post().SetFocus();
        const std::size_t shownBefore = messages().size();

        PressCalculate();

        // Each press must show exactly one message.
        ASSERT_EQ(messages().size(), shownBefore + 1) << where;
        EXPECT_EQ(messages().back(), c.message) << where;
        EXPECT_EQ(FocusName(), c.focus) << where;
        EXPECT_EQ(Post().Text(), kShownResult) << where;
    }
    EXPECT_EQ(beeps(), 0);
}

// The box shows over the pretest field; the field concerned gets the focus
// once the user has dismissed it.
TEST_F(InputHandlersTest, TheFocusGoesToTheFieldConcernedAfterTheMessageBox)
{
    std::string focusWhileShown;
    // The message box is replaced by a presenter that records the focus while the box is up, then
    // moves the focus elsewhere as a click would. The final check shows that the focus is set
    // after the box returns.
    platform::seams::SetMessagePresenter([&](const std::string&) {
        focusWhileShown = FocusName();
        Post().SetFocus();  // the user clicks there before dismissing the box
    });
    Enter(".5", "");
    Post().SetFocus();
    PressCalculate();
    EXPECT_EQ(focusWhileShown, "PreFld");
    EXPECT_EQ(FocusName(), "LikeFld");
}

TEST_F(InputHandlersTest, CalculateShowsThePosttestProbabilityAndFocusesThePretest)
{
    // Worked example: .1 with 10 gives odds 1/9 times 10, which is 10/9, and so 10/19, shown as
    // ".5263". ".9999" with 99999 rounds to "1.0000", six characters. Leading zeros, as in "00.5"
    // and "002", and a trailing point, as in "5.", are all read as numbers.
    const struct {
        const char* pretest;
        const char* likelihoodRatio;
        const char* shown;
    } cases[] = {
        {".5", "2", ".6667"},       {".25", "3", ".5000"},  {".5", "1", ".5000"},
        {".1", "10", ".5263"},      {".3", "0", ".0000"},   {".9999", "0", ".0000"},
        {".9999", "99999", "1.0000"}, {".0001", "1", ".0001"}, {"00.5", "2", ".6667"},
        {".5", "5.", ".8333"},      {"0.5", "002", ".6667"},
    };
    for (const auto& c : cases) {
        const std::string where = std::string("\"") + c.pretest + "\" and \"" + c.likelihoodRatio + "\"";
        Pre().SetText("");
        Like().SetText("");
        Enter(c.pretest, c.likelihoodRatio);
        // Typing the ratio leaves the focus in LikeFld, so the later check that Calculate moves it
        // to PreFld means something.
        ASSERT_EQ(FocusName(), "LikeFld");

        PressCalculate();

        EXPECT_EQ(Post().Text(), c.shown) << where << ": the result field's limit bounds typing only";
        EXPECT_EQ(FocusName(), "PreFld") << where;
        EXPECT_EQ(Pre().Text(), c.pretest) << where;
        EXPECT_EQ(Like().Text(), c.likelihoodRatio) << where;
    }
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(beeps(), 0);
}

// The field that gets the focus has its text selected, so that a new value
// typed straight away replaces the old one instead of joining it.
TEST_F(InputHandlersTest, ANewValueTypedRightAfterCalculateReplacesTheOldOne)
{
    // .3 with 4.5 gives odds 3/7 times 4.5, about 1.9286, which shows as ".6585". The ".25" typed
    // next must replace the selected ".3", not give ".3.25".
    Enter(".3", "4.5");
    PressCalculate();
    ASSERT_EQ(Post().Text(), ".6585");

    driver::TypeText(Pre(), ".25");
    PressCalculate();

    EXPECT_EQ(Pre().Text(), ".25");
    EXPECT_EQ(Post().Text(), ".6000");
    EXPECT_TRUE(messages().empty());
}

TEST_F(InputHandlersTest, ANewValueTypedRightAfterAMessageReplacesTheOldOne)
{
    const struct {
        const char* pretest;
        const char* likelihoodRatio;
        const char* focus;  // where the message sends the user
        const char* typed;
    } cases[] = {
        {"", "2", "PreFld", ".5"},
        {".5", "", "LikeFld", "2"},
        {"1.5", "2", "PreFld", ".5"},
        {"0", "2", "PreFld", ".5"},
    };
    // In each case the message sends the focus to one field, and the typed value lands there with
    // the old text selected. For example, ".5" replaces "1.5" instead of making "1.5.5".
    for (const auto& c : cases) {
        const std::string where = std::string("\"") + c.pretest + "\" and \"" + c.likelihoodRatio + "\"";
        Pre().SetText("");
        Like().SetText("");
        Enter(c.pretest, c.likelihoodRatio);
        PressCalculate();
        ASSERT_EQ(FocusName(), c.focus) << where;

        driver::TypeTextIn(Calculator(), c.typed);
        PressCalculate();

        EXPECT_EQ(Pre().Text(), ".5") << where;
        EXPECT_EQ(Like().Text(), "2") << where;
        EXPECT_EQ(Post().Text(), ".6667") << where;
    }
}

TEST_F(InputHandlersTest, CalculatingTwiceShowsTheSameResult)
{
    Enter(".1", "10");
    PressCalculate();
    // The second press reads the same inputs. Calculating again changes neither the result nor the
    // focus.
    PressCalculate();
    EXPECT_EQ(Post().Text(), ".5263");
    EXPECT_EQ(FocusName(), "PreFld");
}

TEST_F(InputHandlersTest, TheResultFieldTakesNoTypingAndDoesNotBeep)
{
    Enter(".5", "2");
    PressCalculate();
    // Typing, both kinds of delete, Return and paste all leave the result text as it is and make
    // no beep, unlike in the inputs.
    driver::TypeText(Post(), "5x-");
    driver::PressKey(Post(), Key::Backspace);
    driver::PressKey(Post(), Key::ForwardDelete);
    driver::PressKey(Post(), Key::Return);
    driver::Paste(Post(), "12");
    EXPECT_EQ(Post().Text(), ".6667");
    EXPECT_EQ(beeps(), 0);
}

TEST_F(InputHandlersTest, CtrlCombinationsAreMenuShortcutsAndNeverReachTheFilter)
{
    Enter(".25", "3");
    Pre().SetFocus();
    // Ctrl+A and Ctrl+C act as menu shortcuts. The clipboard receives ".25" and nothing beeps,
    // although the filter refuses other keys with a beep.
    driver::PressShortcut(Calculator(), "Ctrl+A");
    driver::PressShortcut(Calculator(), "Ctrl+C");
    EXPECT_EQ(driver::ClipboardText(), ".25");
    EXPECT_EQ(Pre().Text(), ".25");
    EXPECT_EQ(beeps(), 0);
    EXPECT_TRUE(quitCodes().empty());

    // Ctrl+Q records the quit code 0 just as File > Quit does.
    driver::PressShortcut(Calculator(), "Ctrl+Q");
    EXPECT_EQ(quitCodes(), std::vector<int32_t>{0});
    EXPECT_EQ(beeps(), 0);
}

}  // namespace
