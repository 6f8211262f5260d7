/*
 * Builds flow controllers from saved progress and holds each one under its id until disposal.
 * CreateFlow takes the step index and completed flag from the stored record, or starts at step 0
 * and not completed, and asks the game's overrides for the auto-complete check and the steps.
 */
#include "Onboarding/OnboardingFlowFactory.h"

#include "system/Exceptions.h"

namespace Kavo::Onboarding {

void OnboardingFlowFactory::Dispose() {
    // The map is emptied before any flow is disposed, so a Dispose that reaches back into this
    // factory cannot disturb the loop.
    auto flows = onboardingFlows_.values();
    onboardingFlows_.clear();
    for (const auto& flow : flows) {
        flow->Dispose();
    }
}

sys::Ref<OnboardingFlowController>
OnboardingFlowFactory::CreateFlow(const std::string& id, const OnboardingFlowSaveDataDictionary& saveData) {
    const auto record = GetSaveData(id, saveData);
    auto flow = sys::MakeRef<OnboardingFlowController>(id, record.CurrentStepIndex, record.IsCompleted,
                                                       GetIsAutoCompleted(id), GetOnboardingFlowSteps(id));
    // The steps and the controller are already built by the time a duplicate id is refused.
    if (!onboardingFlows_.insert(id, flow)) {
        throw sys::ArgumentException("An item with the same key has already been added. Key: " + id);
    }
    return flow;
}

OnboardingFlowSaveData OnboardingFlowFactory::GetSaveData(const std::string& id,
                                                          const OnboardingFlowSaveDataDictionary& saveData) {
    if (const auto* record = saveData.find(id)) {
        return *record;
    }
    OnboardingFlowSaveData fresh;
    fresh.Id = id;
    return fresh;
}

} // namespace Kavo::Onboarding
