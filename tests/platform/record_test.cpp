/*
 * Tests DecodeRecord and SetProperties on hand-built records, where each entry is a key, a blank
 * and a value whose layout comes only from the key's type. An Int32 takes four big-endian bytes, a
 * Color three, a Boolean one byte of 0 or 1, and a string a four-byte count followed by that many
 * bytes. RecordingTarget stands in for a window or control: it logs each stored property and each
 * ShowProperties call, so tests can check both order and that a refused record stores nothing. All
 * malformed records go through one parameterized test that matches the exact message naming the
 * key and its byte offset.
 */
#include "platform/record.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/exceptions.h"
#include "support/letter_case.h"
#include "support/record_value_printer.h"

namespace platform {

namespace {

using namespace std::string_literals;
using testsupport::Lowered;

// Raw bytes, for values written out as a record stores them.
std::string Bytes(std::initializer_list<unsigned> bytes)
{
    // Taking unsigned numbers lets bytes such as 0x80 or 0xFF be written in a braced list without
    // a narrowing error, which a list of char would raise.
    std::string text;
    for (unsigned byte : bytes) text += static_cast<char>(byte);
    return text;
}

// Takes every property but the ones it is told to lack (named in any letter
// case, as a window's or control's are), and remembers what was set, in order.
class RecordingTarget : public PropertyTarget {
public:
    explicit RecordingTarget(std::initializer_list<std::string_view> lacking = {})
    {
        // Keys are kept lowered so that lacking "Bold" also refuses "bold" and "BOLD".
        for (std::string_view key : lacking) lacking_.insert(Lowered(key));
    }

    bool HasProperty(std::string_view key) const override { return !lacking_.contains(Lowered(key)); }
    void StoreProperty(std::string_view key, const RecordValue& value) override { set.emplace_back(key, value); }
    // Logs how many entries had been set at each showing, so {3} means a single showing after all
    // three sets.
    void ShowProperties() override { shownAfter.push_back(set.size()); }

    std::vector<std::pair<std::string, RecordValue>> set;
    std::vector<std::size_t> shownAfter;  // how many entries were set at each showing

private:
    std::set<std::string, std::less<>> lacking_;
};

// "Width" 620: ten bytes, so a second entry begins at byte 10.
const std::string kWidth = "Width "s + Bytes({0x00, 0x00, 0x02, 0x6C});

TEST(DecodeRecord, ReadsEachTypeByItsLayout)
{
    // The Int32 and Color bytes look like blanks and letters: entry bounds
    // follow from the key types alone.
    const std::string record = "Index "s + Bytes({0x80, 0x00, 0x00, 0x00})  // 0
                               + "Left "s + Bytes({0xFF, 0xFF, 0xFF, 0xFF})  // 10
                               + "Top "s + Bytes({0x20, 0x41, 0x5A, 0x20})   // 19
                               + "FillColor "s + Bytes({0x20, 0x20, 0x41})   // 27
                               + "Bold "s + Bytes({0x01})                    // 40
                               + "Title "s + Bytes({0, 0, 0, 0})             // 46
                               + "Text "s + Bytes({0, 0, 0, 8}) + "\xC2\xA9 2\r by"  // 56
                               + "Visible "s + Bytes({0x00});                // 73

    const std::vector<RecordEntry> entries = DecodeRecord(record);

    // Each offset is the previous one plus key length, one blank and value size: Index 5+1+4 gives
    // 10, Left 4+1+4 gives 19, Top 3+1+4 gives 27, FillColor 9+1+3 gives 40, Bold 4+1+1 gives 46,
    // Title 5+1+4 gives 56, Text 4+1+4+8 gives 73.
    const std::vector<std::pair<std::size_t, RecordValue>> expected = {
        {0, std::int32_t{-2147483647 - 1}},
        {10, std::int32_t{-1}},
        {19, std::int32_t{0x20415A20}},
        {27, Color{0x20, 0x20, 0x41}},
        {40, true},
        {46, ""s},
        {56, "\xC2\xA9 2\r by"s},
        {73, false},
    };
    ASSERT_EQ(entries.size(), expected.size());
    const char* keys[] = {"Index", "Left", "Top", "FillColor", "Bold", "Title", "Text", "Visible"};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].key, keys[i]);
        EXPECT_EQ(entries[i].offset, expected[i].first) << keys[i];
        EXPECT_EQ(entries[i].value, expected[i].second) << keys[i];
    }
}

TEST(DecodeRecord, AnEmptyRecordHasNoEntries)
{
    EXPECT_TRUE(DecodeRecord("").empty());
}

TEST(DecodeRecord, AStringOf255BytesOrMoreKeepsTheFourByteCount)
{
    const std::string text(300, 'x');
    // Count 0x012C is 300: even a long string keeps the plain four-byte count.
    const std::vector<RecordEntry> entries = DecodeRecord("Text "s + Bytes({0, 0, 0x01, 0x2C}) + text);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].value, RecordValue(text));
}

TEST(DecodeRecord, ReadsAKeyInAnotherLetterCaseByItsTypeAndKeepsItAsStored)
{
    const std::vector<RecordEntry> entries =
        DecodeRecord("MacProcID "s + Bytes({0, 0, 0, 1}) + "multiLINE "s + Bytes({0x01}));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].key, "MacProcID");
    EXPECT_EQ(entries[0].value, RecordValue(std::int32_t{1}));
    EXPECT_EQ(entries[1].key, "multiLINE");
    // The second entry starts after "MacProcID" 9 + blank 1 + Int32 4 = 14.
    EXPECT_EQ(entries[1].offset, 14u);
    EXPECT_EQ(entries[1].value, RecordValue(true));
}

TEST(SetProperties, SetsEveryEntryInStoredOrderThenShowsThemOnce)
{
    RecordingTarget target;
    // 0x0262 is 610 and kWidth holds 620; the Title count of 2 covers "Hi".
    SetProperties(target, "MinWidth "s + Bytes({0, 0, 0x02, 0x62}) + kWidth + "Title "s + Bytes({0, 0, 0, 2}) + "Hi");

    const std::vector<std::pair<std::string, RecordValue>> expected = {
        {"MinWidth", std::int32_t{610}}, {"Width", std::int32_t{620}}, {"Title", "Hi"s}};
    EXPECT_EQ(target.set, expected);
    EXPECT_EQ(target.shownAfter, std::vector<std::size_t>{3});
}

// The name becomes the instantiated test's suffix, so it must be unique and form a valid test
// name.
struct MalformedCase {
    const char* name;
    std::string record;
    std::string message;
};

// Each begins with a whole "Width" entry, which must not be applied either.
const MalformedCase kMalformed[] = {
    {"UnknownKey", kWidth + "Colour " + Bytes({1, 2, 3}), R"(record key "Colour" at byte 10: unknown key)"},
    {"KeyInAnotherLetterCaseTheTargetLacks", kWidth + "bold " + Bytes({1}),
     R"(record key "bold" at byte 10: the target has no such property)"},
    {"KeyTheTargetLacks", kWidth + "Bold " + Bytes({1}),
     R"(record key "Bold" at byte 10: the target has no such property)"},
    {"BooleanByteNeitherZeroNorOne", kWidth + "Visible " + Bytes({2}),
     R"(record key "Visible" at byte 10: Boolean byte 2 is neither 0 nor 1)"},
    {"BooleanMissing", kWidth + "Visible ", R"(record key "Visible" at byte 10: value truncated)"},
    {"ColorTruncated", kWidth + "BackColor " + Bytes({0xFF, 0xFF}),
     R"(record key "BackColor" at byte 10: value truncated)"},
    {"Int32Truncated", kWidth + "Height " + Bytes({0, 0, 1}), R"(record key "Height" at byte 10: value truncated)"},
    {"StringCountTruncated", kWidth + "Title " + Bytes({0, 0}), R"(record key "Title" at byte 10: value truncated)"},
    {"StringCountPastTheEnd", kWidth + "Title " + Bytes({0, 0, 0, 8}) + "Noverra",
     R"(record key "Title" at byte 10: value truncated)"},
    {"StringCountHuge", kWidth + "Text " + Bytes({0xFF, 0xFF, 0xFF, 0xFF}) + "abc",
     R"(record key "Text" at byte 10: value truncated)"},
    {"KeyWithNoBlankBeforeTheEnd", kWidth + "Heig",
     R"(record key "Heig" at byte 10: key truncated, no blank before the end of the record)"},
    {"EmptyKey", kWidth + " " + Bytes({0, 0, 0, 1}), R"(record key "" at byte 10: empty key)"},
    {"ByteAfterTheLastEntry", kWidth + Bytes({0x00}),
     R"(record key "\x00" at byte 10: key truncated, no blank before the end of the record)"},
};

class MalformedRecord : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedRecord, RaisesNamingKeyAndOffsetAndAppliesNothing)
{
    // Lacking "Bold" makes the "bold" and "Bold" cases fail at the property check rather than the
    // decode.
    RecordingTarget target({"Bold"});
    try {
        SetProperties(target, GetParam().record);
        FAIL() << "no exception";
    } catch (const RuntimeException& error) {
        EXPECT_EQ(error.Message(), GetParam().message);
    }
    // The leading Width entry decodes cleanly but must not be stored or shown, because refusal
    // comes before any property is set.
    EXPECT_TRUE(target.set.empty());
    EXPECT_TRUE(target.shownAfter.empty());
}

INSTANTIATE_TEST_SUITE_P(Record, MalformedRecord, ::testing::ValuesIn(kMalformed),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DecodeRecord, ShowsAGarbledKeyEscapedAndCutShort)
{
    // The 62-byte key begins with an unprintable byte and a quote and is followed by a blank, so
    // it decodes as an unknown key at byte 0.
    const std::string garbage = "\x01\"" + std::string(60, 'k') + " ";
    try {
        DecodeRecord(garbage);
        FAIL() << "no exception";
    } catch (const RuntimeException& error) {
        // The message escapes both leading bytes as \x codes and shows only the first 40 key bytes
        // (2 + 38 k), then "...".
        EXPECT_EQ(error.Message(), R"(record key "\x01\x22)" + std::string(38, 'k') + R"(..." at byte 0: unknown key)");
    }
}

}  // namespace
}  // namespace platform
