#pragma once

// Layout property records: a run of entries "Key" 0x20 value, the value laid
// out by the key's type (Boolean 1 byte, Color 3 bytes RGB, Int32 4 bytes
// big-endian, String 4-byte big-endian count then UTF-8 bytes).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

enum class KeyType { Boolean, Color, Int32, String };

using RecordValue = std::variant<bool, Color, std::int32_t, std::string>;

struct RecordEntry {
    std::string key;
    std::size_t offset = 0;  // of the key's first byte
    RecordValue value;
};

// The type of a record key: the declared type of the property that it names,
// from the framework's one table of the 83 keys (properties.cpp). Keys match
// property names without regard to letter case, so the stored "MacProcID" is
// the Int32 property MacProcId. None for a key that names no property.
std::optional<KeyType> KeyTypeOf(std::string_view key);

// Reads every entry of a record. A malformed record raises RuntimeException
// naming the key and the byte offset.
std::vector<RecordEntry> DecodeRecord(std::string_view record);

// Something a record can be applied to: a window or a control. Keys are
// matched to property names without regard to letter case.
class PropertyTarget {
public:
    virtual ~PropertyTarget() = default;
    virtual bool HasProperty(std::string_view key) const = 0;
    // Keeps the value without showing it yet.
    virtual void StoreProperty(std::string_view key, const RecordValue& value) = 0;
    // Shows every property kept so far: once per record, not once per entry.
    virtual void ShowProperties() = 0;

    void SetProperty(std::string_view key, const RecordValue& value)
    {
        StoreProperty(key, value);
        ShowProperties();
    }
};

// Applies a record: decodes it whole and checks every key against the target
// before the first property is set, so a malformed record applies nothing.
void SetProperties(PropertyTarget& target, std::string_view record);

}  // namespace platform
