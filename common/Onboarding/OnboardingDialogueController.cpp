/*
 * Steps through a copied list of texts and publishes the current one through a reactive property,
 * which is all that observers see.
 */
#include "Onboarding/OnboardingDialogueController.h"

#include "system/Exceptions.h"

namespace Kavo::Onboarding {

void OnboardingDialogueController::Add(const sys::Ref<OnboardingDialogueConfig>& config) {
    if (!config || config->Texts.empty()) {
        throw sys::ArgumentException("A dialogue series holds at least one text. (Parameter 'config')");
    }
    // Position and list are replaced before the first text is published, so observers reacting to
    // it find the new series.
    stepIndex_ = 0;
    dialogueTexts_ = config->Texts;
    currentDialogueText_->SetValue(dialogueTexts_.front());
}

void OnboardingDialogueController::AdvanceStep() {
    ++stepIndex_;
    const auto index = static_cast<std::size_t>(stepIndex_);
    currentDialogueText_->SetValue(stepIndex_ >= 0 && index < dialogueTexts_.size() ? dialogueTexts_[index]
                                                                                    : std::string());
}

} // namespace Kavo::Onboarding
