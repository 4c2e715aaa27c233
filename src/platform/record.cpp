/*
 * Decodes layout property records into typed entries and applies them to a PropertyTarget.
 * RecordReader walks the bytes with one cursor: each entry is a key ended by a blank, looked up
 * with KeyTypeOf, then a value whose width that type sets, with every read bounded by Take. Any
 * malformed byte throws through Fail, whose message names the key and the entry's starting offset.
 * SetProperties decodes the whole record and checks every key before storing anything, then shows
 * the properties once.
 */
#include "platform/record.h"

#include <cstdio>

#include "platform/exceptions.h"

namespace platform {

namespace {

// A key as a message shows it: bytes that are not printable ASCII escaped, and
// a long run (a record that is not one at all) cut short.
std::string Printable(std::string_view key)
{
    // Keys longer than 40 bytes show only their first 40 followed by "...", since a record read
    // out of step can run a long way before any blank.
    constexpr std::size_t kShown = 40;
    std::string shown;
    for (unsigned char byte : key.substr(0, kShown)) {
        // Quote and backslash are escaped too, so the key stays unambiguous inside the quotes Fail
        // puts round it; byte 0x0A, for instance, shows as \x0A.
        if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\') {
            shown += static_cast<char>(byte);
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        }
    }
    if (key.size() > kShown) shown += "...";
    return shown;
}

// Being noreturn lets callers such as ReadValue end on a Fail without returning a value.
[[noreturn]] void Fail(std::string_view key, std::size_t offset, std::string_view problem)
{
    throw RuntimeException("record key \"" + Printable(key) + "\" at byte " + std::to_string(offset)
                           + ": " + std::string(problem));
}

// Reads one entry after another; every read is checked against the bytes left.
class RecordReader {
public:
    explicit RecordReader(std::string_view record) : record_(record) {}

    bool AtEnd() const { return position_ == record_.size(); }

    RecordEntry ReadEntry()
    {
        RecordEntry entry;
        entry.offset = position_;
        entry.key = ReadKey();
        const std::optional<KeyType> type = KeyTypeOf(entry.key);
        if (!type) Fail(entry.key, entry.offset, "unknown key");
        entry.value = ReadValue(*type, entry);
        return entry;
    }

private:
    std::string ReadKey()
    {
        const std::size_t blank = record_.find(' ', position_);
        if (blank == std::string_view::npos) {
            // The rest of the record is passed as the key, so the message shows what was read.
            Fail(record_.substr(position_), position_, "key truncated, no blank before the end of the record");
        }
        if (blank == position_) Fail({}, position_, "empty key");
        std::string key(record_.substr(position_, blank - position_));
        position_ = blank + 1;
        return key;
    }

    RecordValue ReadValue(KeyType type, const RecordEntry& entry)
    {
        switch (type) {
        case KeyType::Boolean: {
            const std::uint8_t byte = Take(1, entry)[0];
            if (byte > 1) Fail(entry.key, entry.offset, "Boolean byte " + std::to_string(byte) + " is neither 0 nor 1");
            return byte == 1;
        }
        case KeyType::Color: {
            const std::string_view rgb = Take(3, entry);
            return Color{static_cast<std::uint8_t>(rgb[0]), static_cast<std::uint8_t>(rgb[1]),
                         static_cast<std::uint8_t>(rgb[2])};
        }
        case KeyType::Int32:
            // Bytes FF FF FF FE read as 4294967294 and convert to -2.
            return static_cast<std::int32_t>(ReadBigEndian(entry));
        case KeyType::String: {
            // The count is checked against what is left before any text is
            // made, so a corrupt count cannot ask for gigabytes.
            const std::uint32_t count = ReadBigEndian(entry);
            return std::string(Take(count, entry));
        }
        }
        Fail(entry.key, entry.offset, "key of no known type");
    }

    std::uint32_t ReadBigEndian(const RecordEntry& entry)
    {
        std::uint32_t value = 0;
        // Most significant byte first: 00 00 01 02 gives 258.
        for (unsigned char byte : Take(4, entry)) value = (value << 8) | byte;
        return value;
    }

    std::string_view Take(std::size_t count, const RecordEntry& entry)
    {
        // Compared against the bytes left rather than adding count to position_, so a huge count
        // cannot overflow; position_ thus never passes the record's size, and AtEnd's equality
        // test is enough.
        if (count > record_.size() - position_) Fail(entry.key, entry.offset, "value truncated");
        const std::string_view bytes = record_.substr(position_, count);
        position_ += count;
        return bytes;
    }

    std::string_view record_;
    std::size_t position_ = 0;
};

}  // namespace

std::vector<RecordEntry> DecodeRecord(std::string_view record)
{
    RecordReader reader(record);
    std::vector<RecordEntry> entries;
    while (!reader.AtEnd()) entries.push_back(reader.ReadEntry());
    return entries;
}

void SetProperties(PropertyTarget& target, std::string_view record)
{
    const std::vector<RecordEntry> entries = DecodeRecord(record);
    for (const RecordEntry& entry : entries) {
        if (!target.HasProperty(entry.key)) Fail(entry.key, entry.offset, "the target has no such property");
    }
    for (const RecordEntry& entry : entries) target.StoreProperty(entry.key, entry.value);
    // Runs once even for an empty record, which stores nothing.
    target.ShowProperties();
}

}  // namespace platform
