/*
 * Pins the byte form of a saved big number in both directions. Writing is compared with literal
 * bytes, and reading is fed hand-built records (whole, short, padded or broken) and checked by
 * value or by the exception thrown. The saved type and BigNumber share one form, so several tests
 * put the same bytes through both. The tests share no state and can run in any order.
 */
#include "BigNumbers/MemoryPackableBigNumber.h"
#include "serialization/Serializer.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

using namespace Kavo::BigNumbers;

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(SavedBigNumberTest, IsElevenBytes) {
    const Bytes expected{0x02, 0x04, 0x04, 0x00, 0x00, 0xC0, 0x3F, 0x01, 0x00, 0x00, 0x00};
    EXPECT_EQ(serialization::Serialize(MemoryPackableBigNumber(1.5f, 1)), expected);
    // 1500 is stored as 1.5 with exponent 1, so one step of the exponent stands for a factor of
    // 1000.
    EXPECT_EQ(serialization::Serialize(ToMemoryPackableBigNumber(BigNumber(1500))), expected);
    // A BigNumber held directly is written in the same form.
    EXPECT_EQ(serialization::Serialize(BigNumber(1.5f, 1)), expected);
    // Chosen by run-time type: the same bytes when passed untyped.
    EXPECT_EQ(serialization::SerializeAny(sys::Any(MemoryPackableBigNumber(1.5f, 1))), expected);
    // Raising the exponent from 1 to 2 changes one byte; the coefficient bytes stay as they were.
    Bytes two{0x02, 0x04, 0x04, 0x00, 0x00, 0xC0, 0x3F, 0x02, 0x00, 0x00, 0x00};
    EXPECT_EQ(serialization::Serialize(MemoryPackableBigNumber(1.5f, 2)), two);
}

TEST(SavedBigNumberTest, AbsentIsOneByte) {
    EXPECT_EQ(serialization::Serialize(std::optional<MemoryPackableBigNumber>()), Bytes{0xFF});
    EXPECT_EQ(serialization::Serialize(std::shared_ptr<MemoryPackableBigNumber>()), Bytes{0xFF});
    Bytes absent{0xFF};
    // The one absent byte reads back as whatever "nothing" is for the target: an empty optional, a
    // null pointer or, for BigNumber, zero.
    EXPECT_FALSE(serialization::Deserialize<std::optional<MemoryPackableBigNumber>>(absent).has_value());
    EXPECT_EQ(serialization::Deserialize<std::shared_ptr<MemoryPackableBigNumber>>(absent), nullptr);
    EXPECT_EQ(serialization::Deserialize<BigNumber>(absent), BigNumber::Zero());
}

TEST(SavedBigNumberTest, ReadsToleratingMemberCounts) {
    // Members left out, or given a length of 0, read as zero: the second case has no exponent, the
    // third no coefficient. In the fourth, a third member of two bytes is stepped over.
    struct Case {
        Bytes bytes;
        float c;
        int e;
    } cases[] = {
        {{0x02, 0x04, 0x04, 0x00, 0x00, 0xC0, 0x3F, 0x01, 0x00, 0x00, 0x00}, 1.5f, 1},
        {{0x01, 0x04, 0x00, 0x00, 0xC0, 0x3F}, 1.5f, 0},
        {{0x02, 0x00, 0x04, 0x07, 0x00, 0x00, 0x00}, 0.0f, 7},
        {{0x03, 0x04, 0x04, 0x02, 0x00, 0x00, 0xC0, 0x3F, 0x01, 0x00, 0x00, 0x00, 0xAA, 0xBB}, 1.5f, 1},
        {{0x00}, 0.0f, 0},
    };
    for (const auto& c : cases) {
        auto saved = serialization::Deserialize<MemoryPackableBigNumber>(c.bytes);
        EXPECT_EQ(saved, MemoryPackableBigNumber(c.c, c.e));
    }
}

TEST(SavedBigNumberTest, StoresAsReadAndNormalisesOnConversion) {
    // The header for two members of four bytes each; both values are appended below from their
    // memory.
    Bytes unnormal{0x02, 0x04, 0x04};
    float c = 1500.0f;
    std::int32_t e = 0;
    unnormal.insert(unnormal.end(), reinterpret_cast<std::uint8_t*>(&c),
                    reinterpret_cast<std::uint8_t*>(&c) + 4);
    unnormal.insert(unnormal.end(), reinterpret_cast<std::uint8_t*>(&e),
                    reinterpret_cast<std::uint8_t*>(&e) + 4);
    auto saved = serialization::Deserialize<MemoryPackableBigNumber>(unnormal);
    // The record keeps 1500 with exponent 0 as written. Converting it is what yields 1.5 with
    // exponent 1.
    EXPECT_EQ(saved.Coefficient, 1500.0f);
    EXPECT_EQ(ToBigNumber(saved), BigNumber(1.5f, 1));
    EXPECT_EQ(serialization::Deserialize<BigNumber>(unnormal), BigNumber(1.5f, 1));
}

TEST(SavedBigNumberTest, RejectsMalformedRecords) {
    // Among these are empty input, a record that ends inside the coefficient, and one whose second
    // length is 5 where the exponent takes 4.
    const Bytes bad[] = {
        {},
        {0x02, 0x04, 0x04, 0x00, 0x00, 0xC0},
        {0x02, 0x04, 0x05, 0x00, 0x00, 0xC0, 0x3F, 0x01, 0x00, 0x00, 0x00, 0x00},
        {0x02, 0x04, 0x82, 0xFF, 0xFF, 0xFF, 0x7F, 0x00},
        {0xFA},
    };
    for (const auto& bytes : bad) {
        EXPECT_THROW(serialization::Deserialize<MemoryPackableBigNumber>(bytes), sys::SerializationException);
    }
}

TEST(SavedBigNumberTest, ListsRoundTrip) {
    std::vector<BigNumber> amounts{BigNumber(1, 1), BigNumber(2.5f, 13), BigNumber(-5000, 0)};
    auto bytes = serialization::Serialize(amounts);
    // A four-byte prefix and eleven bytes for each of the three amounts: 4 + 33 = 37.
    EXPECT_EQ(bytes.size(), 4u + 3u * 11u);
    EXPECT_EQ(serialization::Deserialize<std::vector<BigNumber>>(bytes), amounts);
    EXPECT_EQ(serialization::SerializeAny(sys::Any(amounts)), bytes);
}

} // namespace
