/*
 * Pins the byte layout of the saved session record and the behaviour of two conditions that watch
 * a session provider. The record tests compare, shorten and hand-build byte sequences, including
 * ones with fewer or more members than the record has. The conditions reach their provider through
 * a reactive slot, so a provider can be bound, and its values changed, after a condition is
 * enabled. The test of elapsed time also replaces the process-wide clock and steps a player loop
 * second by second.
 */
#include "Sessions/IsSessionCount.h"
#include "Sessions/IsTimeSinceSessionStart.h"
#include "Sessions/SessionSaveData.h"
#include "serialization/Serializer.h"
#include "system/Exceptions.h"
#include "tasks/PlayerLoop.h"

#include <gtest/gtest.h>

namespace {

using Kavo::ScriptableConditions::NumericalComparisonOperator;
using Kavo::Sessions::ISessionProvider;
using Kavo::Sessions::IsSessionCount;
using Kavo::Sessions::IsTimeSinceSessionStart;
using Kavo::Sessions::SessionSaveData;
using sys::DateTimeOffset;
using sys::TimeSpan;

// Takes plain ints so that the byte lists need no casts. Values must lie within 0 to 255, as the
// conversion drops higher bits.
std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> out;
    for (int v : values) {
        out.push_back(static_cast<std::uint8_t>(v));
    }
    return out;
}

TEST(SessionSaveData, RoundTripsInTheVersionTolerantLayout) {
    SessionSaveData record{9, DateTimeOffset(2023, 3, 1, 12, 0, 0, TimeSpan::FromHours(2))};
    const auto bytes = serialization::Serialize(record);
    // One byte for the number of members, one length byte for each of the two, then 4 and 16 bytes
    // of content: 1 + 2 + 4 + 16 = 23.
    ASSERT_EQ(bytes.size(), 23u);
    // Two members of 4 and 16 bytes, then the count.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 7), Bytes({2, 4, 16, 9, 0, 0, 0}));
    // The UTC ticks, the offset in minutes (120), six padding bytes.
    std::uint64_t ticks = 0;
    // Bytes 7 to 14 hold the ticks with the lowest byte first. Shifting them together gives the
    // same number whatever the byte order of the machine.
    for (int i = 0; i < 8; ++i) {
        ticks |= static_cast<std::uint64_t>(bytes[7 + i]) << (8 * i);
    }
    EXPECT_EQ(ticks, static_cast<std::uint64_t>(record.LastSessionStartTimestamp.UtcTicks()));
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 15, bytes.end()), Bytes({120, 0, 0, 0, 0, 0, 0, 0}));

    const auto read = serialization::Deserialize<SessionSaveData>(bytes);
    EXPECT_EQ(read.SessionCount, 9);
    // The exact comparison includes the two-hour offset as well as the instant.
    EXPECT_TRUE(read.LastSessionStartTimestamp.EqualsExact(record.LastSessionStartTimestamp));
}

TEST(SessionSaveData, ReadIntoARecordKeepsWhatTheBytesDoNotHold) {
    const DateTimeOffset kept(2022, 1, 1, 0, 0, 0, TimeSpan::Zero());
    struct Case {
        const char* label;
        std::vector<std::uint8_t> bytes;
        std::int32_t count;
    };
    // The first byte is the number of members, then come their lengths, then their contents. In
    // the last case the lengths are 4, 0 and 2: the count reads 7, the empty start keeps its old
    // value, and the two bytes of the unknown member are passed over. A first byte of 255 marks an
    // absent record and leaves the count at 3.
    const Case cases[] = {
        {"one member", Bytes({1, 4, 5, 0, 0, 0}), 5},
        {"a second member of length 0", Bytes({2, 4, 0, 6, 0, 0, 0}), 6},
        {"an absent record", Bytes({255}), 3},
        {"a third member is skipped", Bytes({3, 4, 0, 2, 7, 0, 0, 0, 0xAB, 0xCD}), 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        SessionSaveData record{3, kept};
        serialization::DeserializeInto(c.bytes, record);
        EXPECT_EQ(record.SessionCount, c.count);
        EXPECT_EQ(record.LastSessionStartTimestamp, kept);
    }
}

TEST(SessionSaveData, ATruncatedRecordIsRefusedAndChangesNothing) {
    const auto bytes =
        serialization::Serialize(SessionSaveData{9, DateTimeOffset(2023, 3, 1, 12, 0, 0, TimeSpan::Zero())});
    const DateTimeOffset kept(2022, 1, 1, 0, 0, 0, TimeSpan::Zero());
    // Runs through the lengths 0 to 22, so empty input is refused too. At length 7 the count of 9
    // is already complete, yet the record must still hold 3, so nothing may be assigned before the
    // whole input has proved readable.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_THROW(serialization::Deserialize<SessionSaveData>(cut), sys::SerializationException);
        SessionSaveData record{3, kept};
        EXPECT_THROW(serialization::DeserializeInto(cut, record), sys::SerializationException);
        EXPECT_EQ(record.SessionCount, 3);
        EXPECT_EQ(record.LastSessionStartTimestamp, kept);
    }
}

// A provider whose count and start a test sets.
class FakeSessionProvider final : public ISessionProvider {
public:
    sys::Ref<rx::ReactiveProperty<std::int32_t>> count = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(1);
    sys::Ref<rx::ReactiveProperty<DateTimeOffset>> start =
        sys::MakeRef<rx::ReactiveProperty<DateTimeOffset>>();
    // Hands out the same property that a test writes to, seen as read-only, so a SetValue on the
    // field reaches whoever watches the provider.
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> SessionCount() const override { return count; }
    sys::Ref<rx::IReadOnlyReactiveProperty<DateTimeOffset>> SessionStartTimestamp() const override {
        return start;
    }
    bool IsFirstSessionOfTheDay() const override { return false; }
};

using ProviderSlot = rx::ReactiveProperty<sys::Ref<ISessionProvider>>;

TEST(IsSessionCount, ComparesTheCountOfTheProviderBoundNow) {
    struct Case {
        NumericalComparisonOperator op;
        std::int32_t value;
        // Fulfilled at counts 2, 3 and 4.
        bool at2, at3, at4;
    };
    // The counts 2, 3 and 4 lie below, at and above the compared value 3. The five rows of results
    // differ from one another, so no operator can be mistaken for another.
    const Case cases[] = {
        {NumericalComparisonOperator::IsGreater, 3, false, false, true},
        {NumericalComparisonOperator::IsGreaterOrEqual, 3, false, true, true},
        {NumericalComparisonOperator::IsLesser, 3, true, false, false},
        {NumericalComparisonOperator::IsLesserOrEqual, 3, true, true, false},
        {NumericalComparisonOperator::IsEqual, 3, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.op));
        auto slot = sys::MakeRef<ProviderSlot>();
        IsSessionCount condition(slot, c.op, c.value);
        // Enabled while the slot is still empty, so the condition has to follow the slot itself
        // and not just a provider found at the start.
        condition.Enable();
        // No provider yet: the count reads 0.
        EXPECT_EQ(condition.Value(), c.op == NumericalComparisonOperator::IsLesser ||
                                         c.op == NumericalComparisonOperator::IsLesserOrEqual);
        auto provider = sys::MakeRef<FakeSessionProvider>();
        // Set before binding, so the condition must take up the provider's current value and not
        // wait for its next change.
        provider->count->SetValue(2);
        slot->SetValue(provider);
        EXPECT_EQ(condition.Value(), c.at2);
        provider->count->SetValue(3);
        EXPECT_EQ(condition.Value(), c.at3);
        provider->count->SetValue(4);
        EXPECT_EQ(condition.Value(), c.at4);
        condition.Disable();
    }
}

class TimeSinceSessionStartTest : public ::testing::Test {
protected:
    TimeSinceSessionStartTest() {
        // The clock is shared by the whole process and the function captures this fixture, so the
        // destructor has to reset it before now goes away.
        DateTimeOffset::SetClock([this] { return now; });
    }
    ~TimeSinceSessionStartTest() override { DateTimeOffset::ResetClock(); }
    // Moves the clock before each one-second frame, so the loop sees the new time. A fraction is
    // rounded up to a whole step.
    void Seconds(double seconds) {
        for (double t = 0; t < seconds; t += 1.0) {
            now = now.AddSeconds(1.0);
            loop.RunFrame(1.0);
        }
    }

    DateTimeOffset now{2023, 3, 1, 12, 0, 0, TimeSpan::Zero()};
    tasks::PlayerLoop loop;
};

TEST_F(TimeSinceSessionStartTest, TurnsTrueAfterItsSecondsAndWaitsAgainAtTheNextSession) {
    auto provider = sys::MakeRef<FakeSessionProvider>();
    provider->start->SetValue(now);
    auto slot = sys::MakeRef<ProviderSlot>(provider);
    auto condition = sys::MakeRef<IsTimeSinceSessionStart>(slot, 300);
    std::vector<bool> published;
    auto subscription = condition->Subscribe([&published](const bool& value) { published.push_back(value); });
    condition->Enable();
    Seconds(299);
    EXPECT_FALSE(condition->Value());
    // Brings the total to 302 s. The 300 s limit lies between the two checks, and the exact frame
    // of the change is not fixed.
    Seconds(3);
    EXPECT_TRUE(condition->Value());

    // A new session: nothing new is published until 300 s have passed again.
    provider->start->SetValue(now);
    // The new session is 200 s old, short of its 300 s, and the value from the previous session
    // still stands. The published list confirms that no second false was sent.
    Seconds(200);
    EXPECT_TRUE(condition->Value());
    EXPECT_EQ(published, (std::vector<bool>{false, true}));
    Seconds(102);
    EXPECT_TRUE(condition->Value());

    // Disabled and dropped mid-wait: the wait ends with it.
    provider->start->SetValue(now);
    condition->Disable();
    condition.reset();
    // Runs past the 300 s limit, so a wait that had outlived the condition would come due here,
    // after the test has let go of it.
    EXPECT_NO_THROW(Seconds(400));
    subscription->Dispose();
}

} // namespace
