// The base of a game's flow factory: the game builds each of its flows through CreateFlow, which
// reads the flow's record and keeps the flow so that Dispose can cancel every run together.
#pragma once

#include "Bootstrap/Runtime/ContainerFactory.h"
#include "Onboarding/OnboardingFlowController.h"
#include "Onboarding/OnboardingFlowSaveData.h"

#include <string>
#include <vector>

namespace Kavo::Onboarding {

using OnboardingFlows = std::vector<sys::Ref<IOnboardingFlowController>>;

class OnboardingFlowFactory
    : public Bootstrap::ContainerFactory<OnboardingFlowSaveDataDictionary, OnboardingFlows>,
      public rx::IDisposable {
public:
    using Bootstrap::ContainerFactory<OnboardingFlowSaveDataDictionary, OnboardingFlows>::Create;

    // Cancels the run of every flow made (flows that never ran are skipped) and forgets them.
    void Dispose() override;
    virtual void DebugSkipOnboarding() {}

protected:
    virtual std::function<bool()> GetIsAutoCompleted(const std::string& id) = 0;
    virtual std::vector<OnboardingFlowController::Step> GetOnboardingFlowSteps(const std::string& id) = 0;

    // A second flow with the same id is an argument error.
    sys::Ref<OnboardingFlowController> CreateFlow(const std::string& id,
                                                  const OnboardingFlowSaveDataDictionary& saveData);

private:
    // The stored record, or a new one that is not added (the save-data controller adds its own).
    static OnboardingFlowSaveData GetSaveData(const std::string& id,
                                              const OnboardingFlowSaveDataDictionary& saveData);

    sys::OrderedMap<std::string, sys::Ref<OnboardingFlowController>> onboardingFlows_;
};

} // namespace Kavo::Onboarding
