// Copies every change of the flows' step index and completed flag into their records, adding a
// record (with no id) for a flow that has none, and signals each change once initialised.
#pragma once

#include "Initalizables/IInitializable.h"
#include "Onboarding/IOnboardingFlowController.h"
#include "Onboarding/OnboardingFlowSaveData.h"
#include "Saving/SaveDataController.h"
#include "rx/Disposable.h"
#include "system/Type.h"

#include <memory>
#include <vector>

namespace Kavo::Onboarding {

class OnboardingFlowSaveDataController final
    : public Saving::SaveDataController<OnboardingFlowSaveDataDictionary>,
      public Initializables::IInitializable,
      public rx::IDisposable {
public:
    OnboardingFlowSaveDataController(
        std::shared_ptr<OnboardingFlowSaveDataDictionary> saveData,
        std::vector<sys::Ref<IOnboardingFlowController>> onboardingFlowControllers);
    ~OnboardingFlowSaveDataController() override { subscriptions_.Clear(); }

    // Brings every record in line with its flow at once, then signals once as it becomes initialised.
    void Initialize() override;
    void Dispose() override;

private:
    std::vector<sys::Ref<IOnboardingFlowController>> onboardingFlowControllers_;
    rx::CompositeDisposable subscriptions_;
};

} // namespace Kavo::Onboarding

SYS_TYPE_BASES(Kavo::Onboarding::OnboardingFlowSaveDataController, Kavo::Saving::ISaveDataController,
               Kavo::Initializables::IInitializable, rx::IDisposable)
