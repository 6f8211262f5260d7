/*
 * Records every graphic's alpha when a transition starts and blends from that record on each
 * sample.
 */
#include "UI/Selectables/FadeSelectableAnimation.h"

#include "engine/math/Mathf.h"

namespace Kavo::Selectables::Presentation {

void FadeSelectableAnimation::OnStartAnimation() {
    startAlphas_.assign(graphics.size(), 1.0f);
    for (std::size_t i = 0; i < graphics.size(); ++i) {
        if (engine::Alive(graphics[i])) {
            startAlphas_[i] = graphics[i]->Alpha();
        }
    }
}

void FadeSelectableAnimation::Sample(float t, const Config& config) {
    const float u = engine::Mathf::Clamp01(t);
    // Bounded by both sizes, since graphics added during a transition have no start value yet.
    for (std::size_t i = 0; i < graphics.size() && i < startAlphas_.size(); ++i) {
        if (engine::Alive(graphics[i])) {
            // From 1.0 to a target of 0.25, u 0.5 gives 0.625.
            graphics[i]->SetAlpha(startAlphas_[i] + u * (config.TargetAlpha - startAlphas_[i]));
        }
    }
}

} // namespace Kavo::Selectables::Presentation
