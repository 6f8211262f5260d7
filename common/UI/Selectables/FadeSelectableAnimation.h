// Fades graphics' alpha towards each state's alpha; their colours stay.
#pragma once

#include "UI/Selectables/SelectableAnimation.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace Kavo::Selectables::Presentation {

// With IsEnabled false, a state fades to the normal state's alpha instead.
struct FadeSelectableAnimationConfig : SelectableAnimationStateConfig {
    float TargetAlpha = 0.0f;
};

class FadeSelectableAnimation : public SelectableAnimation<FadeSelectableAnimationConfig> {
public:
    using Config = FadeSelectableAnimationConfig;

    // Graphics that are no longer alive keep their slot but are not touched.
    std::vector<sys::Ref<engine::Graphic>> graphics;

protected:
    void OnStartAnimation() override;
    void Sample(float t, const Config& config) override;

private:
    // Rebuilt at each transition start, with 1.0 standing in for graphics that are not alive.
    std::vector<float> startAlphas_;
};

} // namespace Kavo::Selectables::Presentation
