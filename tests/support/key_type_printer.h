#pragma once

// Names a record key type in a failure message instead of dumping its bytes.

#include <ostream>

#include "platform/record.h"

namespace platform {

inline void PrintTo(KeyType type, std::ostream* out)
{
    constexpr const char* kNames[] = {"Boolean", "Color", "Int32", "String"};
    *out << kNames[static_cast<int>(type)];
}

}  // namespace platform
