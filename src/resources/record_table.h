#pragma once

// A layout record as the program writes it: its entries in the order they are
// applied, each a key and a value whose alternative gives the key's type.

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/record.h"

namespace resources {

using RecordTable = std::vector<std::pair<std::string, platform::RecordValue>>;

// The record bytes: each entry's key, a blank, then its value in its type's
// layout. Raises RuntimeException for a key the framework does not know or a
// value of a type other than the key's.
std::string EncodeRecord(const RecordTable& table);

// A colour written as &hRRGGBB is Rgb(0xRRGGBB).
constexpr platform::Color Rgb(std::uint32_t hex)
{
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
            static_cast<std::uint8_t>(hex)};
}

// The Index of a control that is not an element of a control array.
inline constexpr std::int32_t kNoIndex = std::numeric_limits<std::int32_t>::min();

}  // namespace resources
