#include "UI/Bootstrapping/BootstrapPresenter.h"

#include "engine/Time.h"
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
    std::weak_ptr<engine::Component> weak = weak_from_this();
    auto self = [weak] { return std::static_pointer_cast<BootstrapPresenter>(weak.lock()); };
    // The runner has its progress from its first run on; the entry step stays the same object.
    FollowProgress();
    subscriptions_.Add(bootstrapper->OnStartRunning()->Subscribe([weak](const rx::Unit&) {
        if (auto presenter = std::static_pointer_cast<BootstrapPresenter>(weak.lock())) {
            presenter->FollowProgress();
        }
    }));
    subscriptions_.Add(bootstrapper->OnRetry()->Subscribe([self](const rx::Unit&) {
        if (auto presenter = self()) {
            presenter->OnRetry();
        }
    }));
}

void BootstrapPresenter::FollowProgress() {
    auto progress = bootstrapper->Progress();
    if (!progress || progress == followedProgress_) {
        return;
    }
    followedProgress_ = progress;
    std::weak_ptr<engine::Component> weak = weak_from_this();
    subscriptions_.Add(progress->Subscribe([weak](const float& value) {
        if (auto presenter = std::static_pointer_cast<BootstrapPresenter>(weak.lock())) {
            presenter->OnLoadingProgressChanged(value);
        }
    }));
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
    while (barValue_->Value() < 1.0f) {
        if (barValue_->Value() > 0.5f) {
            loadingSpeedFactor_ = GetLoadingSpeedFactor();
        }
        barValue_->SetValue(barValue_->Value() +
                            engine::Time::DeltaTime() * loadingSpeedFactor_ / DEFAULT_LOADING_TIME);
        co_await tasks::NextFrame();
    }
}

} // namespace Kavo::UI::Bootstrapping
