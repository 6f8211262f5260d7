// The shared body of the anchor and offset animations: two corner vectors of a rectangle moved
// from where they were towards the state's pair.
#pragma once

#include "UI/Selectables/SelectableAnimation.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace Kavo::Selectables::Presentation {

// Fields and accessors are template arguments, so each kind is bound at compile time and needs no
// overrides. Every getter must match its setter, or the blend would start from a different
// property than the one it writes.
template <class TConfig, engine::Vector2 TConfig::*MinField, engine::Vector2 TConfig::*MaxField,
          engine::Vector2 (engine::RectTransform::*GetMin)() const,
          void (engine::RectTransform::*SetMin)(engine::Vector2),
          engine::Vector2 (engine::RectTransform::*GetMax)() const,
          void (engine::RectTransform::*SetMax)(engine::Vector2)>
class RectPairSelectableAnimation : public SelectableAnimation<TConfig> {
public:
    using Config = TConfig;

    sys::Ref<engine::RectTransform> target;

protected:
    // Reads the present corners, so a transition that follows a cancelled one continues without a
    // jump.
    void OnStartAnimation() override {
        if (engine::Alive(target)) {
            startMin_ = ((*target).*GetMin)();
            startMax_ = ((*target).*GetMax)();
        }
    }
    void Sample(float t, const Config& config) override {
        // The target can go away between frames while the routine is still running.
        if (!engine::Alive(target)) {
            return;
        }
        // Clamped, so a curve that overshoots 1 stops at the state's pair.
        const float u = engine::Mathf::Clamp01(t);
        ((*target).*SetMin)(startMin_ + (config.*MinField - startMin_) * u);
        ((*target).*SetMax)(startMax_ + (config.*MaxField - startMax_) * u);
    }

private:
    engine::Vector2 startMin_;
    engine::Vector2 startMax_;
};

} // namespace Kavo::Selectables::Presentation
