/*
 * Turns the SDK's callback-style start into a task: the callback completes a completion source,
 * and Start awaits its task through AwaitOptionalStep.
 */
#include "Facebook/BootstrapFacebookSDK.h"

#include "Bootstrap/Runtime/OptionalStep.h"
#include "system/Exceptions.h"
#include "system/Log.h"
#include "tasks/TaskCompletionSource.h"

namespace Kavo::Facebook {

BootstrapFacebookSDK::BootstrapFacebookSDK(sys::Ref<services::ISocialSdk> sdk) : sdk_(std::move(sdk)) {
    if (!sdk_) {
        throw sys::ArgumentNullException("sdk");
    }
}

tasks::Task<> BootstrapFacebookSDK::RunInternal(tasks::CancellationToken cancellationToken) {
    // Start takes an owning reference, which its coroutine frame holds, so the step stays alive
    // while suspended.
    return Start(std::static_pointer_cast<BootstrapFacebookSDK>(shared_from_this()),
                 std::move(cancellationToken));
}

tasks::Task<> BootstrapFacebookSDK::Start(sys::Ref<BootstrapFacebookSDK> self,
                                          tasks::CancellationToken cancellationToken) {
    auto completion = sys::MakeRef<tasks::TaskCompletionSource<>>();
    // The callback holds the source only weakly: an answer that comes after the source is gone
    // still activates the app or logs the error, but completes nothing.
    std::weak_ptr<tasks::TaskCompletionSource<>> weak = completion;
    auto sdk = self->sdk_;
    auto callback = [weak, sdk] {
        if (sdk->IsInitialized()) {
            sdk->ActivateApp();
        } else {
            sys::Log::Error("Failed to Initialize the Facebook SDK");
        }
        if (auto source = weak.lock()) {
            source->TrySetResult();
        }
    };
    try {
        if (sdk->IsInitialized()) {
            callback();
        } else {
            sdk->Initialize(callback);
        }
    } catch (const std::exception& error) {
        // A throw from Initialize, or from ActivateApp when the callback runs directly, is stored
        // in the task and so reaches AwaitOptionalStep.
        completion->TrySetException(std::current_exception());
        (void)error;
    }
    co_await Bootstrap::AwaitOptionalStep(completion->Task(), "The social SDK's start", cancellationToken);
}

} // namespace Kavo::Facebook
