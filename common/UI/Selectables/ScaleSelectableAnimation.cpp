/*
 * Blends one number, the recorded x scale, and writes it to all three axes.
 */
#include "UI/Selectables/ScaleSelectableAnimation.h"

#include "engine/math/Mathf.h"

namespace Kavo::Selectables::Presentation {

void ScaleSelectableAnimation::OnStartAnimation() {
    if (engine::Alive(target)) {
        // Only x is read, so a transform with uneven axes turns uniform at the first sample.
        startScale_ = target->LocalScale().x;
    }
}

void ScaleSelectableAnimation::Sample(float t, const Config& config) {
    if (!engine::Alive(target)) {
        return;
    }
    const float s = startScale_ + engine::Mathf::Clamp01(t) * (config.TargetScale - startScale_);
    target->SetLocalScale(engine::Vector3{s, s, s});
}

} // namespace Kavo::Selectables::Presentation
