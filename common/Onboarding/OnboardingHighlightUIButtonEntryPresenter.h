// One highlight's frame: coloured and rounded from its animation config, pulsing for as long as it
// is shown, and raising its anchor above the dark background when the config darkens the screen.
#pragma once

#include "Onboarding/OnboardingHighlightUIButtonConfig.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UniformRoundedCorners.h"
#include "tween/Sequence.h"

#include <memory>
#include <vector>

namespace Kavo::Onboarding {

// The designer-set fields of OnboardingHighlightUIButtonEntryPresenter, copied whole with its object.
struct OnboardingHighlightUIButtonEntryPresenterSettings {
    // Its alpha and the scale of its transform are both animated, so everything under it pulses as
    // one.
    sys::Ref<engine::CanvasGroup> canvasGroup;
    sys::Ref<engine::Graphic> fillGraphic;
    sys::Ref<engine::Graphic> outlineGraphic;
    sys::Ref<engine::Graphic> shineGraphic;
    // All get the same corner radius; entries that are not alive are skipped.
    std::vector<sys::Ref<engine::UniformRoundedCorners>> uniformModifiers;
    bool operator==(const OnboardingHighlightUIButtonEntryPresenterSettings&) const = default;
};

// The settings sit in a base struct so that they can be copied, compared and assigned as one,
// apart from the running state kept in the private fields.
class OnboardingHighlightUIButtonEntryPresenter
    : public ReactiveAssets::ReactiveAssetReferenceComponent<OnboardingHighlightUIButtonConfig>,
      public OnboardingHighlightUIButtonEntryPresenterSettings {
public:
    // Order of the anchor's canvas while it is raised. The dark background has to sort below it
    // for the anchor to show on top.
    static constexpr int SortingOrderWithBackground = 30001;

    OnboardingHighlightUIButtonEntryPresenter() = default;
    // The sequence, the raised canvas and its saved order are left at their defaults, so a copy
    // starts with nothing to stop or restore and does not undo a lift made by the original.
    OnboardingHighlightUIButtonEntryPresenter(const OnboardingHighlightUIButtonEntryPresenter& other)
        : sys::Object(other), ReactiveAssetReferenceComponent<OnboardingHighlightUIButtonConfig>(other),
          OnboardingHighlightUIButtonEntryPresenterSettings(other) {}
    ENGINE_CLONEABLE(OnboardingHighlightUIButtonEntryPresenter)
    const OnboardingHighlightUIButtonEntryPresenterSettings& Settings() const { return *this; }
    void SetSettings(const OnboardingHighlightUIButtonEntryPresenterSettings& settings) {
        static_cast<OnboardingHighlightUIButtonEntryPresenterSettings&>(*this) = settings;
    }
    // Makes a clone's references point at its own cloned parts rather than the original's. A
    // reference field added to the settings needs its line here too.
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(canvasGroup);
        map.Remap(fillGraphic);
        map.Remap(outlineGraphic);
        map.Remap(shineGraphic);
        map.Remap(uniformModifiers);
    }

    // Null while nothing has been started, and again once the model is cleared.
    const std::shared_ptr<tween::Sequence>& HighlightSequence() const { return highlightSequence_; }

protected:
    void OnModelChanged(const sys::Ref<OnboardingHighlightUIButtonConfig>& model) override;
    void OnModelChangedToNull() override;

private:
    void Raise(const sys::Ref<engine::Transform>& anchor,
               const sys::Ref<OnboardingHighlightUIButtonAnimationConfig>& animation);
    void RestoreCanvas();
    void StopSequence();

    std::shared_ptr<tween::Sequence> highlightSequence_;
    // The canvas whose order is changed at present, or null. The two fields below have a meaning
    // only while it is set.
    sys::Ref<engine::Canvas> modifiedCanvas_;
    int originalSortingOrder_ = 0;
    bool destroyCanvasAfterHighlight_ = false;
};

} // namespace Kavo::Onboarding
