/*
 * Runs a timed buff that is fed by rewarded adverts. A successful show adds time up to the maximum
 * and, if the buff was inactive, starts a countdown that takes off each frame's time until none is
 * left. Whether another advert may be watched is worked out again after each change.
 */
#include "Ads/Placements/ExtendableBuffAdPlacement.h"

#include "system/Exceptions.h"
#include "tasks/Awaitables.h"

#include <algorithm>

namespace Kavo::Ads {

ExtendableBuffAdPlacement::ExtendableBuffAdPlacement(sys::Ref<IRewardedAd> rewardedAd,
                                                     sys::Ref<ExtendableBuffAdPlacementConfig> config)
    : rewardedAd_(std::move(rewardedAd)), config_(std::move(config)) {
    if (!rewardedAd_ || !config_) {
        throw sys::ArgumentNullException(!rewardedAd_ ? "rewardedAd" : "config");
    }
}

ExtendableBuffAdPlacement::~ExtendableBuffAdPlacement() {
    if (!lifetime_->IsCancellationRequested()) {
        lifetime_->Cancel();
    }
}

sys::TimeSpan ExtendableBuffAdPlacement::MaxActiveTime() const {
    return sys::TimeSpan::FromSeconds(config_->MaxActiveTimeInSeconds);
}

// With 60 seconds per advert and a maximum of 90, an active buff takes another advert at 30
// seconds left but not at 31.
void ExtendableBuffAdPlacement::UpdateCanWatchAd() {
    const double left = activeTimeLeft_.TotalSeconds();
    // An inactive buff always takes an advert, even one whose time alone is beyond the maximum.
    canWatchAd_->SetValue(!isActive_->Value() ||
                          left + config_->AddedTimePerAdInSeconds <= config_->MaxActiveTimeInSeconds);
}

tasks::Task<bool> ExtendableBuffAdPlacement::WatchAd() {
    return WatchAdAsync(shared_from_this());
}

tasks::Task<bool> ExtendableBuffAdPlacement::WatchAdAsync(sys::Ref<ExtendableBuffAdPlacement> self) {
    const auto result = co_await self->rewardedAd_->Show();
    if (result == IRewardedAd::ShowResult::Failure) {
        co_return false;
    }
    if (result != IRewardedAd::ShowResult::Success) {
        throw sys::ArgumentOutOfRangeException("result");
    }
    // Dispose may have run while the advert was showing; the buff must then not start again.
    if (self->lifetime_->IsCancellationRequested()) {
        co_return false;
    }
    const bool wasActive = self->isActive_->Value();
    self->isActive_->SetValue(true);
    // The cap matters for a first advert too: 60 added seconds under a maximum of 45 give 45.
    const double left =
        std::min<double>(self->activeTimeLeft_.TotalSeconds() + self->config_->AddedTimePerAdInSeconds,
                         self->config_->MaxActiveTimeInSeconds);
    self->activeTimeLeft_ = sys::TimeSpan::FromSeconds(left);
    self->UpdateCanWatchAd();
    // Only one countdown may run, or time would pass twice as fast. A running one picks up the
    // added time by itself.
    if (!wasActive) {
        CountDown(self, self->lifetime_->Token()).Forget();
    }
    co_return true;
}

// Holds the placement only between waits and not across them, so a running buff does not keep its
// owner alive.
tasks::Task<> ExtendableBuffAdPlacement::CountDown(sys::WeakRef<ExtendableBuffAdPlacement> weak,
                                                   tasks::CancellationToken token) {
    if (auto self = weak.lock()) {
        self->OnActive();
    }
    while (true) {
        {
            auto self = weak.lock();
            if (!self) {
                co_return;
            }
            if (self->activeTimeLeft_ <= sys::TimeSpan::Zero()) {
                self->End();
                co_return;
            }
        }
        co_await tasks::NextFrame(token);
        auto self = weak.lock();
        if (!self) {
            co_return;
        }
        const float step = tasks::PlayerLoop::RequireCurrent().Time().DeltaTime();
        self->activeTimeLeft_ -= sys::TimeSpan::FromSeconds(step);
        self->UpdateCanWatchAd();
    }
}

// The flag goes first because UpdateCanWatchAd reads it: an inactive buff can take an advert
// again.
void ExtendableBuffAdPlacement::End() {
    isActive_->SetValue(false);
    UpdateCanWatchAd();
    OnInactive();
}

void ExtendableBuffAdPlacement::Dispose() {
    if (lifetime_->IsCancellationRequested()) {
        return;
    }
    // Cancelling first stops the countdown, so that OnInactive is not run a second time from
    // there.
    lifetime_->Cancel();
    if (isActive_->Value()) {
        activeTimeLeft_ = sys::TimeSpan::Zero();
        End();
    }
}

} // namespace Kavo::Ads
