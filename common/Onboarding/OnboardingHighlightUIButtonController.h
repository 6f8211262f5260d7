// The button highlights that are active, keyed by their anchor.
#pragma once

#include "Onboarding/OnboardingHighlightUIButtonConfig.h"
#include "rx/ReactiveDictionary.h"

#include <vector>

namespace Kavo::Onboarding {

// One highlight: the anchor it is keyed by, together with its config. Instances are reused, so a
// reference kept after removal may later describe a different anchor.
class OnboardingHighlightUIButton final : public sys::Object {
public:
    const ReactiveTransform& SceneAnchor() const { return sceneAnchor_; }
    const sys::Ref<OnboardingHighlightUIButtonConfig>& Config() const { return config_; }
    // Replaces both fields together, for a new object and a pooled one alike, so nothing of an
    // earlier use is left.
    void Set(ReactiveTransform sceneAnchor, sys::Ref<OnboardingHighlightUIButtonConfig> config) {
        sceneAnchor_ = std::move(sceneAnchor);
        config_ = std::move(config);
    }

private:
    ReactiveTransform sceneAnchor_;
    sys::Ref<OnboardingHighlightUIButtonConfig> config_;
};

using OnboardingHighlightDictionary =
    rx::IReadOnlyReactiveDictionary<ReactiveTransform, sys::Ref<OnboardingHighlightUIButton>>;

class IOnboardingHighlightUIButtonController : public virtual sys::Object {
public:
    // Handed out read-only, so that changes go through the two methods below, which keep the
    // dictionary and the pool in step.
    virtual sys::Ref<OnboardingHighlightDictionary> ActiveHighlights() const = 0;
    // An anchor already highlighted is an argument error.
    virtual void AddHighlight(const sys::Ref<OnboardingHighlightUIButtonConfig>& config) = 0;
    // An anchor not highlighted is out of range, named in the message.
    virtual void RemoveHighlight(const ReactiveTransform& sceneAnchor) = 0;
};

class OnboardingHighlightUIButtonController final : public IOnboardingHighlightUIButtonController {
public:
    sys::Ref<OnboardingHighlightDictionary> ActiveHighlights() const override { return activeHighlights_; }
    void AddHighlight(const sys::Ref<OnboardingHighlightUIButtonConfig>& config) override;
    void RemoveHighlight(const ReactiveTransform& sceneAnchor) override;

private:
    // Created with the controller and not replaced by its methods, so subscribers keep following
    // the same dictionary.
    sys::Ref<rx::ReactiveDictionary<ReactiveTransform, sys::Ref<OnboardingHighlightUIButton>>>
        activeHighlights_ =
            sys::MakeRef<rx::ReactiveDictionary<ReactiveTransform, sys::Ref<OnboardingHighlightUIButton>>>();
    // The last highlight returned is the first reused. A new one is made only when this is empty,
    // so active and pooled objects together do not outnumber the peak of simultaneous highlights:
    // adding two, removing both and adding a third leaves one here.
    std::vector<sys::Ref<OnboardingHighlightUIButton>> highlightPool_;
};

class OnboardingHighlightUIButtonControllerReactiveAsset final
    : public ReactiveAssets::ReactiveAsset<IOnboardingHighlightUIButtonController> {};

} // namespace Kavo::Onboarding

SYS_TYPE_BASES(Kavo::Onboarding::OnboardingHighlightUIButtonController,
               Kavo::Onboarding::IOnboardingHighlightUIButtonController)
