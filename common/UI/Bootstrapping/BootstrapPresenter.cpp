/*
 * Drives the loading screen from the runner's events. Start hides the error containers and
 * subscribes; the first positive progress starts a routine that moves the bar by elapsed time. The
 * reported progress never sets the bar's value, only its speed in the second half. The
 * subscriptions are gathered in subscriptions_ and end in OnDestroy.
 */
#include "UI/Bootstrapping/BootstrapPresenter.h"

#include "engine/Time.h"
#include "system/Weakly.h"
#include "tasks/Awaitables.h"

namespace Kavo::UI::Bootstrapping {

void BootstrapPresenter::Start() {
    for (const auto& container : {genericErrorContainer, networkErrorContainer}) {
        if (engine::Alive(container)) {
            container->SetActive(false);
        }
    }
    loadingSpeedFactor_ = 1.0f;
    if (!bootstrapper) {
        return;
    }
    // The runner has its progress from its first run on; the entry step stays the same object.
    FollowProgress();
    subscriptions_.Add(bootstrapper->OnStartRunning()->Subscribe(sys::Weakly(
        *this, [](BootstrapPresenter& presenter, const rx::Unit&) { presenter.FollowProgress(); })));
    subscriptions_.Add(bootstrapper->OnRetry()->Subscribe(
        sys::Weakly(*this, [](BootstrapPresenter& presenter, const rx::Unit&) { presenter.OnRetry(); })));
}

void BootstrapPresenter::FollowProgress() {
    auto progress = bootstrapper->Progress();
    // A run may start with the progress object already followed; subscribing again would deliver
    // each of its values twice.
    if (!progress || progress == followedProgress_) {
        return;
    }
    followedProgress_ = progress;
    subscriptions_.Add(
        progress->Subscribe(sys::Weakly(*this, &BootstrapPresenter::OnLoadingProgressChanged)));
}

void BootstrapPresenter::OnDestroy() {
    subscriptions_.Dispose();
}

void BootstrapPresenter::OnLoadingProgressChanged(float progress) {
    if (progress > 0.0f && !hasBarLoaded_) {
        StartRoutine(StartLoadingBarProgress());
    }
    lastBootstrapProgress_ = progress;
}

// Progress of 0.8 gives factor 2 and 0.3 gives 0.5; exactly 0.5 keeps the normal pace.
float BootstrapPresenter::GetLoadingSpeedFactor() const {
    if (lastBootstrapProgress_ > 0.5f) {
        return 2.0f;
    }
    if (lastBootstrapProgress_ < 0.5f) {
        return 0.5f;
    }
    return 1.0f;
}

void BootstrapPresenter::OnRetry() {
    if (engine::Alive(initalLoadingTextContainer)) {
        initalLoadingTextContainer->SetActive(false);
    }
    // The runner raises the event before it counts the retry.
    const auto retries = bootstrapper->RetryCount()->Value();
    // The two conditions exclude each other: a count of 0 or 1 shows the generic error, 2 or more
    // the network one.
    if (engine::Alive(genericErrorContainer)) {
        genericErrorContainer->SetActive(retries < 2);
    }
    if (engine::Alive(networkErrorContainer)) {
        networkErrorContainer->SetActive(retries > 1);
    }
}

engine::Routine BootstrapPresenter::StartLoadingBarProgress() {
    hasBarLoaded_ = true;
    barValue_ = sys::MakeRef<rx::ReactiveProperty<float>>(0.0f);
    if (fillBar && fillBar->Model()) {
        subscriptions_.Add(fillBar->Model()->Set(sys::Ref<rx::IObservable<float>>(barValue_)));
    }
    // The first half runs at factor 1 and takes about 1.5 seconds. The factor is then read anew
    // each frame: the second half takes about 0.75 seconds at 2, or 3 seconds at 0.5. The last
    // step may carry the value slightly above 1.
    while (barValue_->Value() < 1.0f) {
        if (barValue_->Value() > 0.5f) {
            loadingSpeedFactor_ = GetLoadingSpeedFactor();
        }
        barValue_->SetValue(barValue_->Value() +
                            engine::Time::DeltaTime() * loadingSpeedFactor_ / DefaultLoadingTime);
        co_await tasks::NextFrame();
    }
}

} // namespace Kavo::UI::Bootstrapping
