/*
 * Listens to two signals in turn for each flow: its start, then its completion. Initialize
 * subscribes to the starts, and a start looks up the numeric id and subscribes to the completion
 * flag, which logs the event when it turns true. All subscriptions share one container, emptied by
 * Dispose.
 */
#include "Onboarding/OnboardingFlowAnalyticsController.h"

#include "rx/Operators.h"
#include "system/Exceptions.h"
#include "system/Log.h"

#include <utility>

namespace Kavo::Onboarding {

OnboardingFlowAnalyticsController::OnboardingFlowAnalyticsController(
    sys::Ref<Analytics::IAnalyticsService> analyticsService,
    std::vector<sys::Ref<IOnboardingFlowController>> onboardingFlows,
    sys::OrderedMap<std::string, std::int32_t> onboardingFlowNumericIds)
    : analyticsService_(std::move(analyticsService)), onboardingFlows_(std::move(onboardingFlows)),
      onboardingFlowNumericIds_(std::move(onboardingFlowNumericIds)) {
    if (!analyticsService_) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'analyticsService')");
    }
}

void OnboardingFlowAnalyticsController::Initialize() {
    for (const auto& flow : onboardingFlows_) {
        // A weak reference keeps the handler, which the flow's own signal holds, from forming an
        // ownership cycle with the flow. Initialize has to run before the flows signal their
        // start, as that signal is what leads to the report.
        std::weak_ptr<IOnboardingFlowController> weak = flow;
        disposables_.Add(flow->OnStarted()->Subscribe([this, weak](const rx::Unit&) {
            if (auto started = weak.lock()) {
                OnOnboardingFlowStarted(started);
            }
        }));
    }
}

void OnboardingFlowAnalyticsController::OnOnboardingFlowStarted(
    const sys::Ref<IOnboardingFlowController>& flow) {
    // A failure here would reach the flow's run and stop it, so a bad id is only reported.
    const auto* numericId = onboardingFlowNumericIds_.find(flow->Id());
    if (!numericId) {
        sys::Log::Error("The onboarding flow \"" + flow->Id() +
                        "\" has no numeric analytics id; its completion is not reported.");
        return;
    }
    if (*numericId < 0) {
        // Its event name would hold a "-", which event names may not.
        sys::Log::Error("The onboarding flow \"" + flow->Id() + "\" has the negative numeric analytics id " +
                        std::to_string(*numericId) + "; its completion is not reported.");
        return;
    }
    // An id of 7 gives "onboarding_7_completed"; 0 is accepted as well.
    const std::string eventName = "onboarding_" + std::to_string(*numericId) + "_completed";
    // The flag is false while the flow runs, and the filter drops that value so that only
    // completion is logged.
    disposables_.Add(
        rx::Where(flow->IsCompleted(), [](bool completed) {
            return completed;
        })->Subscribe([this, eventName](const bool&) { analyticsService_->LogEvent(eventName); }));
}

// The handlers capture a bare `this`, so they must be dropped before the object goes; the
// destructor clears them too.
void OnboardingFlowAnalyticsController::Dispose() {
    disposables_.Clear();
}

} // namespace Kavo::Onboarding
