#pragma once

// Shows a record value in a failure message as its type and value, as
// `Int32 620`, `Color 0x990000` or `String "Info"`, instead of the variant's
// mangled alternative and, for a colour, its bytes.

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <ostream>
#include <string>
#include <variant>

#include "platform/record.h"
#include "support/key_type_printer.h"

namespace platform {

inline void PrintTo(const Color& color, std::ostream* out)
{
    const auto flags = out->flags();
    *out << "0x" << std::hex << std::uppercase << std::setfill('0') << std::setw(6)
         << (color.red << 16 | color.green << 8 | color.blue);
    out->flags(flags);
}

}  // namespace platform

// GoogleTest prints every std::variant with a printer of its own, before it
// looks for a PrintTo; this one variant gets its own in turn.
template <>
class testing::internal::UniversalPrinter<platform::RecordValue> {
public:
    static void Print(const platform::RecordValue& value, std::ostream* out)
    {
        std::visit([out](const auto& held) { PrintHeld(held, out); }, value);
    }

private:
    static void PrintHeld(bool held, std::ostream* out)
    {
        Named(platform::KeyType::Boolean, out) << (held ? "true" : "false");
    }
    static void PrintHeld(const platform::Color& held, std::ostream* out)
    {
        PrintTo(held, &Named(platform::KeyType::Color, out));
    }
    static void PrintHeld(std::int32_t held, std::ostream* out) { Named(platform::KeyType::Int32, out) << held; }
    static void PrintHeld(const std::string& held, std::ostream* out)
    {
        Named(platform::KeyType::String, out) << testing::PrintToString(held);
    }

    static std::ostream& Named(platform::KeyType type, std::ostream* out)
    {
        PrintTo(type, out);
        return *out << " ";
    }
};
