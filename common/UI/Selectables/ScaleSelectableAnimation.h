// Scales a transform uniformly towards each state's scale.
#pragma once

#include "UI/Selectables/SelectableAnimation.h"
#include "engine/Transform.h"

namespace Kavo::Selectables::Presentation {

// The default of 1.0 leaves an unconfigured normal state at unit scale.
struct ScaleSelectableAnimationConfig : SelectableAnimationStateConfig {
    float TargetScale = 1.0f;
};

class ScaleSelectableAnimation : public SelectableAnimation<ScaleSelectableAnimationConfig> {
public:
    using Config = ScaleSelectableAnimationConfig;

    // When this is not alive, recording and sampling do nothing.
    sys::Ref<engine::Transform> target;

protected:
    void OnStartAnimation() override;
    void Sample(float t, const Config& config) override;

private:
    // Taken from the target at each transition start; 1.0 applies only until the first reading.
    float startScale_ = 1.0f;
};

} // namespace Kavo::Selectables::Presentation
