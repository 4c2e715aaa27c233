#include "resources/record_table.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/exceptions.h"
#include "support/record_value_printer.h"

namespace resources {
namespace {

using namespace std::string_literals;

TEST(EncodeRecord, DecodingWhatWasEncodedGivesTheTableBack)
{
    const RecordTable table = {
        {"Index", kNoIndex},
        {"Left", -1},
        {"Width", 620},
        {"BorderColor", Rgb(0x990000)},
        {"Bold", true},
        {"Visible", false},
        {"Title", ""},
        {"Text", "\xC2\xA9 2026\rline two"},
        {"Caption", std::string(300, 'x')},
    };

    const std::vector<platform::RecordEntry> entries = platform::DecodeRecord(EncodeRecord(table));

    ASSERT_EQ(entries.size(), table.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(entries[i].key, table[i].first);
        EXPECT_EQ(entries[i].value, table[i].second) << table[i].first;
    }
}

TEST(EncodeRecord, LaysEachValueOutByItsType)
{
    EXPECT_EQ(EncodeRecord({{"Index", kNoIndex}}), "Index \x80\0\0\0"s);
    EXPECT_EQ(EncodeRecord({{"Left", -1}}), "Left \xFF\xFF\xFF\xFF"s);
    EXPECT_EQ(EncodeRecord({{"Width", 620}}), "Width \0\0\x02\x6C"s);
    EXPECT_EQ(EncodeRecord({{"BorderColor", Rgb(0x990000)}}), "BorderColor \x99\0\0"s);
    EXPECT_EQ(EncodeRecord({{"Bold", true}, {"Italic", false}}), "Bold \x01Italic \0"s);
    // The count is of UTF-8 bytes: the sign takes two.
    EXPECT_EQ(EncodeRecord({{"Text", "\xC2\xA9 by"}}), "Text \0\0\0\x05\xC2\xA9 by"s);
    EXPECT_EQ(EncodeRecord({}), "");
}

// Keys are known in any letter case; the key is written as given, so the
// records' own letter case ("MacProcID") is what records_test.cpp holds.
TEST(EncodeRecord, WritesTheKeyInTheLetterCaseGiven)
{
    EXPECT_EQ(EncodeRecord({{"MacProcID", 0}}), "MacProcID \0\0\0\0"s);
    EXPECT_EQ(EncodeRecord({{"MacProcId", 0}}), "MacProcId \0\0\0\0"s);
}

TEST(EncodeRecord, RefusesAnUnknownKeyAndAValueOfAnotherTypeThanTheKeys)
{
    EXPECT_THROW(EncodeRecord({{"Colour", Rgb(0)}}), platform::RuntimeException);
    EXPECT_THROW(EncodeRecord({{"MacProcId", false}}), platform::RuntimeException);  // an Int32 in any letter case
    EXPECT_THROW(EncodeRecord({{"HasMenu", false}}), platform::RuntimeException);  // an Int32
    EXPECT_THROW(EncodeRecord({{"Title", 7}}), platform::RuntimeException);
}

}  // namespace
}  // namespace resources
