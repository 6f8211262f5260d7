// Runs a looping animation while its model flag is set (or, inverted, while it is clear).
#pragma once

#include "Animations/SerializableLoopingAnimation.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"

namespace Kavo::Animations {

class TogglePlayLoopingAnimation : public ReactiveAssets::ReactiveAssetReferenceComponent<bool> {
public:
    bool invertIsPlaying = false;
    sys::Ref<SerializableLoopingAnimation> loopingAnimation;

protected:
    void OnModelChanged(const bool& isPlaying) override {
        if (routine_) {
            StopRoutine(routine_);
            routine_ = nullptr;
        }
        if (isPlaying == invertIsPlaying) {
            loopingAnimation->SetIsPlaying(false);
            loopingAnimation->Reset();
        } else {
            routine_ = StartRoutine(loopingAnimation->Play());
        }
    }

private:
    engine::RoutineHandle routine_;
};

} // namespace Kavo::Animations
