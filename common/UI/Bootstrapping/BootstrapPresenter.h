// The loading screen's presenter: once the runner reports its first progress it fills the bar at a
// paced speed (faster when the real progress is past half, slower when it is behind), and on each
// retry of the runner it swaps the loading text for an error message, generic at first, then one
// about the network.
#pragma once

#include "Bootstrap/Runtime/BootstrapRunner.h"
#include "UI/FillBar/FillBar.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"

namespace Kavo::UI::Bootstrapping {

class BootstrapPresenter final : public engine::Behaviour {
public:
    // Seconds to fill the bar at speed factor 1.
    static constexpr float DefaultLoadingTime = 3.0f;

    sys::Ref<FillBar> fillBar;
    sys::Ref<engine::GameObject> genericErrorContainer;
    sys::Ref<engine::GameObject> networkErrorContainer;
    // May be unset.
    sys::Ref<engine::GameObject> initalLoadingTextContainer;
    sys::Ref<Bootstrap::BootstrapRunner> bootstrapper;

    float LoadingSpeedFactor() const { return loadingSpeedFactor_; }
    bool HasBarLoaded() const { return hasBarLoaded_; }
    // The bar's own value (null before the bar starts).
    const sys::Ref<rx::ReactiveProperty<float>>& BarValue() const { return barValue_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void FollowProgress();
    void OnLoadingProgressChanged(float progress);
    float GetLoadingSpeedFactor() const;
    void OnRetry();
    engine::Routine StartLoadingBarProgress();

    rx::CompositeDisposable subscriptions_;
    bool hasBarLoaded_ = false;
    float loadingSpeedFactor_ = 1.0f;
    float lastBootstrapProgress_ = 0.0f;
    sys::Ref<rx::ReactiveProperty<float>> barValue_;
    sys::Ref<rx::IReadOnlyReactiveProperty<float>> followedProgress_;
};

} // namespace Kavo::UI::Bootstrapping
