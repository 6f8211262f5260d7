// What a button highlight looks like (pulse timing, colours, corner radius, whether it blocks
// other input or darkens the screen) and which control it highlights.
#pragma once

#include "Onboarding/OnboardingPointer.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "engine/math/Color.h"

namespace Kavo::Onboarding {

class OnboardingHighlightUIButtonAnimationConfig final : public sys::Object {
public:
    bool BlockOtherInput = false;
    bool HasDarkBackgroundOverlay = false;
    float ScaleUpDurationSeconds = 1.0f;
    float TimeInBetweenCyclesSeconds = 0.3f;
    float StartScale = 0.6f;
    float HighlightCornerRadius = 20.0f;
    engine::Color FillColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color OutlineColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color ShineColor{1.0f, 1.0f, 1.0f, 1.0f};
};

class OnboardingHighlightUIButtonAnimationConfigReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<OnboardingHighlightUIButtonAnimationConfig> {};

class OnboardingHighlightUIButtonConfig final : public sys::Object {
public:
    // As a reactive property it is also the highlight's key.
    sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<engine::Transform>> SceneAnchor;
    sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<OnboardingHighlightUIButtonAnimationConfig>>
        AnimationConfig;

    // The animation config's current value; none when its asset is not set.
    sys::Ref<OnboardingHighlightUIButtonAnimationConfig> Animation() const {
        return AnimationConfig ? AnimationConfig->Value() : nullptr;
    }
};

} // namespace Kavo::Onboarding
