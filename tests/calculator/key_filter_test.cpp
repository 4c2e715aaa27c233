#include "calculator/key_filter.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyFilter, TakesDigitsPointBackspaceAndTabOnly)
{
    for (const char* key : {"0", "5", "9", ".", "\b", "\t"}) EXPECT_TRUE(calculator::IsAcceptedKey(key)) << key;
    // The neighbours of the accepted codes, the keys a user reaches for, and
    // the control characters of Return, Enter, Escape, the arrows and delete.
    for (const char* key : {"/", ":", "-", "+", ",", "e", "E", " ", "\r", "\n", "\x03", "\x1b", "\x1c", "\x1f", "\x7f",
                            "\xc2\xbd" /* ½ */}) {
        EXPECT_FALSE(calculator::IsAcceptedKey(key)) << static_cast<int>(static_cast<unsigned char>(key[0]));
    }
    EXPECT_FALSE(calculator::IsAcceptedKey(""));
}

TEST(KeyFilter, JudgesAKeyTextByItsFirstCharacter)
{
    EXPECT_TRUE(calculator::IsAcceptedKey("5x"));
    EXPECT_FALSE(calculator::IsAcceptedKey("x5"));
}

}  // namespace
