/*
 * Pins down the edge cases of small helpers for sequences, arrays, hashes and time spans: null or
 * empty input, indices outside the array, 32-bit wrap-around and unit boundaries. Each test calls
 * the helpers directly on literal data and shares no state with the others. Where many inputs
 * matter, a table of cases is looped over, and the failing case is printed with the mismatch.
 */
#include "Extensions/ArrayExtensions.h"
#include "Extensions/EnumerableExtensions.h"
#include "Extensions/SerializableArray.h"
#include "Extensions/TimeSpanExtensions.h"
#include "Extensions/UIntExtensions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace Kavo::Extensions;

TEST(EnumerableExtensionsTest, TryForEachSkipsAMissingSequenceAndVisitsInOrder) {
    std::string seen;
    // The cast gives the null pointer a container type, which a bare nullptr could not supply for
    // template deduction. The action must not run at all.
    EnumerableExtensions::TryForEach(static_cast<const std::vector<char>*>(nullptr),
                                     [&](char c) { seen += c; });
    EXPECT_EQ(seen, "");
    const std::vector<char> items{'a', 'b', 'c'};
    EnumerableExtensions::TryForEach(&items, [&](char c) { seen += c; });
    EXPECT_EQ(seen, "abc");
}

TEST(EnumerableExtensionsTest, TryForEachLetsTheActionsErrorThrough) {
    // The helper must not swallow what the action throws; skipping applies to a missing sequence,
    // not to errors.
    const std::vector<int> items{1, 2};
    EXPECT_THROW(EnumerableExtensions::TryForEach(&items, [](int) { throw std::runtime_error("x"); }),
                 std::runtime_error);
}

TEST(EnumerableExtensionsTest, FirstIndexMatchStopsAtTheFirstMatch) {
    int tested = 0;
    auto isEight = [&](int v) {
        ++tested;
        return v == 8;
    };
    EXPECT_EQ(EnumerableExtensions::FirstIndexMatch(std::vector<int>{3, 8, 8}, isEight), 1);
    // The counter proves the early stop: 3 is tested, then the 8 at index 1, and the second 8 is
    // never looked at.
    EXPECT_EQ(tested, 2);
    EXPECT_EQ(EnumerableExtensions::FirstIndexMatch(std::vector<int>{}, isEight), std::nullopt);
    EXPECT_EQ(EnumerableExtensions::FirstIndexMatch(std::vector<int>{1, 2}, isEight), std::nullopt);
}

TEST(ArrayExtensionsTest, GetClampedClampsIntoTheArray) {
    const std::vector<std::string> abc{"a", "b", "c"};
    EXPECT_EQ(ArrayExtensions::GetClamped(abc, -5), "a");
    EXPECT_EQ(ArrayExtensions::GetClamped(abc, 1), "b");
    EXPECT_EQ(ArrayExtensions::GetClamped(abc, 7), "c");
    // An empty array has no nearest element to clamp to, so even index 0 throws.
    EXPECT_THROW(ArrayExtensions::GetClamped(std::vector<std::string>{}, 0), sys::IndexOutOfRangeException);
}

TEST(ArrayExtensionsTest, GetRangeClamped) {
    const std::vector<std::string> abcd{"a", "b", "c", "d"};
    struct Case {
        int start, end;
        std::vector<std::string> expected;
    };
    // Both ends are inclusive and the end is clamped to the last index, 3. So 1..10 becomes 1..3
    // and gives three elements, while 2..0 still gives the element at the start. For 4..9 the
    // count is 3 - 4 + 1 = 0, hence an empty result rather than an error.
    const Case cases[] = {
        {1, 10, {"b", "c", "d"}}, {2, 0, {"c"}}, {0, 3, {"a", "b", "c", "d"}}, {3, 3, {"d"}}, {4, 9, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ArrayExtensions::GetRangeClamped(abcd, c.start, c.end), c.expected)
            << c.start << ".." << c.end;
    }
    // A negative start is rejected, not clamped as the end is. The try block is there because the
    // message is checked as well as the type.
    try {
        ArrayExtensions::GetRangeClamped(abcd, -1, 2);
        FAIL() << "no error";
    } catch (const sys::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.Message(), "Index is out of range! (Parameter 'array')");
    }
    // A start past the end with a clamped end before it is a negative count.
    EXPECT_THROW(ArrayExtensions::GetRangeClamped(abcd, 6, 9), sys::OverflowException);
}

TEST(SerializableArrayTest, GetAtOrLastFallsBackToTheLastElement) {
    SerializableArrayFloat values({1.0f, 2.0f});
    EXPECT_EQ(values.GetAtOrLast(0), 1.0f);
    // Only an index past the end falls back to the last element; a negative one throws, and so
    // does any index when there is no last element.
    EXPECT_EQ(values.GetAtOrLast(5), 2.0f);
    EXPECT_THROW(values.GetAtOrLast(-1), sys::IndexOutOfRangeException);
    EXPECT_THROW(SerializableArrayVector2(std::vector<engine::Vector2>{}).GetAtOrLast(0),
                 sys::IndexOutOfRangeException);
}

// An independent oracle in 64-bit arithmetic, reduced modulo 2^32 after each step.
static std::uint32_t HashOracle(std::uint64_t x) {
    // Every product fits in 64 bits: x stays below 2^32 and the multiplier is below 2^27. Reducing
    // before the next shift matters, since leftover high bits would otherwise be shifted down into
    // the result.
    const std::uint64_t m = 0x100000000ull;
    x ^= x >> 16;
    x = (x * 0x45D9F3Bull) % m;
    x ^= x >> 16;
    x = (x * 0x45D9F3Bull) % m;
    x ^= x >> 16;
    return static_cast<std::uint32_t>(x);
}

TEST(UIntExtensionsTest, DistributedHash) {
    EXPECT_EQ(UIntExtensions::GetDistributedHash(0u), 0u);
    // 1: ^>>16 1; *k 0x045D9F3B; ^>>16 0x045D9B66; *k wraps to 0x31252A82; ^>>16 0x31251BA7.
    EXPECT_EQ(UIntExtensions::GetDistributedHash(1u), 0x31251BA7u);
    // 0x10000: ^>>16 0x10001; *k wraps to 0xA3989F3B; ^>>16 0xA3983CA3; *k 0xD4F63691; ^>>16 0xD4F6E267.
    EXPECT_EQ(UIntExtensions::GetDistributedHash(0x10000u), 0xD4F6E267u);
    // All bits set is the largest input, so the multiplications wrap heavily; the oracle supplies
    // the expected value.
    EXPECT_EQ(UIntExtensions::GetDistributedHash(0xFFFFFFFFu), HashOracle(0xFFFFFFFFull));
    for (std::uint32_t x : {2u, 12345u, 0x80000000u, 0xDEADBEEFu}) {
        EXPECT_EQ(UIntExtensions::GetDistributedHash(x), HashOracle(x)) << x;
    }
}

TEST(TimeSpanExtensionsTest, FormatPicksTwoUnitsBySize) {
    using sys::TimeSpan;
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // The largest non-zero unit picks the pair, and anything smaller is cut off, not rounded: 59.9
    // seconds gives 59s, and 2 days 5 hours 7 minutes loses its minutes. From one minute up the
    // second unit is shown even when it is zero, as in 1m 0s.
    const Case cases[] = {
        {TimeSpan::FromSeconds(90), "1m 30s"},
        {TimeSpan::FromSeconds(59.9), "59s"},
        {TimeSpan::FromHours(1), "1h 0m"},
        {TimeSpan::FromHours(25), "1d 1h"},
        {TimeSpan::FromDays(1), "1d 0h"},
        {TimeSpan::FromDays(2) + TimeSpan::FromHours(5) + TimeSpan::FromMinutes(7), "2d 5h"},
        {TimeSpan::FromHours(3) + TimeSpan::FromMinutes(4), "3h 4m"},
        {TimeSpan::FromMinutes(4) + TimeSpan::FromSeconds(5), "4m 5s"},
        {TimeSpan::FromMinutes(59) + TimeSpan::FromSeconds(59.9), "59m 59s"},
        {TimeSpan::FromSeconds(60), "1m 0s"},
        {TimeSpan::FromSeconds(0.5), "0s"},
        {TimeSpan::Zero(), "0s"},
        // Negative spans have no time left: never the magnitude of their seconds.
        {TimeSpan::FromSeconds(-5), "0s"},
        {TimeSpan::FromHours(-2), "0s"},
        {TimeSpan::FromSeconds(-0.5), "0s"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeSpanExtensions::Format(c.span), c.text) << c.span.ToString();
    }
}
