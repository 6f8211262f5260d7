// Offers the timed placements one at a time: after a random first delay it offers one for its
// active time (standing still while time is not to be ticked, ending early once watched), waits a
// random interval, and offers the next, never the same one twice in a row when there is a choice.
// The cycle runs while enabled and ends when disabled or disposed.
#pragma once

#include "Ads/Placements/ITimedAdPlacement.h"
#include "Initalizables/IInitializable.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "system/TimeSpan.h"
#include "tasks/CancellationTokenSource.h"

#include <memory>
#include <utility>
#include <vector>

namespace engine {
class AssetDatabase;
}

namespace Kavo::Ads {

class TimedAdPlacementManagerConfig final : public sys::Object {
public:
    // (minimum, maximum) in seconds, both included.
    std::pair<float, float> InitialDelayRangeInSeconds{0.0f, 0.0f};
    std::pair<float, float> AdFrequencyRangeInSeconds{0.0f, 0.0f};
};

class ITimedAdPlacementManager : public virtual sys::Object {
public:
    virtual std::pair<float, float> AdFrequencyRangeInSeconds() const = 0;
    // Takes effect from the next interval.
    virtual void SetAdFrequencyRangeInSeconds(std::pair<float, float> range) = 0;
    // Null while nothing is offered.
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<ITimedAdPlacement>>> ActiveTimedAd() const = 0;
    virtual sys::TimeSpan ActiveTimeLeft() const = 0;
    virtual sys::TimeSpan TotalActiveTime() const = 0;
};

class TimedAdPlacementManager final : public ITimedAdPlacementManager,
                                      public Initializables::IInitializable,
                                      public rx::IDisposable,
                                      public std::enable_shared_from_this<TimedAdPlacementManager> {
public:
    TimedAdPlacementManager(sys::Ref<TimedAdPlacementManagerConfig> config,
                            std::vector<sys::Ref<ITimedAdPlacement>> timedAds,
                            sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isEnabled,
                            sys::Ref<rx::IReadOnlyReactiveProperty<bool>> tickActiveTime);
    ~TimedAdPlacementManager() override;

    std::pair<float, float> AdFrequencyRangeInSeconds() const override { return adFrequencyRangeInSeconds_; }
    void SetAdFrequencyRangeInSeconds(std::pair<float, float> range) override {
        adFrequencyRangeInSeconds_ = range;
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<ITimedAdPlacement>>> ActiveTimedAd() const override {
        return activeTimedAd_;
    }
    sys::TimeSpan ActiveTimeLeft() const override { return activeTimeLeft_; }
    sys::TimeSpan TotalActiveTime() const override { return totalActiveTime_; }

    // Follows isEnabled: true starts a fresh cycle, false ends the running one.
    void Initialize() override;
    // Stops following isEnabled and ends the running cycle.
    void Dispose() override;

    // The next placement to offer, or null: the highest priority among those that can be offered
    // (the last one offered left out when there is another), ties broken at random.
    sys::Ref<ITimedAdPlacement> TryGetNextAd();

private:
    static tasks::Task<> RunCycle(sys::WeakRef<TimedAdPlacementManager> weak, tasks::CancellationToken token);
    void Stop();
    void EndOffer();

    sys::Ref<TimedAdPlacementManagerConfig> config_;
    std::vector<sys::Ref<ITimedAdPlacement>> timedAds_;
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isEnabled_;
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> tickActiveTime_;
    sys::Ref<ITimedAdPlacement> lastActiveAd_;
    std::pair<float, float> adFrequencyRangeInSeconds_;
    rx::SerialDisposable isEnabledSubscription_;
    sys::Ref<rx::ReactiveProperty<sys::Ref<ITimedAdPlacement>>> activeTimedAd_ =
        sys::MakeRef<rx::ReactiveProperty<sys::Ref<ITimedAdPlacement>>>();
    sys::TimeSpan activeTimeLeft_;
    sys::TimeSpan totalActiveTime_;
    sys::Ref<tasks::CancellationTokenSource> cancellationTokenSource_;
    rx::SerialDisposable watchSubscription_;
};

class TimedAdPlacementManagerConfigReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<TimedAdPlacementManagerConfig> {};
class TimedAdManagerConfigReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<TimedAdPlacementManagerConfig> {};
class TimedAdPlacementManagerReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<ITimedAdPlacementManager> {};
class TimedAdManagerReactiveAsset final : public ReactiveAssets::ReactiveAsset<ITimedAdPlacementManager> {};

// Registers the four classes above; a config's value is
// {"InitialDelayRangeInSeconds": [10, 20], "AdFrequencyRangeInSeconds": [60, 120]}.
void RegisterAdPlacementsAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::Ads
