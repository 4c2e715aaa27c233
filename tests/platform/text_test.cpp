/*
 * Checks the platform text helpers against tables of inputs and expected results. Asc reads the
 * first code point, Val parses a leading numeral, and Format lays a double out by a digit mask.
 * RuntimeStringCompare orders texts by bytes, and EndOfLine appends a newline. Each table test
 * adds the failing input to its message.
 */
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/exceptions.h"

namespace platform {
namespace {

TEST(Asc, GivesTheFirstCodePointOfTheText)
{
    // An empty text gives 0, and a well-formed UTF-8 sequence gives its code point. A byte that
    // starts no valid sequence, whether alone ("\xFF") or cut short ("\xC3", "\xC3("), gives that
    // byte's own value.
    const struct {
        const char* text;
        std::int32_t code;
    } cases[] = {
        {"", 0},           {"5", 53},          {".5", 46},         {"\b", 8},       {"\t", 9},
        {"\x1c", 28},      {"\xC3\xA9t\xC3\xA9", 0xE9},          {"\xE2\x82\xAC", 0x20AC},
        {"\xF0\x9F\x98\x80", 0x1F600},         {"\xFF", 0xFF},     {"\xC3", 0xC3},  {"\xC3(", 0xC3},
    };
    for (const auto& c : cases) EXPECT_EQ(Asc(c.text), c.code) << '"' << c.text << '"';
}

TEST(Val, ReadsTheLongestLeadingDecimalNumeral)
{
    // Leading spaces and one sign are taken. The numeral ends at a second point or any other
    // character, so "1.2.3" gives 1.2 and "1 2" gives 1. With no digits the result is 0, as for
    // ".", "-" and "abc".
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"", 0},        {".", 0},        {"..", 0},       {"5", 5},        {"5.", 5},
        {".5", 0.5},    {".5.", 0.5},    {"1.2.3", 1.2},  {"00012", 12},   {".00001", 0.00001},
        {".99999", 0.99999},             {"0.25", 0.25},  {"12abc", 12},   {"abc", 0},
        {"  7.5", 7.5}, {"-.5", -0.5},   {"+3", 3},       {"-", 0},        {"1 2", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(Val(c.text), c.value) << '"' << c.text << '"';
}

TEST(Val, NumeralsBeyondTheRangeOfADoubleSaturate)
{
    // Four hundred nines overflow to positive infinity, and a 1 after four hundred zeros
    // underflows to 0; neither case throws.
    EXPECT_EQ(Val(std::string(400, '9')), std::numeric_limits<double>::infinity());
    EXPECT_EQ(Val("." + std::string(400, '0') + "1"), 0.0);
}

TEST(Format, LaysAValueOutWithFourDecimals)
{
    // A half rounds away from zero, so 0.03125 gives .0313, and 0.99996 carries into the integer
    // part as 1.0000. A zero integer part is dropped before the point. A value that rounds to zero
    // loses its minus sign, so -0.00001 gives .0000.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.5, ".5000"},       {0, ".0000"},          {1, "1.0000"},        {0.99996, "1.0000"},
        {3.0 / 7.0, ".4286"}, {0.75 / 1.75, ".4286"}, {0.00004, ".0000"},  {0.00005, ".0001"},
        {0.03125, ".0313"},   {0.99994, ".9999"},     {12.34567, "12.3457"}, {-0.5, "-.5000"},
        {-0.00001, ".0000"},  {-0.0, ".0000"},        {1e20, "100000000000000000000.0000"},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.value, ".0000"), c.text) << c.value;
}

TEST(Format, HashDigitsShowOnlyWhenSignificantAndZerosAlways)
{
    // A 0 place always prints a digit, while a # place prints only a significant one. So 0.5 with
    // "#.##" gives ".5", 2 gives "2." with the point kept, and 0.4 with a lone # rounds to 0 and
    // prints nothing.
    const struct {
        double value;
        const char* mask;
        const char* text;
    } cases[] = {
        {0.5, "0.00", "0.50"},  {0.5, "#.##", ".5"},   {2, "#.##", "2."},   {0.125, ".0#", ".13"},
        {0.1, ".0#", ".1"},     {7, "000", "007"},      {1234, "#", "1234"}, {2.5, "#", "3"},
        {-2.5, "0", "-3"},      {0.4, "#", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Format(c.value, c.mask), c.text) << c.value << " with " << c.mask;
}

TEST(Format, NonFiniteValuesGivePlainText)
{
    EXPECT_EQ(Format(std::numeric_limits<double>::infinity(), ".0000"), "INF");
    EXPECT_EQ(Format(-std::numeric_limits<double>::infinity(), ".0000"), "-INF");
    EXPECT_EQ(Format(std::nan(""), ".0000"), "NAN");
    // The largest double has 309 integer digits, and the ".0000" part adds five more characters.
    EXPECT_EQ(Format(std::numeric_limits<double>::max(), ".0000").size(), 309u + 5u);
}

TEST(Format, AMaskCharacterItCannotLayOutIsAnError)
{
    EXPECT_THROW(Format(1, "$#.00"), RuntimeException);
}

TEST(RuntimeStringCompare, OrdersTextsByTheirBytes)
{
    EXPECT_EQ(RuntimeStringCompare("", ""), 0);
    EXPECT_EQ(RuntimeStringCompare(".5", ".5"), 0);
    EXPECT_LT(RuntimeStringCompare("", "5"), 0);
    EXPECT_GT(RuntimeStringCompare("5", ""), 0);
    // 'A' sorts before 'a' because its byte is smaller, so no letter-case folding is done.
    EXPECT_LT(RuntimeStringCompare("A", "a"), 0);
}

TEST(EndOfLine, FollowsTheText)
{
    EXPECT_EQ(EndOfLine.Text(), "\n");
    EXPECT_EQ(EndOfLine.Operator_AddRight("Please."), "Please.\n");
    EXPECT_EQ("Please." + EndOfLine, "Please.\n");
    EXPECT_EQ("" + EndOfLine, "\n");
}

}  // namespace
}  // namespace platform
