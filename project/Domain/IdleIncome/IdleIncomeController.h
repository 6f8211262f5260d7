// Idle income: ten frames after start-up and at each new session it measures the time since the
// last claim and, above the minimum, offers that time's income (capped at the maximum) in the idle
// pop-up. The last claim moves only when the offer ends (claimed, doubled or closed) or when
// nothing would be paid, so an offer left open when the game closes is offered again.
#pragma once

#include "Ads/IRewardedAd.h"
#include "Domain/IdleIncome/IIdleIncomeController.h"
#include "Domain/IdleIncome/IdleIncomeConfig.h"
#include "Initalizables/IInitializable.h"
#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "SceneManagement/ISceneLoader.h"
#include "Sessions/ISessionProvider.h"
#include "TimeProvider/ITimeProvider.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "tasks/CancellationTokenSource.h"

#include <cstdint>
#include <memory>

namespace Kavo::Ringfort::IdleIncome {

class IdleIncomeController final : public IIdleIncomeController,
                                   public Initializables::IInitializable,
                                   public rx::IDisposable,
                                   public std::enable_shared_from_this<IdleIncomeController> {
public:
    static constexpr std::int32_t FramesBeforeFirstMeasurement = 10;

    IdleIncomeController(sys::Ref<TimeProviders::ITimeProvider> timeProvider,
                         sys::Ref<Sessions::ISessionProvider> sessionProvider,
                         sys::Ref<SceneManagement::ISceneLoader> idlePopUpLoader,
                         sys::Ref<IdleIncomeConfig> config,
                         sys::Ref<Kavo::Inventory::IInventoryItemCollection> playerInventory,
                         sys::DateTimeOffset lastClaimedTime, sys::Ref<Ads::IRewardedAd> doubleIncomeAd,
                         sys::Ref<rx::IReadOnlyReactiveProperty<BigNumbers::BigNumber>> idleIncomePerSecond);
    ~IdleIncomeController() override;

    sys::Ref<rx::IReadOnlyReactiveProperty<sys::DateTimeOffset>> LastClaimedTime() const override {
        return lastClaimedTime_;
    }
    BigNumbers::BigNumber LastIdleReward() const override { return lastIdleReward_; }
    sys::TimeSpan CurrentIdleTime() const override { return currentIdleTime_; }
    sys::TimeSpan MaxIdleTime() const override;
    bool IsPopUpLoaded() const { return isPopUpLoaded_->Value(); }

    void ClaimIdleReward() override;
    tasks::Task<bool> WatchDoubleIncomeAd() override;

    // Starts the wait for the first measurement.
    void Initialize() override;
    // Ends the wait and the session subscription.
    void Dispose() override;

private:
    static tasks::Task<> StartAsync(sys::WeakRef<IdleIncomeController> weak, tasks::CancellationToken token);
    static tasks::Task<bool> WatchDoubleIncomeAdAsync(sys::Ref<IdleIncomeController> self);
    void Measure();
    void Pay(const BigNumbers::BigNumber& amount);
    void Close();
    void ThrowIfNotLoaded() const;

    sys::Ref<TimeProviders::ITimeProvider> timeProvider_;
    sys::Ref<Sessions::ISessionProvider> sessionProvider_;
    sys::Ref<SceneManagement::ISceneLoader> idlePopUpLoader_;
    sys::Ref<IdleIncomeConfig> config_;
    sys::Ref<Kavo::Inventory::IInventoryItemCollection> playerInventory_;
    sys::Ref<Ads::IRewardedAd> doubleIncomeAd_;
    sys::Ref<rx::IReadOnlyReactiveProperty<BigNumbers::BigNumber>> idleIncomePerSecond_;
    sys::Ref<rx::ReactiveProperty<sys::DateTimeOffset>> lastClaimedTime_;
    sys::Ref<rx::ReactiveProperty<bool>> isPopUpLoaded_ = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    BigNumbers::BigNumber lastIdleReward_;
    sys::TimeSpan currentIdleTime_;
    // Counts offers, so that an advert that ends after its offer did pays nothing.
    std::uint64_t offer_ = 0;
    sys::Ref<tasks::CancellationTokenSource> lifetime_ = sys::MakeRef<tasks::CancellationTokenSource>();
    rx::SerialDisposable sessionSubscription_;
};

class IdleIncomeControllerReactiveAsset final : public ReactiveAssets::ReactiveAsset<IIdleIncomeController> {
};

} // namespace Kavo::Ringfort::IdleIncome
