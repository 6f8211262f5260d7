// A timed bonus bought with rewarded adverts: each watched advert adds time, up to a maximum, and
// the derived placement is told when the bonus starts and ends. While inactive an advert can always
// be watched; while active only when its whole added time still fits under the maximum.
#pragma once

#include "Ads/IRewardedAd.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "system/TimeSpan.h"
#include "tasks/CancellationTokenSource.h"

#include <memory>

namespace Kavo::Ads {

class ExtendableBuffAdPlacementConfig : public sys::Object {
public:
    float AddedTimePerAdInSeconds = 0.0f;
    float MaxActiveTimeInSeconds = 0.0f;
};

class IExtendableBuffAdPlacement : public virtual sys::Object {
public:
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsActive() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> CanWatchAd() const = 0;
    virtual sys::TimeSpan ActiveTimeLeft() const = 0;
    virtual sys::TimeSpan MaxActiveTime() const = 0;
    // True when the advert was watched and its time added.
    virtual tasks::Task<bool> WatchAd() = 0;
};

class ExtendableBuffAdPlacement : public virtual IExtendableBuffAdPlacement,
                                  public virtual rx::IDisposable,
                                  public std::enable_shared_from_this<ExtendableBuffAdPlacement> {
public:
    ExtendableBuffAdPlacement(sys::Ref<IRewardedAd> rewardedAd,
                              sys::Ref<ExtendableBuffAdPlacementConfig> config);
    ~ExtendableBuffAdPlacement() override;

    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsActive() const override { return isActive_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> CanWatchAd() const override { return canWatchAd_; }
    sys::TimeSpan ActiveTimeLeft() const override { return activeTimeLeft_; }
    sys::TimeSpan MaxActiveTime() const override;
    tasks::Task<bool> WatchAd() override;
    // Ends a running buff at once (OnInactive runs); later adverts start none.
    void Dispose() override;

protected:
    virtual void OnActive() = 0;
    virtual void OnInactive() = 0;

private:
    static tasks::Task<bool> WatchAdAsync(sys::Ref<ExtendableBuffAdPlacement> self);
    static tasks::Task<> CountDown(sys::WeakRef<ExtendableBuffAdPlacement> weak,
                                   tasks::CancellationToken token);
    void UpdateCanWatchAd();
    void End();

    sys::Ref<IRewardedAd> rewardedAd_;
    sys::Ref<ExtendableBuffAdPlacementConfig> config_;
    sys::TimeSpan activeTimeLeft_;
    sys::Ref<rx::ReactiveProperty<bool>> isActive_ = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    sys::Ref<rx::ReactiveProperty<bool>> canWatchAd_ = sys::MakeRef<rx::ReactiveProperty<bool>>(true);
    sys::Ref<tasks::CancellationTokenSource> lifetime_ = sys::MakeRef<tasks::CancellationTokenSource>();
};

} // namespace Kavo::Ads
