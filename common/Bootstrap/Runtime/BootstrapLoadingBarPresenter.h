// Moves a float presenter (the loading bar) towards the runner's progress: each new value starts
// a move from the bar's current value that lasts moveDuration seconds of scaled time.
#pragma once

#include "Bootstrap/Runtime/BootstrapRunner.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace Kavo::Bootstrap {

class BootstrapLoadingBarPresenter : public engine::Behaviour {
public:
    BootstrapLoadingBarPresenter() = default;
    BootstrapLoadingBarPresenter(const BootstrapLoadingBarPresenter&) = delete;

    sys::Ref<BootstrapRunner> bootstrapper;
    sys::Ref<ReactiveAssets::ReactiveAssetReferenceComponent<float>> fillBar;
    float moveDuration = 0.175f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnProgress(float target);
    engine::Routine Move(float target);
    void StopMove();

    engine::RoutineHandle move;
    sys::Ref<rx::IDisposable> subscription;
};

} // namespace Kavo::Bootstrap
