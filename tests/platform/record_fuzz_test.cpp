// Feeds the record decoder random and mutated records. Every input must end
// in entries that tile it exactly or in a RuntimeException, and applying it
// must set all of its entries or none. NOVERRA_FUZZ_ITERATIONS raises the
// count for a long run by hand.

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "platform/exceptions.h"
#include "platform/record.h"

namespace platform {
namespace {

using namespace std::string_literals;

int Iterations()
{
    const char* requested = std::getenv("NOVERRA_FUZZ_ITERATIONS");
    return requested ? std::atoi(requested) : 200000;
}

// Well-formed records to mutate: every value type, a long text, bytes inside
// values that look like blanks and key letters, and keys in other letter cases.
const std::vector<std::string> kSeeds = {
    "Name "s + "\0\0\0\x07PostFld"s + "Index \x80\0\0\0"s + "Left \0\0\x01\xB6"s + "Visible \x01"s
        + "TextColor \x20\x41\x20"s + "Text \0\0\0\x14Posttest\rProbability"s + "Bold \0"s,
    "Placement \0\0\0\0Width \0\0\x02\x6CHeight \0\0\x01\xE0Title \0\0\0\0MacProcID \xFF\xFF\xFF\xFF"s,
    "Text \0\0\x01\x2C"s + std::string(300, ' ') + "HasMenu \0\0\0\x01"s,
    "Multiline \x01ScrollBarVertical \0macprocid \0\0\0\x07"s + "BACKCOLOR \xFF\x20\x20"s,
};

std::size_t ValueSize(const RecordValue& value)
{
    if (const auto* text = std::get_if<std::string>(&value)) return 4 + text->size();
    if (std::holds_alternative<std::int32_t>(value)) return 4;
    if (std::holds_alternative<Color>(value)) return 3;
    return 1;
}

class CountingTarget : public PropertyTarget {
public:
    bool HasProperty(std::string_view key) const override { return key != "Bold"; }
    void StoreProperty(std::string_view, const RecordValue&) override { ++set; }
    void ShowProperties() override {}
    std::size_t set = 0;
};

// What is wrong with the decoder's answer to `record`; empty when nothing is.
std::string Fault(const std::string& record)
{
    std::vector<RecordEntry> entries;
    try {
        entries = DecodeRecord(record);
    } catch (const RuntimeException&) {
        return {};
    }
    std::size_t position = 0;
    for (const RecordEntry& entry : entries) {
        if (entry.offset != position || record.compare(position, entry.key.size(), entry.key) != 0
            || record[position + entry.key.size()] != ' ') {
            return "entry \"" + entry.key + "\" is not where the record has it";
        }
        position += entry.key.size() + 1 + ValueSize(entry.value);
    }
    if (position != record.size()) return "entries do not cover the record";

    CountingTarget target;
    try {
        SetProperties(target, record);
    } catch (const RuntimeException&) {
        if (target.set != 0) return "a refused record was partly applied";
        return {};
    }
    if (target.set != entries.size()) return "an accepted record was not wholly applied";
    return {};
}

std::string Hex(const std::string& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (unsigned char byte : bytes) {
        hex += digits[byte >> 4];
        hex += digits[byte & 0xF];
        hex += ' ';
    }
    return hex;
}

class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    std::string RandomBytes()
    {
        // Mostly blanks and key letters, so that keys are found now and then.
        static const std::string alphabet = "  TextWidthBoldNameIndex\x00\x01\x02\xFF"s;
        std::string bytes(Below(64), '\0');
        for (char& byte : bytes) byte = Below(2) ? alphabet[Below(alphabet.size())] : static_cast<char>(Below(256));
        return bytes;
    }

    std::string Mutated(std::string record)
    {
        for (std::size_t changes = 1 + Below(4); changes > 0; --changes) Mutate(record);
        return record;
    }

    const std::string& Seed() { return kSeeds[Below(kSeeds.size())]; }

private:
    std::size_t Below(std::size_t bound) { return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_); }

    void Mutate(std::string& record)
    {
        const std::size_t at = Below(record.size() + 1);
        switch (Below(6)) {
        case 0: record.insert(at, 1, static_cast<char>(Below(256))); break;
        case 1: if (at < record.size()) record.erase(at, 1); break;
        case 2: if (at < record.size()) record[at] = static_cast<char>(Below(256)); break;
        case 3: record.resize(at); break;
        case 4: {
            const std::string& seed = Seed();
            record.insert(at, seed.substr(Below(seed.size())));
            break;
        }
        case 5:  // a count or number of extreme size
            record.insert(at, Below(2) ? "\xFF\xFF\xFF\xFF"s : "\x7F\xFF\xFF\xF0"s);
            break;
        }
    }

    std::mt19937 random_;
};

TEST(RecordFuzz, MutatedRecordsDecodeWhollyOrRaise)
{
    Mutator mutator(20260101);
    for (int i = 0; i < Iterations(); ++i) {
        const std::string record = mutator.Mutated(mutator.Seed());
        const std::string fault = Fault(record);
        ASSERT_TRUE(fault.empty()) << fault << "\nrecord: " << Hex(record);
    }
}

TEST(RecordFuzz, RandomBytesDecodeWhollyOrRaise)
{
    Mutator mutator(7);
    for (int i = 0; i < Iterations(); ++i) {
        const std::string record = mutator.RandomBytes();
        const std::string fault = Fault(record);
        ASSERT_TRUE(fault.empty()) << fault << "\nrecord: " << Hex(record);
    }
}

TEST(RecordFuzz, SeedsAreWellFormed)
{
    for (const std::string& seed : kSeeds) EXPECT_NO_THROW(DecodeRecord(seed)) << Hex(seed);
}

}  // namespace
}  // namespace platform
