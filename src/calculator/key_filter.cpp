/*
 * Accepts a key when its first character's code lies strictly between 47 and 58, or is backspace,
 * tab or the point.
 */
#include "calculator/key_filter.h"

#include <cstdint>

#include "platform/text.h"

namespace calculator {
namespace {

constexpr std::int32_t kBackspace = 8;
constexpr std::int32_t kTab = 9;
constexpr std::int32_t kPoint = 46;

}  // namespace

bool IsAcceptedKey(std::string_view key)
{
    const std::int32_t code = platform::Asc(key);
    return (47 < code && code < 58) || code == kBackspace || code == kTab || code == kPoint;
}

}  // namespace calculator
