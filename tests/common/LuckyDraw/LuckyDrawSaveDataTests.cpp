/*
 * Checks how the state of a lucky draw is kept in its save record. The first tests compare
 * serialized bytes and read them back; the others let a save controller follow a live draw.
 * Followed joins the rig's draw, a shared record and the controller, and counts the save signals.
 * A test then spins or moves the clock and compares the record and the count with what the draw
 * did.
 */
#include "LuckyDraw/LuckyDrawSaveDataController.h"
#include "LuckyDrawRig.h"
#include "serialization/Serializer.h"

#include <gtest/gtest.h>

namespace luckydrawtest {
namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(LuckyDrawSaveDataTest, TheRecordIsByteExactAndAnAbsentIdIsKeptApartFromAnEmptyOne) {
    LuckyDrawSaveData record;
    record.LastEventId = "ab";
    record.ClaimedSlotsSinceLastEventStart = {2, 0};
    record.CurrentRestartCycleIndex = 3;
    // The bytes are written out by hand, so a change of layout or member order fails here even if
    // Serialize and Deserialize still agree with each other. The slots 2, 0 are unsorted on
    // purpose: their order must survive.
    const Bytes expected = {3,    10,   12,   4, // member count, then each member's size
                            0xFD, 0xFF, 0xFF, 0xFF, 2, 0, 0, 0, 'a', 'b', // LastEventId
                            2,    0,    0,    0,    2, 0, 0, 0, 0,   0,
                            0,    0,              // ClaimedSlotsSinceLastEventStart
                            3,    0,    0,    0}; // CurrentRestartCycleIndex
    EXPECT_EQ(serialization::Serialize(record), expected);

    const Bytes fresh = {3, 4, 4, 4, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(serialization::Serialize(LuckyDrawSaveData{}), fresh);
    // Absent must come back as absent, because the empty text has its own meaning: it is what the
    // record holds after an event has ended.
    EXPECT_FALSE(serialization::Deserialize<LuckyDrawSaveData>(fresh).LastEventId.has_value());
    record.LastEventId = "";
    EXPECT_EQ(serialization::Deserialize<LuckyDrawSaveData>(serialization::Serialize(record)).LastEventId,
              std::optional<std::string>(""));
}

TEST(LuckyDrawSaveDataTest, ARecordOfTwoMembersReadsWithIndexZeroAndAnAbsentListAsEmpty) {
    // The third member is not in these bytes at all, so the reader has to fall back to index 0
    // instead of expecting more data.
    const Bytes older = {2, 9, 8, 0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 'x', 1, 0, 0, 0, 5, 0, 0, 0};
    const auto read = serialization::Deserialize<LuckyDrawSaveData>(older);
    EXPECT_EQ(read.LastEventId, std::optional<std::string>("x"));
    EXPECT_EQ(read.ClaimedSlotsSinceLastEventStart, std::vector<std::int32_t>{5});
    EXPECT_EQ(read.CurrentRestartCycleIndex, 0);
    const Bytes absentList = {2, 9, 4, 0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 'x', 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_TRUE(
        serialization::Deserialize<LuckyDrawSaveData>(absentList).ClaimedSlotsSinceLastEventStart.empty());
}

// The rig is declared first and so is destroyed last: the draw is still there while the controller
// is being disposed.
struct Followed {
    Rig rig;
    std::shared_ptr<LuckyDrawSaveData> record = std::make_shared<LuckyDrawSaveData>();
    sys::Ref<LuckyDrawSaveDataController> controller;
    int saves = 0;
    sys::Ref<rx::IDisposable> counting;

    explicit Followed(const Saved& saved = {}, std::vector<sys::Ref<LuckyDrawEventConfig>> events = {}) {
        // An empty list keeps the rig's own "spring" event. The swap has to come before Make,
        // which hands the events to the draw.
        if (!events.empty()) {
            rig.events = std::move(events);
        }
        rig.Make(saved);
        controller = sys::MakeRef<LuckyDrawSaveDataController>(record, rig.draw);
        // Subscribed before Initialize, so the signal of the first copy is counted and saves is
        // already 1 when a test body begins.
        counting =
            controller->OnSaveDataChangedAsObservable()->Subscribe([this](const rx::Unit&) { ++saves; });
        controller->Initialize();
    }
    ~Followed() {
        counting->Dispose();
        controller->Dispose();
    }
};

TEST(LuckyDrawSaveDataTest, InitialisingCopiesTheStateAndSignalsOnce) {
    // The saved id matches the running event, which is why the slots are kept, in the order they
    // were claimed.
    Followed f({{3, 1}, std::string("spring"), 0});
    EXPECT_EQ(f.saves, 1);
    EXPECT_EQ(f.record->LastEventId, std::optional<std::string>("spring"));
    EXPECT_EQ(f.record->ClaimedSlotsSinceLastEventStart, (std::vector<std::int32_t>{3, 1}));
    EXPECT_EQ(f.record->CurrentRestartCycleIndex, 0);
}

TEST(LuckyDrawSaveDataTest, AClaimRewritesTheWholeListAndSignalsOneSave) {
    Followed f({{3, 1}, std::string("spring"), 0});
    // Slots 3 and 1 are taken; the pinned 0 selects slot 0.
    f.rig.pinned = 0.0f;
    // Junk in the record tells a rewrite from an append: appending would leave 9, 9, 9, 0.
    f.record->ClaimedSlotsSinceLastEventStart = {9, 9, 9};
    ASSERT_TRUE(f.rig.Spin());
    EXPECT_EQ(f.saves, 2);
    EXPECT_EQ(f.record->ClaimedSlotsSinceLastEventStart, (std::vector<std::int32_t>{3, 1, 0}));
}

TEST(LuckyDrawSaveDataTest, EndingAnEventWritesEmptyTextAndTheNextStartDropsItsSlots) {
    Followed f({{}, std::string("spring"), 0});
    ASSERT_TRUE(f.rig.Spin());
    // The clock now stands exactly on the end of "spring", and the event is already over: the end
    // second is not part of the window.
    f.rig.Later(3600);
    EXPECT_EQ(f.rig.CurrentId(), "none");
    EXPECT_EQ(f.record->LastEventId, std::optional<std::string>(""));
    EXPECT_TRUE(f.record->ClaimedSlotsSinceLastEventStart.empty());

    // A record that kept slots with an empty id treats any event found as another one.
    Rig next;
    // "spring" is running for this rig too, but the saved empty id does not match it, so slots 0
    // and 1 are dropped.
    next.Make({{0, 1}, f.record->LastEventId, 0});
    EXPECT_TRUE(next.Claimed().empty());
}

TEST(LuckyDrawSaveDataTest, TheDefaultEventsCycleIndexIsFollowed) {
    Followed f({}, {Event("daily", T0 - 60, T0 + 60, true, 60)});
    EXPECT_EQ(f.record->CurrentRestartCycleIndex, 0);
    // One second past the end, with a restart wait of 60 seconds set, the index is already 1. The
    // id stays "daily", unlike the empty text left by an event that does not restart.
    f.rig.Later(61);
    EXPECT_EQ(f.record->CurrentRestartCycleIndex, 1);
    EXPECT_EQ(f.record->LastEventId, std::optional<std::string>("daily"));
}

} // namespace
} // namespace luckydrawtest
