/*
 * Serialises a RecordTable into the bytes of a layout record. EncodeRecord walks the entries in
 * order, uses TypeOf to check that each value's alternative matches the type the platform gives
 * its key, and then writes the key, a blank and the value through AppendValue. Integers and string
 * lengths are written as four big-endian bytes.
 */
#include "resources/record_table.h"

#include <type_traits>
#include <variant>

#include "platform/exceptions.h"

namespace resources {

namespace {

void AppendBigEndian(std::string& record, std::uint32_t value)
{
    // Writes the top byte first: 0x01020304 becomes bytes 01 02 03 04. A negative int32 cast to
    // uint32 keeps its two's-complement bits, so -1 comes out as FF FF FF FF.
    for (int shift = 24; shift >= 0; shift -= 8) record += static_cast<char>(value >> shift);
}

platform::KeyType TypeOf(const platform::RecordValue& value)
{
    // Maps the alternative the variant holds to the KeyType it must match; any alternative other
    // than bool, Color or int32 counts as String.
    return std::visit(
        [](const auto& typed) {
            using Type = std::decay_t<decltype(typed)>;
            if constexpr (std::is_same_v<Type, bool>) return platform::KeyType::Boolean;
            else if constexpr (std::is_same_v<Type, platform::Color>) return platform::KeyType::Color;
            else if constexpr (std::is_same_v<Type, std::int32_t>) return platform::KeyType::Int32;
            else return platform::KeyType::String;
        },
        value);
}

void AppendValue(std::string& record, const platform::RecordValue& value)
{
    std::visit(
        [&record](const auto& typed) {
            using Type = std::decay_t<decltype(typed)>;
            if constexpr (std::is_same_v<Type, bool>) {
                // A bool takes one byte, 0 or 1.
                record += static_cast<char>(typed ? 1 : 0);
            } else if constexpr (std::is_same_v<Type, platform::Color>) {
                // A colour takes three bytes, red, green, blue, with no alpha.
                record += static_cast<char>(typed.red);
                record += static_cast<char>(typed.green);
                record += static_cast<char>(typed.blue);
            } else if constexpr (std::is_same_v<Type, std::int32_t>) {
                AppendBigEndian(record, static_cast<std::uint32_t>(typed));
            } else {
                // A string is its length as four bytes, then its raw bytes: "Info" becomes 00 00
                // 00 04 followed by its four characters.
                AppendBigEndian(record, static_cast<std::uint32_t>(typed.size()));
                record += typed;
            }
        },
        value);
}

}  // namespace

std::string EncodeRecord(const RecordTable& table)
{
    std::string record;
    for (const auto& [key, value] : table) {
        // The reader finds each value's length from the key's type alone, so a
        // value of any other type would garble every entry after it.
        if (platform::KeyTypeOf(key) != TypeOf(value)) {
            // The throw comes before any of this entry is appended, and the partly built record is
            // discarded along with the exception.
            throw platform::RuntimeException("record key \"" + key + "\" is unknown or given a value of another type");
        }
        record += key;
        record += ' ';
        AppendValue(record, value);
    }
    return record;
}

}  // namespace resources
