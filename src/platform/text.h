#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The code of the text's first character (a Unicode code point); 0 for the
// empty text.
std::int32_t Asc(std::string_view text);

// The value of the longest leading decimal numeral: digits with at most one
// point (".5." is 0.5, "1.2.3" is 1.2); 0 where there is none ("." and "..").
double Val(std::string_view text);

// Lays `value` out by `mask`. With ".0000": rounded half away from zero to
// four decimals; digits before the point only when the integer part is not 0
// (0.5 gives ".5000", 0 gives ".0000", 1 gives "1.0000").
std::string Format(double value, std::string_view mask);

// 0 when the two texts are equal; below or above 0 by their order otherwise.
std::int32_t RuntimeStringCompare(std::string_view left, std::string_view right);

// The platform's line ending.
struct EndOfLineType {
    std::string_view Text() const;
    // `text` followed by the line ending.
    std::string Operator_AddRight(std::string_view text) const;
};
inline constexpr EndOfLineType EndOfLine{};
std::string operator+(std::string_view text, EndOfLineType endOfLine);

}  // namespace platform
