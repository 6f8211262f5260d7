/*
 * Hands the SDK a user id and starts it, then waits for a limited time for its initialized
 * notification. The notification passes through a completion source that is completed on the main
 * thread. A failure while setting up is rethrown with a fuller message, while a start that does
 * not come in time only logs a warning.
 */
#include "Ads/BootstrapMaxSdk.h"

#include "system/Log.h"
#include "tasks/PlayerLoop.h"
#include "tasks/TaskCompletionSource.h"

namespace Kavo::Ads {

BootstrapMaxSdk::BootstrapMaxSdk(std::string userIdKey, sys::Ref<services::IMediationSdk> sdk,
                                 double startTimeoutSeconds)
    : userIdKey_(std::move(userIdKey)), sdk_(std::move(sdk)), startTimeoutSeconds_(startTimeoutSeconds) {}

tasks::Task<> BootstrapMaxSdk::RunInternal(tasks::CancellationToken cancellationToken) {
    return Start(std::static_pointer_cast<BootstrapMaxSdk>(shared_from_this()), std::move(cancellationToken));
}

tasks::Task<> BootstrapMaxSdk::Start(sys::Ref<BootstrapMaxSdk> self,
                                     tasks::CancellationToken cancellationToken) {
    auto sdk = self->sdk_ ? self->sdk_ : services::AdMediation::Current();
    auto started = sys::MakeRef<tasks::TaskCompletionSource<>>();
    // Zero means that no callback was registered yet, so the catch block below has nothing to
    // remove.
    std::uint64_t callbackId = 0;
    try {
        sdk->SetUserId(self->Get<std::string>(sys::Any(self->userIdKey_)));
        // The notification may come from the SDK's own thread.
        std::weak_ptr<tasks::TaskCompletionSource<>> weakStarted = started;
        // Registered before InitializeSdk, so that even a notification sent during that call is
        // received. The weak reference makes one that arrives after the source is gone do nothing.
        callbackId = sdk->AddSdkInitializedCallback([weakStarted] {
            tasks::PostToMainThread([weakStarted] {
                if (auto source = weakStarted.lock()) {
                    source->TrySetResult();
                }
            });
        });
        sdk->InitializeSdk();
    } catch (const std::exception& error) {
        if (callbackId != 0) {
            sdk->RemoveSdkInitializedCallback(callbackId);
        }
        throw sys::InvalidOperationException(std::string("Could not initialize MAX Ad Provider: ") +
                                             error.what() + " \n " + sys::Log::Describe(error));
    }
    bool ok = false;
    try {
        ok = co_await Bootstrap::AwaitOptionalStep(started->Task(), "The mediation SDK's start",
                                                   cancellationToken, self->startTimeoutSeconds_);
    } catch (...) {
        // Cancellation also leaves through here, and the callback must not stay registered on the
        // SDK.
        sdk->RemoveSdkInitializedCallback(callbackId);
        throw;
    }
    sdk->RemoveSdkInitializedCallback(callbackId);
    if (!ok) {
        sys::Log::Warning("Rewarded adverts are unavailable until the mediation SDK has started");
    }
}

} // namespace Kavo::Ads
