/*
 * Keeps the save dictionary in step with the running flows. Initialize makes sure each flow has a
 * record, then subscribes to its step index and completed flag; a change goes to OnSaveDataChanged
 * together with a small setter that writes it into the record. The flows hold the live state and
 * the records follow it. Initialize may run again, since it drops the earlier subscriptions first.
 */
#include "Onboarding/OnboardingFlowSaveDataController.h"

#include "system/Exceptions.h"

#include <utility>

namespace Kavo::Onboarding {

OnboardingFlowSaveDataController::OnboardingFlowSaveDataController(
    std::shared_ptr<OnboardingFlowSaveDataDictionary> saveData,
    std::vector<sys::Ref<IOnboardingFlowController>> onboardingFlowControllers)
    : SaveDataController<OnboardingFlowSaveDataDictionary>(std::move(saveData)),
      onboardingFlowControllers_(std::move(onboardingFlowControllers)) {
    if (!SaveData()) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'saveData')");
    }
}

void OnboardingFlowSaveDataController::Initialize() {
    subscriptions_.Clear();
    // The subscriptions capture this raw pointer as well as `this`, so they must not outlive the
    // controller.
    OnboardingFlowSaveDataDictionary* records = SaveData().get();
    for (const auto& flow : onboardingFlowControllers_) {
        const std::string id = flow->Id();
        if (!records->contains(id)) {
            records->insert(id, OnboardingFlowSaveData{});
        }
        // Looked up at each change: the dictionary may have grown since, moving its records.
        subscriptions_.Add(
            flow->CurrentStepIndex()->Subscribe([this, records, id](const std::int32_t& index) {
                OnSaveDataChanged(index, [records, &id](std::int32_t v) {
                    if (auto* record = records->find(id)) {
                        record->CurrentStepIndex = v;
                    }
                });
            }));
        subscriptions_.Add(flow->IsCompleted()->Subscribe([this, records, id](const bool& completed) {
            OnSaveDataChanged(completed, [records, &id](bool v) {
                if (auto* record = records->find(id)) {
                    record->IsCompleted = v;
                }
            });
        }));
    }
    // Set after the loop, so the current values pushed while subscribing lead to one signal rather
    // than one per property.
    SetIsInitialized(true);
}

void OnboardingFlowSaveDataController::Dispose() {
    SetIsInitialized(false);
    subscriptions_.Clear();
}

} // namespace Kavo::Onboarding
