// Moves a rectangle's anchors towards each state's anchors.
#pragma once

#include "UI/Selectables/RectPairSelectableAnimation.h"

namespace Kavo::Selectables::Presentation {

// The corners the rectangle reaches in one state. Outside the normal state they count only while
// IsEnabled is set.
struct AnchorSelectableAnimationConfig : SelectableAnimationStateConfig {
    engine::Vector2 AnchorMin;
    engine::Vector2 AnchorMax;
};

// Adds no code: the member pointers pair each config field with the getter and setter it drives,
// min first.
class AnchorSelectableAnimation
    : public RectPairSelectableAnimation<
          AnchorSelectableAnimationConfig, &AnchorSelectableAnimationConfig::AnchorMin,
          &AnchorSelectableAnimationConfig::AnchorMax, &engine::RectTransform::AnchorMin,
          &engine::RectTransform::SetAnchorMin, &engine::RectTransform::AnchorMax,
          &engine::RectTransform::SetAnchorMax> {};

} // namespace Kavo::Selectables::Presentation
