// What the screen-effect players share: while their model is there they count as one of its
// players, and each start of a play shows the effect, waits its duration in scaled game time and
// marks the model current at that moment completed. OnPlay starts the same (for animation events).
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "ScreenEffects/IScreenEffect.h"
#include "engine/Routine.h"

namespace Kavo::ScreenEffects {

// The designer-set fields of ScreenEffectPlayerBase, copied whole with its object.
struct ScreenEffectPlayerBaseSettings {
    bool useCustomDuration = false;
    float duration = 0.0f;
    bool operator==(const ScreenEffectPlayerBaseSettings&) const = default;
};

class ScreenEffectPlayerBase : public ReactiveAssets::ReactiveAssetReferenceComponent<IScreenEffect>,
                               public ScreenEffectPlayerBaseSettings {
public:
    ScreenEffectPlayerBase() = default;
    ScreenEffectPlayerBase(const ScreenEffectPlayerBase& other)
        : sys::Object(other), ReactiveAssetReferenceComponent<IScreenEffect>(other),
          ScreenEffectPlayerBaseSettings(other) {}
    const ScreenEffectPlayerBaseSettings& Settings() const { return *this; }
    void SetSettings(const ScreenEffectPlayerBaseSettings& settings) {
        static_cast<ScreenEffectPlayerBaseSettings&>(*this) = settings;
    }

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
