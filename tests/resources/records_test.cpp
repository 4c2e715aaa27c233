/*
 * Checks each designed window and control record byte string. It covers the record's length and
 * entry count, the values shared by all records of its kind and those in which they differ, and
 * whether records of a kind list the same keys in the same order. It also checks a few exact byte
 * runs. Kind-wide tables are checked by decoding the record into key/value entries. Other tests
 * apply the record through platform::SetProperties to a DesignTarget and read the resulting
 * ControlDesign. kRecords drives both the parameterized suite and the lookup in CaseNamed.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/internal/design.h"
#include "platform/record.h"
#include "resources/about_records.h"
#include "resources/calculator_records.h"
#include "resources/help_records.h"
#include "resources/help_text.h"
#include "resources/record_table.h"
#include "resources/window_records.h"
#include "support/record_value_printer.h"

namespace resources {
namespace {

using namespace std::string_literals;
using platform::RecordValue;
using platform::TargetKind;
namespace calculator = records::ControlWnd;
namespace about = records::AboutWnd;

// One record under test. name serves as the generated test name and as the key by which
// kDifferingValues rows find their case.
struct RecordCase {
    const char* name;
    // Returns the record's bytes; it is called again at each use.
    const std::string& (*record)();
    TargetKind kind;
    const char* control;  // its Name entry; none for a window
    std::size_t bytes;    // 0 where no length is designed
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const RecordCase& recordCase, std::ostream* out) { *out << recordCase.name; }

// Case names must use only letters, digits and underscores, because they become test names. They
// must also be unique, because CaseNamed returns the first match.
const RecordCase kRecords[] = {
    {"window_ControlWnd", records::window::ControlWnd, TargetKind::Window, nullptr, 274},
    {"window_InvisibleWnd", records::window::InvisibleWnd, TargetKind::Window, nullptr, 275},
    {"window_helpWnd", records::window::helpWnd, TargetKind::Window, nullptr, 271},
    {"window_AboutWnd", records::window::AboutWnd, TargetKind::Window, nullptr, 267},
    {"ControlWnd_RoundRectangle1", calculator::RoundRectangle1, TargetKind::RoundRectangle, "RoundRectangle1", 282},
    {"ControlWnd_PostFld", calculator::PostFld, TargetKind::TextField, "PostFld", 476},
    {"ControlWnd_LikeFld", calculator::LikeFld, TargetKind::TextField, "LikeFld", 476},
    {"ControlWnd_PreFld", calculator::PreFld, TargetKind::TextField, "PreFld", 475},
    {"ControlWnd_PostText", calculator::PostText, TargetKind::Label, "PostText", 382},
    {"ControlWnd_LikeText", calculator::LikeText, TargetKind::Label, "LikeText", 378},
    {"ControlWnd_PreText", calculator::PreText, TargetKind::Label, "PreText", 380},
    {"ControlWnd_ClearBtn", calculator::ClearBtn, TargetKind::BevelButton, "ClearBtn", 474},
    {"ControlWnd_helpBtn", calculator::helpBtn, TargetKind::BevelButton, "helpBtn", 468},
    {"ControlWnd_computeBtn", calculator::computeBtn, TargetKind::BevelButton, "computeBtn", 480},
    {"ControlWnd_Canvas1", calculator::Canvas1, TargetKind::Canvas, "Canvas1", 280},
    {"ControlWnd_Copyright", calculator::Copyright, TargetKind::TextArea, "Copyright", 0},
    {"helpWnd_EditField1", records::helpWnd::EditField1, TargetKind::TextArea, "EditField1", 0},
    {"AboutWnd_StaticText2", about::StaticText2, TargetKind::Label, "StaticText2", 0},
    {"AboutWnd_Canvas1", about::Canvas1, TargetKind::Canvas, "Canvas1", 280},
    {"AboutWnd_Canvas2", about::Canvas2, TargetKind::Canvas, "Canvas2", 280},
    {"AboutWnd_StaticText21", about::StaticText21, TargetKind::Label, "StaticText21", 0},
};

// The total number of decoded entries for every record of a kind, whatever their keys; at() throws
// std::out_of_range for a kind missing here.
const std::map<TargetKind, std::size_t> kEntriesOfKind = {
    {TargetKind::Window, 21}, {TargetKind::RoundRectangle, 22}, {TargetKind::TextField, 38},
    {TargetKind::Label, 29},  {TargetKind::BevelButton, 38},    {TargetKind::Canvas, 23},
    {TargetKind::TextArea, 41},
};

// The values that all records of a kind hold; every control record holds
// kEveryControl's too. Left out: what the tests further down check (the
// names and Index, the calculator's tab order, the fields' LimitText,
// ReadOnly and InitialParent, the texts).
const RecordTable kEveryControl = {
    {"TabPanelIndex", 0}, {"HelpTag", ""}, {"AutoDeactivate", true}, {"Enabled", true},
};

// Each table is checked key by key, so a record may hold more keys than are listed. It is looked
// up with at(), so a kind in kRecords without a table here throws std::out_of_range.
const std::map<TargetKind, RecordTable> kSharedOfKind = {
    {TargetKind::Window, {
        {"Composite", false}, {"BackColor", Rgb(0xFFFFFF)}, {"FullScreen", false},
        {"MenuBarVisible", true}, {"MacProcID", 0},
    }},
    {TargetKind::RoundRectangle, {
        {"Left", 40}, {"Top", 185}, {"Width", 540}, {"Height", 142},
        {"LockLeft", true}, {"LockTop", true}, {"LockRight", true}, {"LockBottom", true},
        {"Visible", true}, {"FillColor", Rgb(0xFFFFEA)}, {"BorderWidth", 2}, {"BorderColor", Rgb(0x990000)},
        {"OvalWidth", 16}, {"OvalHeight", 16}, {"InitialParent", ""},
    }},
    {TargetKind::TextField, {
        {"Width", 99}, {"Height", 22},
        {"LockLeft", false}, {"LockTop", false}, {"LockRight", false}, {"LockBottom", false},
        {"TabStop", true}, {"Border", true}, {"Password", false}, {"UseFocusRing", true},
        {"TextColor", Rgb(0x000000)}, {"BackColor", Rgb(0xFFFFFF)}, {"Format", ""}, {"Visible", true},
        {"TextFont", "Courier"}, {"Bold", false}, {"Italic", false}, {"Underline", false},
        {"CueText", ""}, {"Text", ""}, {"Mask", ""}, {"AcceptTabs", false}, {"Alignment", 2},
        {"AutomaticallyCheckSpelling", false}, {"DataSource", ""}, {"DataField", ""},
    }},
    {TargetKind::Label, {
        {"Multiline", true}, {"Visible", true}, {"Selectable", false}, {"Transparent", false},
        {"TextFont", "System"}, {"Italic", false}, {"Underline", false}, {"DataSource", ""}, {"DataField", ""},
    }},
    {TargetKind::BevelButton, {
        {"Top", 420}, {"Width", 100}, {"Height", 40}, {"InitialParent", ""}, {"Visible", true},
        {"CaptionAlign", 3}, {"CaptionPlacement", 1}, {"CaptionDelta", 0},
        {"IconAlign", 0}, {"IconDX", 0}, {"IconDY", 0}, {"Bevel", 3}, {"HasMenu", 0}, {"HasBackColor", false},
        {"Value", false}, {"MenuValue", 0}, {"ButtonType", 0}, {"AcceptFocus", false},
        {"Italic", false}, {"Underline", false},
    }},
    {TargetKind::Canvas, {
        {"LockLeft", true}, {"LockTop", true}, {"Visible", true}, {"AcceptFocus", false},
        {"AcceptTabs", false}, {"DoubleBuffer", false}, {"EraseBackground", true}, {"InitialParent", ""},
    }},
    {TargetKind::TextArea, {
        {"ScrollbarHorizontal", false}, {"BackColor", Rgb(0xFFFFFF)}, {"Format", ""}, {"HideSelection", true},
        {"Italic", false}, {"Underline", false}, {"Mask", ""}, {"LimitText", 0}, {"AcceptTabs", false},
        {"DataSource", ""}, {"DataField", ""}, {"InitialParent", ""},
    }},
};

// The values in which the records of one kind differ: the keys, then each
// record (by its case name) with its values in the keys' order. Left out as
// above.
struct DifferingValues {
    std::vector<std::string> keys;
    std::vector<std::pair<std::string, std::vector<RecordValue>>> records;
};

// Each row's values line up with the keys one for one. The test further down asserts that the
// counts match before pairing them.
const DifferingValues kDifferingValues[] = {
    // windows
    {{"Placement", "Width", "Height", "MinWidth", "MinHeight", "MaxWidth", "MaxHeight", "Frame", "HasBackColor",
      "Title", "Visible", "CloseButton", "Resizeable", "LiveResize", "MaximizeButton", "MinimizeButton"},
     {
         {"window_ControlWnd",
          {0, 620, 480, 610, 64, 610, 32000, 0, true, "Noverra", true, true, true, true, false, true}},
         {"window_InvisibleWnd",
          {0, 213, 114, 64, 64, 200, 200, 1, false, "Untitled", false, false, false, false, false, true}},
         {"window_helpWnd",
          {3, 550, 480, 550, 480, 550, 480, 0, false, "Info", true, true, false, false, false, false}},
         {"window_AboutWnd", {0, 473, 303, 64, 64, 32000, 32000, 2, true, "", true, true, true, false, true, true}},
     }},
    // text fields
    {{"Left", "Top"},
     {
         {"ControlWnd_PostFld", {438, 267}},
         {"ControlWnd_LikeFld", {274, 266}},
         {"ControlWnd_PreFld", {85, 267}},
     }},
    // labels
    {{"Left", "Top", "Width", "Height", "LockLeft", "LockTop", "LockRight", "LockBottom", "TabIndex", "TextAlign",
      "TextColor", "Bold", "InitialParent"},
     {
         {"ControlWnd_PostText",
          {438, 207, 101, 36, true, true, true, true, 3, 1, Rgb(0x000000), true, "RoundRectangle1"}},
         {"ControlWnd_LikeText",
          {274, 207, 101, 36, true, true, true, true, 4, 1, Rgb(0x000000), true, "RoundRectangle1"}},
         {"ControlWnd_PreText",
          {85, 208, 101, 35, true, true, true, true, 5, 1, Rgb(0x000000), true, "RoundRectangle1"}},
         {"AboutWnd_StaticText2", {200, 135, 75, 15, false, false, false, false, 3, 1, Rgb(0x800000), false, ""}},
         {"AboutWnd_StaticText21", {187, 258, 111, 16, false, false, false, false, 6, 0, Rgb(0x800000), false, ""}},
     }},
    // bevel buttons
    {{"Left", "LockLeft", "LockTop", "LockRight", "LockBottom", "TabStop", "Caption", "BackColor", "TextColor",
      "TextFont", "Bold"},
     {
         {"ControlWnd_ClearBtn",
          {260, false, false, false, false, true, "Clear", Rgb(0x000000), Rgb(0x000000), "System", false}},
         {"ControlWnd_helpBtn", {480, true, true, true, true, false, "?", Rgb(0xFFFFFF), Rgb(0xA10000), "Times", true}},
         {"ControlWnd_computeBtn",
          {40, false, false, false, false, true, "Calculate", Rgb(0x000000), Rgb(0x000000), "System", false}},
     }},
    // canvases
    {{"Left", "Top", "Width", "Height", "LockRight", "LockBottom", "TabIndex", "TabStop", "UseFocusRing"},
     {
         {"ControlWnd_Canvas1", {20, 3, 580, 97, true, true, 9, true, true}},
         {"AboutWnd_Canvas1", {21, 30, 433, 67, false, false, 4, true, true}},
         {"AboutWnd_Canvas2", {187, 152, 101, 101, true, true, 5, false, false}},
     }},
    // text areas
    {{"Left", "Top", "Width", "Height", "LockLeft", "LockTop", "LockRight", "LockBottom", "TabIndex", "TabStop",
      "Border", "Multiline", "ScrollbarVertical", "Styled", "UseFocusRing", "TextColor", "Visible", "TextFont",
      "Bold", "ReadOnly", "Alignment", "AutomaticallyCheckSpelling"},
     {
         {"ControlWnd_Copyright", {45, 87, 516, 17, true, true, true, true, 10, false, false, false, false, false,
                                   false, Rgb(0x9A0000), false, "Times", true, true, 2, false}},
         {"helpWnd_EditField1", {-1, -1, 551, 480, false, false, false, false, 0, true, true, true, true, true,
                                 true, Rgb(0x000000), true, "System", false, false, 0, true}},
     }},
};

// Searches kRecords in order. An unknown name throws std::out_of_range, which fails the calling
// test.
const RecordCase& CaseNamed(std::string_view name)
{
    for (const RecordCase& c : kRecords) {
        if (c.name == name) return c;
    }
    throw std::out_of_range(std::string(name));
}

// The record's value of each key in `expected`, against the expected one.
void ExpectValues(const RecordCase& c, const RecordTable& expected)
{
    // The entries are put in a map for lookup by key; emplace keeps the first entry when a key
    // repeats.
    std::map<std::string, RecordValue, std::less<>> stored;
    for (const platform::RecordEntry& entry : platform::DecodeRecord(c.record())) {
        stored.emplace(entry.key, entry.value);
    }
    for (const auto& [key, value] : expected) {
        const auto found = stored.find(key);
        // ASSERT in a void helper returns from ExpectValues only, so the calling test carries on
        // with its next check.
        ASSERT_NE(found, stored.end()) << c.name << " has no " << key;
        EXPECT_EQ(found->second, value) << c.name << " " << key;
    }
}

// A window or control as the framework holds it, without its widget.
class DesignTarget : public platform::PropertyTarget {
public:
    explicit DesignTarget(TargetKind kind) : kind_(kind) {}

    // Answers from the kind's property list, so the record is checked as if applied to a window or
    // control of that kind.
    bool HasProperty(std::string_view key) const override { return platform::TargetHasProperty(kind_, key); }
    void ShowProperties() override {}
    void StoreProperty(std::string_view key, const platform::RecordValue& value) override
    {
        // Only the member that matches kind_ is filled; the other keeps its default.
        if (kind_ == TargetKind::Window) platform::SetDesignProperty(window, key, value);
        else platform::SetDesignProperty(control, key, value);
    }

    // These are public so that Applied and the tests can read the design after SetProperties.
    platform::WindowDesign window;
    platform::ControlDesign control;

private:
    TargetKind kind_;
};

// Returns only the control design, so it serves control kinds. For TargetKind::Window the result
// would stay default.
platform::ControlDesign Applied(const std::string& record, TargetKind kind)
{
    DesignTarget target(kind);
    platform::SetProperties(target, record);
    return target.control;
}

// Keys in record order with any duplicates kept, so that whole key sequences can be compared.
std::vector<std::string> Keys(const std::string& record)
{
    std::vector<std::string> keys;
    for (const platform::RecordEntry& entry : platform::DecodeRecord(record)) keys.push_back(entry.key);
    return keys;
}

class Record : public ::testing::TestWithParam<RecordCase> {};

TEST_P(Record, HasItsDesignedLengthAndItsKindsEntryCount)
{
    const RecordCase& c = GetParam();
    // A zero marks the four cases with no designed length: the text areas and the About labels,
    // whose texts are checked further down.
    if (c.bytes != 0) {
        EXPECT_EQ(c.record().size(), c.bytes);
    }
    EXPECT_EQ(platform::DecodeRecord(c.record()).size(), kEntriesOfKind.at(c.kind));
}

TEST_P(Record, AppliesWholeToATargetOfItsKind)
{
    DesignTarget target(GetParam().kind);
    // Fails if SetProperties throws on any entry when the record is applied to a target of the
    // case's kind.
    EXPECT_NO_THROW(platform::SetProperties(target, GetParam().record()));
}

TEST_P(Record, HoldsTheValuesThatItsKindShares)
{
    const RecordCase& c = GetParam();
    ExpectValues(c, kSharedOfKind.at(c.kind));
    // Windows have no control name, so only control records are held to kEveryControl.
    if (c.control) ExpectValues(c, kEveryControl);
}

// The fourth argument names each instance after its case instead of its index, as in
// All/Record.HoldsTheValuesThatItsKindShares/window_ControlWnd.
INSTANTIATE_TEST_SUITE_P(All, Record, ::testing::ValuesIn(kRecords),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Records, OfOneKindHoldTheSameKeysInTheSameOrder)
{
    std::map<TargetKind, std::vector<std::string>> firstOfKind;
    for (const RecordCase& c : kRecords) {
        // The first record of each kind sets the reference key list. try_emplace leaves that list
        // in place for later records, which are compared against it.
        const auto [first, isFirst] = firstOfKind.try_emplace(c.kind, Keys(c.record()));
        if (!isFirst) {
            EXPECT_EQ(Keys(c.record()), first->second) << c.name;
        }
    }
}

TEST(Records, OfControlsBeginWithTheirNameAndTheIndexOfNoArray)
{
    for (const RecordCase& c : kRecords) {
        // Windows carry no Name entry.
        if (!c.control) continue;
        const std::vector<platform::RecordEntry> entries = platform::DecodeRecord(c.record());
        // Asserting at least two entries keeps entries[1] in range.
        ASSERT_GE(entries.size(), 2u) << c.name;
        EXPECT_EQ(entries[0].key, "Name") << c.name;
        EXPECT_EQ(entries[0].value, platform::RecordValue(std::string(c.control))) << c.name;
        // offset is where the second entry begins, so 10 bytes cover the six of "Index " and its
        // four-byte value. These are the bytes that kNoIndex encodes to in record_table_test.cpp.
        EXPECT_EQ(c.record().substr(entries[1].offset, 10), "Index \x80\0\0\0"s) << c.name;
    }
}

TEST(Records, HoldTheValuesInWhichTheRecordsOfEachKindDiffer)
{
    for (const DifferingValues& table : kDifferingValues) {
        for (const auto& [name, values] : table.records) {
            // A row with too few or too many values stops the test here, instead of pairing keys
            // with the wrong values.
            ASSERT_EQ(values.size(), table.keys.size()) << name;
            RecordTable expected;
            for (std::size_t column = 0; column < values.size(); ++column) {
                expected.emplace_back(table.keys[column], values[column]);
            }
            ExpectValues(CaseNamed(name), expected);
        }
    }
}

TEST(Records, CalculatorWindowBytes)
{
    const std::string& record = records::window::ControlWnd();
    // Placement 0, Width 620 and Height 480 each follow their key and a space as a four-byte
    // big-endian integer (2 × 256 + 108 = 620). This matches the window_ControlWnd row in
    // kDifferingValues.
    EXPECT_TRUE(record.starts_with("Placement \0\0\0\0Width \0\0\x02\x6CHeight \0\0\x01\xE0"s));
    // MacProcID, written in this letter case, is the last entry, with the 0 that kSharedOfKind
    // gives every window.
    EXPECT_TRUE(record.ends_with("MacProcID \0\0\0\0"s));
    // A text is stored as a four-byte byte count and then its bytes, here 7 for the seven-letter
    // title.
    EXPECT_NE(record.find("Title \0\0\0\x07Noverra"s), std::string::npos);
}

TEST(Records, AboutWindowTitleIsAnEmptyString)
{
    // A zero count with no bytes after it, followed at once by the next key.
    EXPECT_NE(records::window::AboutWnd().find("Title \0\0\0\0Visible "s), std::string::npos);
}

TEST(Records, LabelTextCountsItsCarriageReturn)
{
    // The count includes the carriage return: 8 + 1 + 11 = 20 (0x14), 10 + 1 + 5 = 16 (0x10) and 7
    // + 1 + 11 = 19 (0x13).
    EXPECT_NE(calculator::PostText().find("Text \0\0\0\x14Posttest\rProbability"s), std::string::npos);
    EXPECT_NE(calculator::LikeText().find("Text \0\0\0\x10Likelihood\rRatio"s), std::string::npos);
    EXPECT_NE(calculator::PreText().find("Text \0\0\0\x13Pretest\rProbability"s), std::string::npos);
}

TEST(Records, HelpTextAreaStandsOnePixelOutsideTheWindow)
{
    // -1 is stored as four 0xFF bytes for both Left and Top.
    EXPECT_NE(records::helpWnd::EditField1().find("Left \xFF\xFF\xFF\xFFTop \xFF\xFF\xFF\xFF"s), std::string::npos);
    const platform::ControlDesign area = Applied(records::helpWnd::EditField1(), TargetKind::TextArea);
    // With Left -1 the area begins one pixel left of and above the window, while Width 551 still
    // ends at x = 550, the help window's width. Height 480 likewise ends at y = 479.
    EXPECT_EQ(area.width, 551);
    EXPECT_EQ(area.height, 480);
    // The area holds the whole help text, compared with HelpText() itself.
    EXPECT_EQ(area.text, HelpText());
    EXPECT_FALSE(area.readOnly);
    EXPECT_TRUE(area.multiline);
}

TEST(Records, CalculatorTabOrderIsStoredAsDesigned)
{
    // 4 and 5 each belong to two controls; 7, 8, 11 and 12 to none.
    const struct {
        const std::string& (*record)();
        TargetKind kind;
        std::int32_t tabIndex;
    } expected[] = {
        {calculator::RoundRectangle1, TargetKind::RoundRectangle, 13},
        {calculator::PostFld, TargetKind::TextField, 0},
        {calculator::LikeFld, TargetKind::TextField, 2},
        {calculator::PreFld, TargetKind::TextField, 1},
        {calculator::PostText, TargetKind::Label, 3},
        {calculator::LikeText, TargetKind::Label, 4},
        {calculator::PreText, TargetKind::Label, 5},
        {calculator::ClearBtn, TargetKind::BevelButton, 4},
        {calculator::helpBtn, TargetKind::BevelButton, 5},
        {calculator::computeBtn, TargetKind::BevelButton, 6},
        {calculator::Canvas1, TargetKind::Canvas, 9},
        {calculator::Copyright, TargetKind::TextArea, 10},
    };
    for (const auto& control : expected) {
        // Applying the record and reading tabIndex checks the value as the framework receives it,
        // not just a byte run.
        const platform::ControlDesign design = Applied(control.record(), control.kind);
        EXPECT_EQ(design.tabIndex, control.tabIndex) << design.name;
    }
}

TEST(Records, InputFieldsTakeFiveCharactersAndOnlyTheResultIsReadOnly)
{
    const std::pair<const std::string& (*)(), bool> fields[] = {
        {calculator::PostFld, true}, {calculator::LikeFld, false}, {calculator::PreFld, false}};
    // Only PostFld is read-only. All three take at most five characters and sit inside
    // RoundRectangle1.
    for (const auto& [record, readOnly] : fields) {
        const platform::ControlDesign field = Applied(record(), TargetKind::TextField);
        EXPECT_EQ(field.limitText, 5) << field.name;
        EXPECT_EQ(field.readOnly, readOnly) << field.name;
        EXPECT_EQ(field.initialParent, "RoundRectangle1") << field.name;
    }
}

TEST(Records, CopyrightNoticeTexts)
{
    const platform::ControlDesign banner = Applied(calculator::Copyright(), TargetKind::TextArea);
    EXPECT_EQ(banner.text, "\xC2\xA9 2026 The Noverra Team");
    // The calculator's notice is stored hidden, as its row in kDifferingValues also holds with
    // Visible false.
    EXPECT_FALSE(banner.visible);
    EXPECT_EQ(Applied(about::StaticText2(), TargetKind::Label).text, "\xC2\xA9 2026 by");
    EXPECT_EQ(Applied(about::StaticText21(), TargetKind::Label).text, "The Noverra Team");
}

}  // namespace
}  // namespace resources
