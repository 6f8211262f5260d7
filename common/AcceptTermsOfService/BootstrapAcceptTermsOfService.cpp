/*
 * Binds a new controller, then awaits its two decisions in order.
 */
#include "AcceptTermsOfService/BootstrapAcceptTermsOfService.h"

#include "AcceptTermsOfService/AcceptTermsOfServiceController.h"

namespace Kavo::Bootstrapping {

namespace {

// Takes the reference by value: the coroutine outlives RunInternal's local variable, and its own
// copy keeps the controller alive across both waits.
tasks::Task<> Accept(sys::Ref<AcceptTermsOfService::AcceptTermsOfServiceController> controller) {
    co_await controller->AcceptTermsOfServiceAsync();
    co_await controller->DetermineAppTrackingAsync();
}

} // namespace

tasks::Task<> BootstrapAcceptTermsOfService::RunInternal(tasks::CancellationToken) {
    auto controller = Bind<AcceptTermsOfService::AcceptTermsOfServiceController>(
        sys::MakeRef<AcceptTermsOfService::AcceptTermsOfServiceController>(sceneName_, AppTrackingSceneName));
    return Accept(controller);
}

} // namespace Kavo::Bootstrapping
