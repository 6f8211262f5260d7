// The daily reward ladder: one claim a calendar day of the time provider, shown in the rewards
// pop-up and granted when it closes; after the seventh the ladder starts again the next day.
#pragma once

#include "DailyLoginRewards/DailyLoginRewardsConfig.h"
#include "Initalizables/IInitializable.h"
#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "Inventory/Runtime/Rewards/IRewardsPopUpController.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "TimeProvider/ITimeProvider.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "tasks/CancellationTokenSource.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Kavo::DailyLoginRewards {

// Presents the reward ladder as reactive state plus one asynchronous action, so screens can follow
// it without polling. The controller hands out its own properties under read-only types, which
// lets observers see changes but not make them. Its starting index and claim date are passed in at
// construction, and the save data controller later watches the index and reads the date back to
// store both. A reactive asset typed on the interface is the slot through which other code can
// reach the controller without naming its class.
class IDailyLoginRewardsController : public virtual sys::Object {
public:
    virtual const std::vector<Inventory::SerializableInventoryItemCollection>& AllDailyRewards() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> CurrentRewardIndex() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsClaimable() const = 0;
    virtual sys::Ref<rx::IObservable<std::vector<sys::Ref<Inventory::IInventoryItem>>>>
    OnRewardClaimed() const = 0;
    // The moment of the last claim (the minimum date for a new player); only a claim moves it.
    virtual const sys::DateTimeOffset& LastClaimedDate() const = 0;
    virtual tasks::Task<> ClaimReward() = 0;
};

// The shared_from_this base lets member functions hand out handles to the object itself. That
// works only once a shared pointer owns the object, so such a handle cannot be taken in the
// constructor.
class DailyLoginRewardsController final : public IDailyLoginRewardsController,
                                          public Initializables::IInitializable,
                                          public rx::IDisposable,
                                          public std::enable_shared_from_this<DailyLoginRewardsController> {
public:
    static constexpr std::int32_t LadderLength = 7;
    static constexpr const char* Faucet = "DailyLoginRewards";

    DailyLoginRewardsController(sys::Ref<DailyLoginRewardsConfig> config,
                                sys::Ref<TimeProviders::ITimeProvider> timeProvider,
                                sys::Ref<Inventory::IInventoryItemCollection> playerInventory,
                                sys::DateTimeOffset lastClaimedDate, std::int32_t currentRewardIndex,
                                sys::Ref<Inventory::IRewardsPopUpController> rewardsPopUpController);
    ~DailyLoginRewardsController() override;

    // The reference points into the shared config, so it must not outlive the config object.
    const std::vector<Inventory::SerializableInventoryItemCollection>& AllDailyRewards() const override {
        return config_->Rewards;
    }
    // Hands out the same property object each time, so all subscribers follow one source.
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> CurrentRewardIndex() const override {
        return currentRewardIndex_;
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsClaimable() const override { return isClaimable_; }
    sys::Ref<rx::IObservable<std::vector<sys::Ref<Inventory::IInventoryItem>>>>
    OnRewardClaimed() const override {
        return onRewardClaimed_;
    }
    // A reference to the live field: copy the value to keep it, because a later claim changes what
    // the reference shows.
    const sys::DateTimeOffset& LastClaimedDate() const override { return lastClaimedDate_; }

    // Logs "Reward is not claimable" and grants nothing when not claimable, a claim waiting for
    // its pop-up included.
    tasks::Task<> ClaimReward() override;

    void Initialize() override;
    void Dispose() override;

private:
    // Static and given a weak handle, so a waiting countdown need not keep the controller alive;
    // the token is the way to stop it early.
    static tasks::Task<> Countdown(sys::WeakRef<DailyLoginRewardsController> weak,
                                   tasks::CancellationToken token);
    // Takes an owning handle by value, so the controller stays alive for as long as the claim
    // holds it.
    static tasks::Task<> Claim(sys::Ref<DailyLoginRewardsController> self);
    void StartCountdown();
    void OpenNewDay();

    sys::Ref<DailyLoginRewardsConfig> config_;
    sys::Ref<TimeProviders::ITimeProvider> timeProvider_;
    sys::Ref<Inventory::IInventoryItemCollection> playerInventory_;
    sys::Ref<Inventory::IRewardsPopUpController> rewardsPopUpController_;
    // The save data controller reads this date at the moment the index changes. A claim must
    // therefore set the date before it moves the index, or the record would pair the new index
    // with the previous date.
    sys::DateTimeOffset lastClaimedDate_;
    sys::Ref<rx::ReactiveProperty<std::int32_t>> currentRewardIndex_;
    // Starts false, so an observer that subscribes early sees no claim on offer until the
    // controller raises it.
    sys::Ref<rx::ReactiveProperty<bool>> isClaimable_ = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    sys::Ref<rx::Subject<std::vector<sys::Ref<Inventory::IInventoryItem>>>> onRewardClaimed_ =
        sys::MakeRef<rx::Subject<std::vector<sys::Ref<Inventory::IInventoryItem>>>>();
    bool isClaiming_ = false;
    sys::Ref<tasks::CancellationTokenSource> lifetime_ = sys::MakeRef<tasks::CancellationTokenSource>();
};

class DailyLoginRewardsControllerReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<IDailyLoginRewardsController> {};

} // namespace Kavo::DailyLoginRewards

// Repeats the three interfaces of the class's base list, fully qualified because this stands
// outside the namespace. Keep the two lists in step.
SYS_TYPE_BASES(Kavo::DailyLoginRewards::DailyLoginRewardsController,
               Kavo::DailyLoginRewards::IDailyLoginRewardsController, Kavo::Initializables::IInitializable,
               rx::IDisposable)
