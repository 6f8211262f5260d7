// A bar that shows a fraction by sliding its rectangle's pivot between the empty and the full
// position. The value met on enabling (and any other in that frame) is set at once; later ones
// slide, with the flash graphics fading from opaque.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "engine/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tween/Sequence.h"

#include <memory>
#include <vector>

namespace Kavo::UI {

class FillBar : public ReactiveAssets::ReactiveAssetReferenceComponent<float> {
public:
    FillBar() = default;
    // A copy (a pooled enemy's bar) has the same settings and no running slide.
    FillBar(const FillBar& other)
        : sys::Object(other), ReactiveAssetReferenceComponent(other),
          fillBarTransform(other.fillBarTransform), flashGraphics(other.flashGraphics),
          emptyPivotX(other.emptyPivotX), fullPivotX(other.fullPivotX),
          changeAnimationDuration(other.changeAnimationDuration), fillValue(other.fillValue) {}
    ENGINE_CLONEABLE(FillBar)

    sys::Ref<engine::RectTransform> fillBarTransform;
    std::vector<sys::Ref<engine::Graphic>> flashGraphics;
    float emptyPivotX = 1.0f;
    float fullPivotX = 0.0f;
    float changeAnimationDuration = 0.4f;
    float fillValue = 1.0f;

    // The editor's preview: shows fillValue at once.
    void OnValidate() override;
    bool IsAnimating() const;

    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(fillBarTransform);
        map.Remap(flashGraphics);
    }

protected:
    void OnEnable() override;
    void OnDestroy() override;
    void OnModelChanged(const float& model) override;

private:
    engine::Routine EndFirstFrame();

    std::shared_ptr<tween::Sequence> animationSequence_;
    bool isFirstFrameSinceEnabled_ = true;
};

} // namespace Kavo::UI
