#include "platform/text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "platform/exceptions.h"

namespace platform {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number of bytes of the UTF-8 sequence that `lead` starts, or 0 when it
// starts none.
int SequenceLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 0;
}

// The shape of a mask: the integer digits always shown, whether it has a
// point, and the decimals it shows at most and at least.
struct MaskShape {
    int minIntegerDigits = 0;
    bool point = false;
    int maxDecimals = 0;
    int minDecimals = 0;
};

MaskShape ShapeOf(std::string_view mask)
{
    MaskShape shape;
    for (const char c : mask) {
        if (c == '.' && !shape.point) {
            shape.point = true;
        } else if (c == '0' || c == '#') {
            if (!shape.point) {
                shape.minIntegerDigits += c == '0';
            } else {
                ++shape.maxDecimals;
                // A '0' after a '#' still forces every decimal up to it.
                if (c == '0') shape.minDecimals = shape.maxDecimals;
            }
        } else {
            throw RuntimeException("Format: mask character '" + std::string(1, c) + "' is not supported");
        }
    }
    return shape;
}

// The exact decimal digits of |value| with `decimals` decimals, rounded half
// away from zero: integer digits (without leading zeros) and decimals.
std::pair<std::string, std::string> RoundedDigits(double value, int decimals)
{
    // Enough further digits that a value just below a half never prints as
    // one: doubles lie further apart than 1e-21 wherever a half can occur.
    constexpr int kGuardDigits = 30;
    // The largest double has 309 integer digits.
    std::string buffer(320 + static_cast<std::size_t>(decimals + kGuardDigits), '\0');
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                      std::chars_format::fixed, decimals + kGuardDigits);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    const std::size_t point = text.find('.');
    std::string digits = std::string(text.substr(0, point)) + std::string(text.substr(point + 1, decimals));
    const bool roundUp = text[point + 1 + decimals] >= '5';
    if (roundUp) {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) digits.insert(digits.begin(), '1');
        else ++digits[i - 1];
    }
    std::string integer = digits.substr(0, digits.size() - decimals);
    integer.erase(0, integer.find_first_not_of('0'));
    return {integer, digits.substr(digits.size() - decimals)};
}

}  // namespace

std::int32_t Asc(std::string_view text)
{
    if (text.empty()) return 0;
    const auto lead = static_cast<unsigned char>(text[0]);
    const int length = SequenceLength(lead);
    // A broken sequence gives its first byte.
    if (length == 0 || static_cast<std::size_t>(length) > text.size()) return lead;
    if (length == 1) return lead;
    std::int32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) return lead;
        code = (code << 6) | (next & 0x3F);
    }
    return code;
}

double Val(std::string_view text)
{
    std::size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos) return 0;
    const bool negative = text[start] == '-';
    if (text[start] == '-' || text[start] == '+') ++start;

    std::size_t end = start;
    bool point = false;
    bool digits = false;
    for (; end < text.size(); ++end) {
        if (IsDigit(text[end])) {
            digits = true;
        } else if (text[end] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return 0;

    double value = 0;
    const auto result = std::from_chars(text.data() + start, text.data() + end, value, std::chars_format::fixed);
    if (result.ec == std::errc::result_out_of_range) {
        // No exponent here, so only a numeral of hundreds of digits gets here:
        // huge when it has a non-zero integer digit, tiny otherwise.
        const std::string_view numeral = text.substr(start, end - start);
        const std::size_t firstNonZero = numeral.find_first_not_of("0");
        const bool huge = firstNonZero != std::string_view::npos && numeral[firstNonZero] != '.';
        value = huge ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

std::string Format(double value, std::string_view mask)
{
    const MaskShape shape = ShapeOf(mask);
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return sign + "INF";

    auto [integer, decimals] = RoundedDigits(value, shape.maxDecimals);
    if (static_cast<int>(integer.size()) < shape.minIntegerDigits)
        integer.insert(0, static_cast<std::size_t>(shape.minIntegerDigits) - integer.size(), '0');
    const bool zero = integer.find_first_not_of('0') == std::string::npos
                      && decimals.find_first_not_of('0') == std::string::npos;
    const std::size_t lastShown = decimals.find_last_not_of('0');
    const std::size_t shown = std::max<std::size_t>(
        static_cast<std::size_t>(shape.minDecimals), lastShown == std::string::npos ? 0 : lastShown + 1);
    decimals.resize(shown);

    // A value that rounds to nothing shows no sign: "-.0000" would read as
    // a negative result.
    return (zero ? "" : sign) + integer + (shape.point ? "." : "") + decimals;
}

std::int32_t RuntimeStringCompare(std::string_view left, std::string_view right)
{
    const int order = left.compare(right);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

std::string_view EndOfLineType::Text() const { return "\n"; }

std::string EndOfLineType::Operator_AddRight(std::string_view text) const
{
    return std::string(text) + std::string(Text());
}

std::string operator+(std::string_view text, EndOfLineType endOfLine) { return endOfLine.Operator_AddRight(text); }

}  // namespace platform
