/*
 * Runs the steps as one coroutine driven by a cancellation token and publishes its progress
 * through reactive properties. Initialize starts it and Dispose cancels it.
 */
#include "Onboarding/OnboardingFlowController.h"

#include "system/Exceptions.h"
#include "tasks/Awaitables.h"

#include <utility>

namespace Kavo::Onboarding {

OnboardingFlowController::OnboardingFlowController(std::string id, std::int32_t currentStepIndex,
                                                   bool isCompleted, std::function<bool()> isAutoCompleted,
                                                   std::vector<Step> steps)
    : id_(std::move(id)), isAutoCompleted_(std::move(isAutoCompleted)),
      currentStepIndex_(sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(currentStepIndex)),
      isCompleted_(sys::MakeRef<rx::ReactiveProperty<bool>>(isCompleted)), steps_(std::move(steps)) {}

void OnboardingFlowController::Initialize() {
    cancellationTokenSource_ = sys::MakeRef<tasks::CancellationTokenSource>();
    // The coroutine holds a strong reference to the flow, so the object must already be owned by a
    // shared pointer here and lives at least until the run ends.
    Run(shared_from_this(), cancellationTokenSource_->Token()).Forget();
}

void OnboardingFlowController::Dispose() {
    if (cancellationTokenSource_ && !cancellationTokenSource_->IsDisposed()) {
        cancellationTokenSource_->Cancel();
    }
}

tasks::Task<> OnboardingFlowController::Run(sys::Ref<OnboardingFlowController> self,
                                            tasks::CancellationToken token) {
    if (self->isCompleted_->Value()) {
        co_return;
    }
    // Completing this way skips the steps and the start signal, and the index keeps its value.
    if (self->isAutoCompleted_ && self->isAutoCompleted_()) {
        self->isCompleted_->SetValue(true);
        co_return;
    }
    try {
        // The frame's delay lets others subscribe to the start signal after Initialize has
        // returned.
        co_await tasks::NextFrame(token);
        self->onStartedEvent_->OnNext(rx::Unit{});
        // With 3 steps and a saved index of 2, only the last step runs, the index becomes 3 and
        // the flow completes. An index already at the end runs none.
        while (self->currentStepIndex_->Value() < static_cast<std::int32_t>(self->steps_.size())) {
            token.ThrowIfCancellationRequested();
            const auto index = self->currentStepIndex_->Value();
            co_await self->steps_[static_cast<std::size_t>(index)](token);
            // The index moves only after the step has finished, so an interrupted step is run
            // again from its beginning.
            self->currentStepIndex_->SetValue(index + 1);
        }
        self->isCompleted_->SetValue(true);
    } catch (const sys::OperationCanceledException&) {
        // Interrupted: the index stays at the step that was running, so the flow resumes there.
    }
}

} // namespace Kavo::Onboarding
