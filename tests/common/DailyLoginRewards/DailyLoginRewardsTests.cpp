/*
 * Plays through daily reward claims with a fake clock, a pop-up held open by the test and a real
 * inventory. The rig builds a controller from a save record, and a second object writes the
 * controller's progress back to that record. A claim spans several frames: it starts, shows the
 * pop-up, and finishes after the pop-up closes, so tests step the engine between these points. The
 * record outlives both objects, which lets a test stop them and start again from the saved state.
 */
#include "DailyLoginRewards/DailyLoginRewardsSaveDataController.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "TimeProvider/TimeProvider.h"
#include "engine/Engine.h"
#include "support/TestSupport.h"
#include "tasks/TaskCompletionSource.h"

#include <gtest/gtest.h>

namespace {

using namespace Kavo::DailyLoginRewards;
using Kavo::Inventory::SerializableInventoryItemCollection;

// A pop-up that stays open until the test closes it.
class HeldPopUp final : public Kavo::Inventory::IRewardsPopUpController {
public:
    const std::optional<std::string>& Title() const override { return title_; }
    const std::vector<sys::Ref<Kavo::Inventory::IInventoryItem>>& Rewards() const override {
        return rewards_;
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsPopUpOpen() const override { return open_; }
    // Returns a task that stays pending until ClosePopUp, so whoever awaits it is held there. Each
    // call makes a new completion source.
    tasks::Task<> Show(std::vector<sys::Ref<Kavo::Inventory::IInventoryItem>> rewards,
                       std::optional<std::string>, tasks::CancellationToken) override {
        ++shows;
        rewards_ = std::move(rewards);
        completion_ = sys::MakeRef<tasks::TaskCompletionSource<>>();
        return completion_->Task();
    }
    // Does nothing before the first Show. TrySetResult also makes a repeated close harmless, which
    // happens when a claim is refused and no new pop-up was shown.
    void ClosePopUp() override {
        if (completion_) {
            completion_->TrySetResult();
        }
    }
    int shows = 0;

private:
    std::optional<std::string> title_;
    std::vector<sys::Ref<Kavo::Inventory::IInventoryItem>> rewards_;
    // Stays false even while a pop-up is held open, since nothing here changes it.
    sys::Ref<rx::ReactiveProperty<bool>> open_ = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    sys::Ref<tasks::TaskCompletionSource<>> completion_;
};

// Members are destroyed in reverse order, so the engine, declared first, goes last. Tests that
// need a saved state must fill in the record before calling Start.
struct Rig {
    engine::Engine engine;
    sys::Ref<Kavo::TimeProviders::FakeTimeProvider> clock = [] {
        auto c = sys::MakeRef<Kavo::TimeProviders::FakeTimeProvider>();
        c->SetFakeNow(sys::DateTimeOffset(2024, 5, 10, 12, 0, 0, sys::TimeSpan::Zero()));
        return c;
    }();
    sys::Ref<Kavo::Inventory::InventoryItemCollection> inventory =
        sys::MakeRef<Kavo::Inventory::InventoryItemCollection>();
    sys::Ref<HeldPopUp> popUp = sys::MakeRef<HeldPopUp>();
    std::shared_ptr<DailyLoginRewardsSaveData> record = std::make_shared<DailyLoginRewardsSaveData>();
    sys::Ref<DailyLoginRewardsController> controller;
    sys::Ref<DailyLoginRewardsSaveDataController> saver;

    // The saver was built on the controller, so it is disposed first. Both are null if Start was
    // never called.
    ~Rig() {
        if (saver) {
            saver->Dispose();
        }
        if (controller) {
            controller->Dispose();
        }
    }
    // Can be called again after both objects are disposed: it builds new ones from whatever the
    // record then holds.
    void Start() {
        auto config = sys::MakeRef<DailyLoginRewardsConfig>();
        for (int day = 0; day < 7; ++day) {
            // Day 0 gives 1 gem, day 1 gives 2, up to 7, so the gem total shows which reward was
            // granted.
            config->Rewards.push_back(SerializableInventoryItemCollection::Parse(
                "", "gems:" + std::to_string(day + 1), "", "", ':', '|'));
        }
        controller = sys::MakeRef<DailyLoginRewardsController>(
            config, clock, inventory, record->LastClaimedDate, record->CurrentRewardIndex, popUp);
        saver = sys::MakeRef<DailyLoginRewardsSaveDataController>(controller, record, clock);
        controller->Initialize();
        saver->Initialize();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Step(1.0 / 60.0);
        }
    }
    void Claim() {
        auto task = controller->ClaimReward();
        // This frame lets the claim get as far as showing the pop-up; closing earlier would have
        // no effect on it. The frame after the close lets the rest of the claim run.
        Frames(1);
        popUp->ClosePopUp();
        Frames(1);
    }
    // Moves the clock by exactly 24 hours, then runs frames so that the controller can notice the
    // new day.
    void NextDay() {
        clock->SetFakeNow(clock->GetNowUTC() + sys::TimeSpan::FromTicks(sys::TimeSpan::TicksPerDay));
        Frames(2);
    }
    int Gems() { return inventory->GetStackableItemAmount<int>("gems")->Value(); }
};

TEST(DailyLoginRewardsTest, ANewPlayerClaimsRewardZeroAndASecondClaimThatDayGrantsNothing) {
    Rig rig;
    rig.Start();
    EXPECT_TRUE(rig.controller->IsClaimable()->Value());
    rig.Claim();
    EXPECT_EQ(rig.Gems(), 1);
    // The test makes no save call: the saver has copied the new index and date into the record by
    // itself.
    EXPECT_EQ(rig.record->CurrentRewardIndex, 1);
    EXPECT_EQ(rig.record->LastClaimedDate, rig.clock->GetNow());
    // Capturing starts after the first claim, so the error found below belongs to the second.
    testsupport::LogCapture log;
    rig.Claim();
    EXPECT_EQ(rig.Gems(), 1);
    EXPECT_EQ(rig.popUp->shows, 1);
    EXPECT_TRUE(log->Contains(sys::LogLevel::Error, "Reward is not claimable"));
    rig.NextDay();
    EXPECT_TRUE(rig.controller->IsClaimable()->Value());
}

TEST(DailyLoginRewardsTest, TwoClaimsDuringOnePopUpGrantOnce) {
    Rig rig;
    rig.Start();
    testsupport::LogCapture log;
    auto first = rig.controller->ClaimReward();
    // Called while the first claim is still unfinished. It must be refused right away, before any
    // frame runs, or both would grant the same reward.
    auto second = rig.controller->ClaimReward();
    EXPECT_TRUE(log->Contains(sys::LogLevel::Error, "Reward is not claimable"));
    rig.Frames(1);
    rig.popUp->ClosePopUp();
    rig.Frames(1);
    EXPECT_EQ(rig.Gems(), 1);
    EXPECT_EQ(rig.controller->CurrentRewardIndex()->Value(), 1);
    EXPECT_EQ(rig.popUp->shows, 1);
}

TEST(DailyLoginRewardsTest, AfterTheSeventhTheNextDayReturnsToZeroAndKeepsTheClaimDate) {
    Rig rig;
    // Index 6 is the last of the seven rewards, and a claim dated yesterday makes it claimable
    // today.
    rig.record->CurrentRewardIndex = 6;
    rig.record->LastClaimedDate = rig.clock->GetNow() - sys::TimeSpan::FromTicks(sys::TimeSpan::TicksPerDay);
    rig.Start();
    rig.Claim();
    // After the last reward the index rests one past the end, and it returns to 0 only when the
    // next day comes.
    EXPECT_EQ(rig.record->CurrentRewardIndex, 7);
    const auto claimed = rig.record->LastClaimedDate;
    rig.NextDay();
    EXPECT_EQ(rig.controller->CurrentRewardIndex()->Value(), 0);
    EXPECT_EQ(rig.record->CurrentRewardIndex, 0);
    // The wrap changes the index only. If it also moved the claim date to today, the reward of the
    // new day would count as taken.
    EXPECT_EQ(rig.record->LastClaimedDate, claimed);
    // Back on the day of the wrap without claiming: that day can still be claimed.
    rig.saver->Dispose();
    rig.controller->Dispose();
    rig.Start();
    EXPECT_TRUE(rig.controller->IsClaimable()->Value());
    rig.Claim();
    // The restarted controller read index 0 from the record, so this claim grants reward zero and
    // moves on to 1.
    EXPECT_EQ(rig.record->CurrentRewardIndex, 1);
}

} // namespace
