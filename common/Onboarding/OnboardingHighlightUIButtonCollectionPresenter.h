// Hands each active button highlight an entry from a fixed pool, keeps the entry over its anchor
// every frame, shows the input blocker and the dark background while a shown highlight asks for
// them, and passes taps through to the highlighted control.
#pragma once

#include "Animations/ActiveHandler.h"
#include "Onboarding/OnboardingHighlightUIButtonController.h"
#include "Onboarding/OnboardingHighlightUIButtonEntryPresenter.h"
#include "engine/EventSystem.h"
#include "rx/Disposable.h"

#include <vector>

namespace Kavo::Onboarding {

// The designer-set fields of OnboardingHighlightUIButtonCollectionPresenter, copied whole with its object.
struct OnboardingHighlightUIButtonCollectionPresenterSettings {
    // Both handlers are optional; the presenter checks each for none before using it.
    sys::Ref<Animations::ActiveHandler> inputBlocker;
    sys::Ref<Animations::ActiveHandler> background;
    // The number of entries set here is the limit on highlights shown at once.
    std::vector<sys::Ref<OnboardingHighlightUIButtonEntryPresenter>> buttonHighlights;
    // The handlers and entries are compared by reference, not by their contents.
    bool operator==(const OnboardingHighlightUIButtonCollectionPresenterSettings&) const = default;
};

class OnboardingHighlightUIButtonCollectionPresenter
    : public ReactiveAssets::ReactiveAssetReferenceComponent<IOnboardingHighlightUIButtonController>,
      public engine::IPointerClickHandler,
      public OnboardingHighlightUIButtonCollectionPresenterSettings {
public:
    static constexpr const char* NoFreeEntryWarning =
        "No more button highlights available! Consider increasing the pool size.";

    OnboardingHighlightUIButtonCollectionPresenter() = default;
    // Copies the settings but not the pool or the active highlights: a copy starts with both empty
    // and fills its own pool in Awake. sys::Object is a virtual base, so the most derived
    // constructor has to pass `other` to it here, or it would be default-constructed.
    OnboardingHighlightUIButtonCollectionPresenter(
        const OnboardingHighlightUIButtonCollectionPresenter& other)
        : sys::Object(other), ReactiveAssetReferenceComponent<IOnboardingHighlightUIButtonController>(other),
          OnboardingHighlightUIButtonCollectionPresenterSettings(other) {}
    ENGINE_CLONEABLE(OnboardingHighlightUIButtonCollectionPresenter)
    const OnboardingHighlightUIButtonCollectionPresenterSettings& Settings() const { return *this; }
    void SetSettings(const OnboardingHighlightUIButtonCollectionPresenterSettings& settings) {
        // The cast limits the assignment to the settings base, leaving the pool and active
        // highlights untouched.
        static_cast<OnboardingHighlightUIButtonCollectionPresenterSettings&>(*this) = settings;
    }
    // Copied references still point at the source object's parts until the map exchanges them. A
    // reference field added to the settings needs a line here too.
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(inputBlocker);
        map.Remap(background);
        map.Remap(buttonHighlights);
    }

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnModelChanged(const sys::Ref<IOnboardingHighlightUIButtonController>& model) override;
    void OnModelChangedToNull() override;

private:
    // What one active highlight holds from OnHighlightAdded until OnHighlightRemoved.
    struct Shown {
        sys::Ref<OnboardingHighlightUIButton> highlight;
        sys::Ref<OnboardingHighlightUIButtonEntryPresenter> entry;
        sys::Ref<rx::CompositeDisposable> subscriptions;
        // Holds the per-frame update, replaced or emptied as the anchor's value changes, while
        // `subscriptions` lasts until the highlight is removed.
        sys::Ref<rx::SerialDisposable> follow;
    };

    void OnHighlightAdded(const ReactiveTransform& anchor,
                          const sys::Ref<OnboardingHighlightUIButton>& highlight);
    void OnAnchorChanged(const ReactiveTransform& anchor, const sys::Ref<engine::Transform>& value);
    void OnHighlightRemoved(const ReactiveTransform& anchor);
    void Follow(const ReactiveTransform& anchor);
    void UpdateBlockerAndBackground();

    // Free entries. After Awake an entry is either here or in one Shown record, so each removal
    // must return what the addition took.
    std::vector<sys::Ref<OnboardingHighlightUIButtonEntryPresenter>> buttonHighlightPool_;
    // Keyed by the anchor property and not by its transform, so a highlight keeps its record while
    // the transform comes and goes.
    sys::OrderedMap<ReactiveTransform, Shown> activeHighlights_;
};

} // namespace Kavo::Onboarding
