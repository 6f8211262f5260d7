// Moves a rectangle's offsets towards each state's offsets.
#pragma once

#include "UI/Selectables/RectPairSelectableAnimation.h"

namespace Kavo::Selectables::Presentation {

// Where the rectangle's offsets end up in one state; unless IsEnabled is set, the normal state's
// pair is used.
struct OffsetSelectableAnimationConfig : SelectableAnimationStateConfig {
    engine::Vector2 OffsetMin;
    engine::Vector2 OffsetMax;
};

// Only binds the shared base to the offset accessors; recording, blending and the check on the
// target come from there.
class OffsetSelectableAnimation
    : public RectPairSelectableAnimation<
          OffsetSelectableAnimationConfig, &OffsetSelectableAnimationConfig::OffsetMin,
          &OffsetSelectableAnimationConfig::OffsetMax, &engine::RectTransform::OffsetMin,
          &engine::RectTransform::SetOffsetMin, &engine::RectTransform::OffsetMax,
          &engine::RectTransform::SetOffsetMax> {};

} // namespace Kavo::Selectables::Presentation
