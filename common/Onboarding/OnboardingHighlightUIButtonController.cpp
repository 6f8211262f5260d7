/*
 * Keeps the active button highlights in a reactive dictionary and the spent ones in a pool.
 * AddHighlight takes an object from the pool, or makes one if it is empty, fills it and publishes
 * it under the config's anchor. RemoveHighlight takes it out of the dictionary and hands it back
 * to the pool.
 */
#include "Onboarding/OnboardingHighlightUIButtonController.h"

#include "engine/GameObject.h"
#include "system/Exceptions.h"

namespace Kavo::Onboarding {

void OnboardingHighlightUIButtonController::AddHighlight(
    const sys::Ref<OnboardingHighlightUIButtonConfig>& config) {
    if (!config) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'config')");
    }
    ReactiveTransform anchor = config->SceneAnchor;
    if (activeHighlights_->ContainsKey(anchor)) {
        throw sys::ArgumentException("An item with the same key has already been added.");
    }
    sys::Ref<OnboardingHighlightUIButton> highlight;
    if (highlightPool_.empty()) {
        highlight = sys::MakeRef<OnboardingHighlightUIButton>();
    } else {
        highlight = highlightPool_.back();
        highlightPool_.pop_back();
    }
    // Filled before Add, since observers of the dictionary can read the highlight as soon as it is
    // added.
    highlight->Set(anchor, config);
    activeHighlights_->Add(anchor, highlight);
}

void OnboardingHighlightUIButtonController::RemoveHighlight(const ReactiveTransform& sceneAnchor) {
    sys::Ref<OnboardingHighlightUIButton> highlight;
    if (!activeHighlights_->TryGetValue(sceneAnchor, highlight)) {
        auto value = sceneAnchor ? sceneAnchor->Value() : nullptr;
        const std::string name = engine::Alive(value) ? value->GetGameObject()->Name() : std::string();
        throw sys::ArgumentOutOfRangeException("The scene anchor is not currently highlighted. " + name +
                                               " (Parameter 'sceneAnchor')");
    }
    activeHighlights_->Remove(sceneAnchor);
    // The old anchor and config stay in the pooled object until the next Set replaces them.
    highlightPool_.push_back(highlight);
}

} // namespace Kavo::Onboarding
