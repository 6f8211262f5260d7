// Reports each onboarding flow's completion as "onboarding_<numeric id>_completed", logged in the
// run in which the flow completes. A flow without a usable numeric id is logged as an error and
// not reported; it still runs.
#pragma once

#include "Analytics/IAnalyticsService.h"
#include "Initalizables/IInitializable.h"
#include "Onboarding/IOnboardingFlowController.h"
#include "rx/Disposable.h"
#include "system/OrderedMap.h"
#include "system/Type.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kavo::Onboarding {

class OnboardingFlowAnalyticsController final : public Initializables::IInitializable,
                                                public rx::IDisposable {
public:
    OnboardingFlowAnalyticsController(sys::Ref<Analytics::IAnalyticsService> analyticsService,
                                      std::vector<sys::Ref<IOnboardingFlowController>> onboardingFlows,
                                      sys::OrderedMap<std::string, std::int32_t> onboardingFlowNumericIds);
    ~OnboardingFlowAnalyticsController() override { disposables_.Clear(); }

    void Initialize() override;
    void Dispose() override;

private:
    void OnOnboardingFlowStarted(const sys::Ref<IOnboardingFlowController>& flow);

    sys::Ref<Analytics::IAnalyticsService> analyticsService_;
    std::vector<sys::Ref<IOnboardingFlowController>> onboardingFlows_;
    sys::OrderedMap<std::string, std::int32_t> onboardingFlowNumericIds_;
    rx::CompositeDisposable disposables_;
};

} // namespace Kavo::Onboarding

SYS_TYPE_BASES(Kavo::Onboarding::OnboardingFlowAnalyticsController, Kavo::Initializables::IInitializable,
               rx::IDisposable)
