/*
 * Pins the byte layout of the energy save record and checks the controller that keeps such a
 * record in step with the energy system. The layout tests build records by hand, as a member
 * count, one size byte per member and then the members, and compare them with what the serializer
 * reads and writes. The controller test moves the system and its clock and counts change signals
 * while it watches the record. A controller writes to its record from Initialize until Dispose.
 */
#include "Energy/Runtime/EnergySaveData.h"
#include "Energy/Runtime/EnergySaveDataController.h"
#include "common/Energy/EnergyRig.h"
#include "serialization/Serializer.h"
#include "system/Exceptions.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Kavo::Energy::EnergySaveData;
using Kavo::Energy::EnergySaveDataController;
using Bytes = std::vector<std::uint8_t>;
using energytest::Rig;
using energytest::T0;
using sys::DateTimeOffset;
using sys::TimeSpan;

// Writes the low byte first, whatever the byte order of the machine: the value 7 at width 4
// becomes 7, 0, 0, 0.
void Put(Bytes& bytes, std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i) {
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// A timestamp's 16 bytes: the UTC ticks, the offset in minutes, six bytes of padding.
void PutTime(Bytes& bytes, std::uint64_t ticks, std::int16_t offsetMinutes) {
    Put(bytes, ticks, 8);
    Put(bytes, static_cast<std::uint16_t>(offsetMinutes), 2);
    Put(bytes, 0, 6);
}

const std::uint64_t RefillTicks = static_cast<std::uint64_t>(T0.UtcTicks());
const std::uint64_t EndTicks = static_cast<std::uint64_t>((T0 + TimeSpan::FromHours(1)).UtcTicks());

// The sizes are written as given, while the members that follow keep their real widths of 4 and 16
// bytes. A caller can thus state wrong sizes over unchanged data. The count should equal the
// number of sizes, and the third member is written only from a count of 3.
Bytes Record(std::uint8_t count, std::vector<std::uint8_t> sizes) {
    Bytes bytes;
    bytes.push_back(count);
    for (std::uint8_t size : sizes) {
        bytes.push_back(size);
    }
    Put(bytes, 7, 4);
    PutTime(bytes, RefillTicks, 0);
    if (count >= 3) {
        PutTime(bytes, EndTicks, 120);
    }
    return bytes;
}

TEST(EnergySaveDataTest, TheFortyByteRecordReadsBackUnchanged) {
    // One count byte, three size bytes, then 4 + 16 + 16 bytes of members make 40.
    const Bytes bytes = Record(3, {4, 16, 16});
    ASSERT_EQ(bytes.size(), 40u);
    auto read = serialization::Deserialize<EnergySaveData>(bytes);
    EXPECT_EQ(read.Energy, 7);
    EXPECT_EQ(read.LastEnergyRefillTime, T0);
    EXPECT_EQ(read.InfiniteEnergyEndTime, T0 + TimeSpan::FromHours(1));
    // The stored ticks are UTC, so the 120-minute offset does not shift the instant compared
    // above. It has to be checked separately because it would otherwise be lost unnoticed.
    EXPECT_EQ(read.InfiniteEnergyEndTime.Offset(), TimeSpan::FromHours(2));
    EXPECT_EQ(serialization::Serialize(read), bytes);
    EXPECT_EQ(serialization::Serialize(EnergySaveData{}).size(), 40u);
}

TEST(EnergySaveDataTest, MissingMembersKeepTheValuesOfTheRecordTheyAreReadInto) {
    const Bytes bytes = Record(2, {4, 16});
    EnergySaveData existing;
    // A value that differs from the default shows whether the absent third member was left alone
    // or reset.
    existing.InfiniteEnergyEndTime = T0 + TimeSpan::FromDays(1);
    serialization::DeserializeInto(bytes, existing);
    EXPECT_EQ(existing.Energy, 7);
    EXPECT_EQ(existing.LastEnergyRefillTime, T0);
    EXPECT_EQ(existing.InfiniteEnergyEndTime, T0 + TimeSpan::FromDays(1));

    auto fresh = serialization::Deserialize<EnergySaveData>(bytes);
    EXPECT_EQ(fresh.InfiniteEnergyEndTime, DateTimeOffset());
}

TEST(EnergySaveDataTest, TheAbsentRecordByteReadsAsNoRecord) {
    const Bytes bytes{0xFF};
    EXPECT_EQ(serialization::Deserialize<std::shared_ptr<EnergySaveData>>(bytes), nullptr);
    EXPECT_FALSE(serialization::Deserialize<std::optional<EnergySaveData>>(bytes).has_value());
}

// A stated size other than 0 or the member's own width is refused, never read across its neighbour.
TEST(EnergySaveDataTest, AMemberWhoseStatedSizeIsNotItsWidthMakesTheRecordUnreadable) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> sizes;
    };
    // Each set of sizes still adds up to 36, the real length of the members, so a check of the
    // total alone would let these records through. The sizes have to be compared member by member.
    const Case cases[] = {
        {"a timestamp stated as 8 bytes", {4, 8, 24}},
        {"the energy stated as 2 bytes", {2, 18, 16}},
        {"a timestamp stated as 20 bytes", {4, 20, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes bytes = Record(3, c.sizes);
        EXPECT_THROW(serialization::Deserialize<EnergySaveData>(bytes), sys::SerializationException);
        EnergySaveData existing;
        // The record holds 7, so a 9 that survives proves that nothing was copied before the
        // refusal.
        existing.Energy = 9;
        EXPECT_THROW(serialization::DeserializeInto(bytes, existing), sys::SerializationException);
        EXPECT_EQ(existing.Energy, 9) << "a refused record changes nothing";
    }
}

TEST(EnergySaveDataTest, AZeroSizeSkipsTheMemberAndTrailingMembersAreSkippedBySize) {
    // Four members are announced: the energy with size 0 and therefore no bytes, two timestamps,
    // and a fourth member of 3 bytes that the record type does not have. Its size tells the reader
    // how far to skip.
    Bytes bytes{4, 0, 16, 16, 3};
    PutTime(bytes, RefillTicks, 0);
    PutTime(bytes, EndTicks, 0);
    Put(bytes, 0xABCDEF, 3);
    EnergySaveData existing;
    existing.Energy = 9;
    serialization::DeserializeInto(bytes, existing);
    EXPECT_EQ(existing.Energy, 9);
    EXPECT_EQ(existing.LastEnergyRefillTime, T0);
    EXPECT_EQ(existing.InfiniteEnergyEndTime, T0 + TimeSpan::FromHours(1));
}

TEST(EnergySaveDataControllerTest, TheRecordFollowsTheSystemFromInitializeOn) {
    Rig rig;
    rig.Start(2, T0 - TimeSpan::FromMinutes(5));
    auto record = std::make_shared<EnergySaveData>();
    auto controller = sys::MakeRef<EnergySaveDataController>(record, rig.energy);
    // The subscription is made before Initialize so that the signal raised there is counted.
    int signals = 0;
    auto subscription =
        controller->OnSaveDataChangedAsObservable()->Subscribe([&](const rx::Unit&) { ++signals; });

    EXPECT_EQ(record->Energy, 0) << "nothing is stored before Initialize";
    controller->Initialize();
    EXPECT_EQ(signals, 1) << "one signal as it becomes initialised";
    EXPECT_EQ(record->Energy, 2);
    EXPECT_EQ(record->LastEnergyRefillTime, T0 - TimeSpan::FromMinutes(5));
    EXPECT_EQ(record->InfiniteEnergyEndTime, DateTimeOffset());

    rig.energy->Add(1);
    EXPECT_EQ(signals, 2);
    EXPECT_EQ(record->Energy, 3);
    rig.energy->AddInfiniteEnergy(60);
    EXPECT_EQ(signals, 3);
    EXPECT_EQ(record->InfiniteEnergyEndTime, rig.Now() + TimeSpan::FromSeconds(60));

    // The refill clock stood at T0 - 5 minutes, so 20 minutes have passed by now: two periods, 3
    // to 5 energy, and a clock at T0 + 15. The 60 seconds of infinite energy also run out here,
    // without a signal of their own.
    rig.Later(TimeSpan::FromMinutes(15));
    EXPECT_EQ(record->Energy, 5);
    EXPECT_EQ(signals, 7) << "two points, each an amount and a clock change";
    EXPECT_EQ(record->LastEnergyRefillTime, T0 + TimeSpan::FromMinutes(15));

    controller->Dispose();
    EXPECT_EQ(signals, 7) << "disposing signals nothing";
    // The system is still alive and really changes, so an unchanged record shows that the
    // controller let go of it.
    rig.energy->Remove(2);
    EXPECT_EQ(record->Energy, 5);
    EXPECT_EQ(signals, 7);
    subscription->Dispose();
}

} // namespace
