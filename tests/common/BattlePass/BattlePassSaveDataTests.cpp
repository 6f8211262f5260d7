/*
 * Pins the saved form of a battle pass and the controller that keeps it up to date. The record
 * tests compare serialized bytes and read records that hold fewer or more members than the current
 * one. The controller tests connect passes to a collection of records, looked up by pass Id, and
 * check that a record changes along with its pass.
 */
#include "BattlePass/BattlePassSaveDataController.h"
#include "BattlePassRig.h"
#include "serialization/Serializer.h"

#include <gtest/gtest.h>

namespace battlepasstest {
namespace {

std::vector<std::uint8_t> Bytes(const BattlePassSaveData& record) {
    return serialization::Serialize(record);
}

TEST(BattlePassSaveDataTest, TheRecordIsByteExactWithClaimsAsEightRawBytes) {
    BattlePassSaveData record;
    record.Id = "s";
    record.UnlockedTracks = {0, 1};
    record.ClaimedItems = {{1, 2}};
    record.Progress = 7;
    record.CurrentRestartCycleIndex = 3;
    // Reordering members or changing a field's width changes these bytes. The sizes stand ahead of
    // the data, so a reader can step over a member: a 4-byte count and two 4-byte tracks make 12.
    const std::vector<std::uint8_t> expected = {
        5,    9,    12,   12,   4, 4,                     // member count, then each member's size
        0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 's',          // Id
        2,    0,    0,    0,    0, 0, 0, 0, 1,   0, 0, 0, // UnlockedTracks
        1,    0,    0,    0,    1, 0, 0, 0, 2,   0, 0, 0, // ClaimedItems: one item, 8 bytes
        7,    0,    0,    0,                              // Progress
        3,    0,    0,    0};                             // CurrentRestartCycleIndex
    EXPECT_EQ(Bytes(record), expected);
}

TEST(BattlePassSaveDataTest, FewerMembersReadWithDefaultsAndASixthIsSkipped) {
    BattlePassSaveData record;
    record.Id = "s";
    record.Progress = 7;
    auto bytes = Bytes(record);
    // Only the first two members: count 2, sizes 9 and 4, Id, an empty list.
    const std::vector<std::uint8_t> older = {2, 9, 4, 0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 's', 0, 0, 0, 0};
    auto read = serialization::Deserialize<BattlePassSaveData>(older);
    EXPECT_EQ(read.Id, "s");
    EXPECT_EQ(read.Progress, 0);
    EXPECT_TRUE(read.ClaimedItems.empty());
    // A sixth member of 2 bytes after the fifth.
    std::vector<std::uint8_t> newer = bytes;
    newer[0] = 6;
    // Index 6 comes right after the count and the five sizes, so the inserted 2 becomes the sixth
    // size. Its two data bytes belong at the very end, after the fifth member.
    newer.insert(newer.begin() + 6, 2);
    newer.push_back(0xAA);
    newer.push_back(0xBB);
    auto readNewer = serialization::Deserialize<BattlePassSaveData>(newer);
    EXPECT_EQ(readNewer.Progress, 7);
    EXPECT_EQ(readNewer.Id, "s");
}

TEST(BattlePassSaveDataTest, TheRecordFollowsClaimsTracksAndTheRestartReset) {
    Rig rig;
    rig.config->RestartWhenOver = true;
    rig.config->ResetOnRestart = true;
    auto& pass = rig.Make({}, {1}, 25);
    auto collection = std::make_shared<BattlePassSaveDataCollection>();
    auto controller = sys::MakeRef<BattlePassSaveDataController>(
        collection, std::vector<sys::Ref<IBattlePassController>>{rig.pass});
    int signals = 0;
    auto counting =
        controller->OnSaveDataChangedAsObservable()->Subscribe([&](const rx::Unit&) { ++signals; });
    controller->Initialize();
    // The later checks read through this reference without another lookup, so the controller has
    // to update this same record in place.
    const auto& record = **collection->Items.find("season");
    EXPECT_EQ(record.UnlockedTracks, (std::vector<std::int32_t>{1, 0}));
    EXPECT_EQ(record.Progress, 25);
    // Progress 25 reaches level 2 and track 1 came with the restored state, so the claim is
    // allowed.
    pass.ClaimReward(1, 2);
    EXPECT_EQ(record.ClaimedItems, (std::vector<ClaimedItem>{{1, 2}}));
    EXPECT_GT(signals, 1);
    pass.Initialize();
    rig.Later(3600);
    rig.Frames(1);
    EXPECT_EQ(record.CurrentRestartCycleIndex, 1);
    EXPECT_EQ(record.Progress, 0);
    EXPECT_TRUE(record.ClaimedItems.empty());
    EXPECT_EQ(record.UnlockedTracks, std::vector<std::int32_t>{0});
    counting->Dispose();
    // Ends the controller before ~Rig disposes the pass it follows.
    controller->Dispose();
}

TEST(BattlePassSaveDataTest, TwoPassesWithOneIdAreRefused) {
    Rig rig;
    rig.Make();
    // Built from the same configuration, so it also has the Id "season". Records are found by that
    // Id, and two passes would compete for one.
    auto other = sys::MakeRef<BattlePassController>(
        rig.config, rig.inventory, rig.clock, std::vector<ClaimedItem>{}, std::vector<std::int32_t>{}, 0, 0);
    EXPECT_THROW(BattlePassSaveDataController(std::make_shared<BattlePassSaveDataCollection>(),
                                              std::vector<sys::Ref<IBattlePassController>>{rig.pass, other}),
                 sys::ArgumentException);
}

} // namespace
} // namespace battlepasstest
