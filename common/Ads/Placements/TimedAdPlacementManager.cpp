/*
 * Runs the offer cycle as a coroutine, started when isEnabled_ gives true and stopped through a
 * cancellation token. RunCycle picks a placement with TryGetNextAd, publishes it through
 * activeTimedAd_, counts activeTimeLeft_ down frame by frame, then calls EndOffer and waits. It
 * holds the manager weakly and locks it anew after each wait, so a waiting cycle does not keep the
 * manager alive. A shared pointer must own the manager before Initialize, because the cycle starts
 * from weak_from_this.
 */
#include "Ads/Placements/TimedAdPlacementManager.h"

#include "engine/Random.h"
#include "rx/Operators.h"
#include "system/Exceptions.h"
#include "tasks/Awaitables.h"

#include <algorithm>
#include <limits>

namespace Kavo::Ads {

namespace {

// A range reaching below zero gives no negative wait: a draw of -3 from (-5, 10) becomes 0.
float Draw(std::pair<float, float> range) {
    return std::max(0.0f, engine::Random::Range(range.first, range.second));
}

} // namespace

TimedAdPlacementManager::TimedAdPlacementManager(sys::Ref<TimedAdPlacementManagerConfig> config,
                                                 std::vector<sys::Ref<ITimedAdPlacement>> timedAds,
                                                 sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isEnabled,
                                                 sys::Ref<rx::IReadOnlyReactiveProperty<bool>> tickActiveTime)
    : config_(std::move(config)), isEnabled_(std::move(isEnabled)),
      tickActiveTime_(std::move(tickActiveTime)) {
    if (!config_ || !isEnabled_ || !tickActiveTime_) {
        throw sys::ArgumentNullException(!config_ ? "config" : !isEnabled_ ? "isEnabled" : "tickActiveTime");
    }
    // Null entries are dropped here, so the loops over timedAds_ can call each placement without a
    // test.
    for (auto& ad : timedAds) {
        if (ad) {
            timedAds_.push_back(std::move(ad));
        }
    }
    // Copied, so SetAdFrequencyRangeInSeconds leaves the config object as it was.
    adFrequencyRangeInSeconds_ = config_->AdFrequencyRangeInSeconds;
}

TimedAdPlacementManager::~TimedAdPlacementManager() {
    isEnabledSubscription_.Dispose();
    if (cancellationTokenSource_ && !cancellationTokenSource_->IsCancellationRequested()) {
        cancellationTokenSource_->Cancel();
    }
}

void TimedAdPlacementManager::Initialize() {
    isEnabledSubscription_.SetDisposable(isEnabled_->Subscribe([this](const bool& enabled) {
        // Runs for either value: the old cycle's token is cancelled and its offer withdrawn before
        // a new cycle gets a token of its own.
        Stop();
        if (enabled) {
            cancellationTokenSource_ = sys::MakeRef<tasks::CancellationTokenSource>();
            RunCycle(weak_from_this(), cancellationTokenSource_->Token()).Forget();
        }
    }));
}

void TimedAdPlacementManager::Dispose() {
    isEnabledSubscription_.Dispose();
    Stop();
}

void TimedAdPlacementManager::Stop() {
    if (cancellationTokenSource_ && !cancellationTokenSource_->IsCancellationRequested()) {
        cancellationTokenSource_->Cancel();
    }
    cancellationTokenSource_ = nullptr;
    // lastActiveAd_ is kept, so a cycle started later still avoids the placement offered last when
    // it has another.
    EndOffer();
}

void TimedAdPlacementManager::EndOffer() {
    watchSubscription_.SetDisposable(nullptr);
    activeTimedAd_->SetValue(nullptr);
    activeTimeLeft_ = sys::TimeSpan::Zero();
}

sys::Ref<ITimedAdPlacement> TimedAdPlacementManager::TryGetNextAd() {
    std::vector<sys::Ref<ITimedAdPlacement>> candidates;
    for (const auto& ad : timedAds_) {
        if (ad->CanBeActivated()) {
            candidates.push_back(ad);
        }
    }
    // The last placement is left out before priorities are compared, so a lower one can win: with
    // A at 5 and B at 0, both ready, and A offered last, B is chosen. When A alone is ready it
    // stays and is offered again.
    if (candidates.size() > 1) {
        std::erase(candidates, lastActiveAd_);
    }
    if (candidates.empty()) {
        return nullptr;
    }
    std::int32_t top = std::numeric_limits<std::int32_t>::min();
    for (const auto& ad : candidates) {
        top = std::max(top, ad->ShowPriority());
    }
    sys::Ref<ITimedAdPlacement> chosen;
    float lowest = std::numeric_limits<float>::infinity();
    for (const auto& ad : candidates) {
        if (ad->ShowPriority() != top) {
            continue;
        }
        // Each tied placement draws a random key and the lowest wins, which settles the tie in one
        // pass.
        const float key = engine::Random::Value();
        if (!chosen || key < lowest) {
            chosen = ad;
            lowest = key;
        }
    }
    return chosen;
}

tasks::Task<> TimedAdPlacementManager::RunCycle(sys::WeakRef<TimedAdPlacementManager> weak,
                                                tasks::CancellationToken token) {
    auto watched = std::make_shared<bool>(false);
    float wait = 0.0f;
    if (auto self = weak.lock()) {
        wait = Draw(self->config_->InitialDelayRangeInSeconds);
    }
    co_await tasks::Delay(wait, token);
    *watched = false;
    while (true) {
        sys::Ref<ITimedAdPlacement> ad;
        while (true) {
            auto self = weak.lock();
            if (!self) {
                co_return;
            }
            ad = self->TryGetNextAd();
            if (ad) {
                break;
            }
            self.reset();
            co_await tasks::NextFrame(token);
        }
        if (auto self = weak.lock()) {
            // The times and the watch subscription are set before the placement is published, so
            // an observer that reads the time left or starts the advert at once finds both ready.
            self->activeTimeLeft_ = self->totalActiveTime_ =
                sys::TimeSpan::FromSeconds(ad->ActiveTimeInSeconds());
            self->lastActiveAd_ = ad;
            self->watchSubscription_.SetDisposable(
                ad->OnAdWatched()->Subscribe([watched](const rx::Unit&) { *watched = true; }));
            self->activeTimedAd_->SetValue(ad);
        }
        ad.reset();
        while (true) {
            {
                auto self = weak.lock();
                if (!self) {
                    co_return;
                }
                if (self->activeTimeLeft_ <= sys::TimeSpan::Zero()) {
                    self->EndOffer();
                    // Drawn as the offer ends: a range set during the offer already counts, one
                    // set during the wait applies to the interval after it.
                    wait = Draw(self->adFrequencyRangeInSeconds_);
                    break;
                }
            }
            co_await tasks::NextFrame(token);
            auto self = weak.lock();
            if (!self) {
                co_return;
            }
            // With 30 seconds of active time and frames of 0.5 seconds, the offer lasts 60 ticking
            // frames; frames where the property is false take nothing off.
            if (self->tickActiveTime_->Value()) {
                const float step = tasks::PlayerLoop::RequireCurrent().Time().DeltaTime();
                self->activeTimeLeft_ -= sys::TimeSpan::FromSeconds(step);
            }
            if (*watched) {
                self->activeTimeLeft_ = sys::TimeSpan::Zero();
            }
        }
        co_await tasks::Delay(wait, token);
        *watched = false;
    }
}

} // namespace Kavo::Ads
