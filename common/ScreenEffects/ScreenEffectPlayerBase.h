// What the screen-effect players share: while their model is there they count as one of its
// players, and each start of a play shows the effect, waits its duration in scaled game time and
// marks the model current at that moment completed. OnPlay starts the same (for animation events).
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "ScreenEffects/IScreenEffect.h"
#include "engine/Routine.h"

namespace Kavo::ScreenEffects {

class ScreenEffectPlayerBase : public ReactiveAssets::ReactiveAssetReferenceComponent<IScreenEffect> {
public:
    ScreenEffectPlayerBase() = default;
    ScreenEffectPlayerBase(const ScreenEffectPlayerBase& other)
        : sys::Object(other), ReactiveAssetReferenceComponent<IScreenEffect>(other),
          useCustomDuration(other.useCustomDuration), duration(other.duration) {}

    bool useCustomDuration = false;
    float duration = 0.0f;

    void OnPlay();
    // `duration` when useCustomDuration, else what the player's own content lasts.
    float Duration() const { return useCustomDuration ? duration : ContentDuration(); }

protected:
    void OnModelChanged(const sys::Ref<IScreenEffect>& model) override;

    // Starts showing the effect.
    virtual void StartShowing() = 0;
    virtual float ContentDuration() const = 0;

private:
    engine::Routine PlayRoutine();
};

} // namespace Kavo::ScreenEffects
