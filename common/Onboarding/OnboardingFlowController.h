// One onboarding flow: an ordered list of asynchronous steps with a saved position. It starts one
// frame after initialisation, runs the step at its index and advances the index after each, and
// completes for good after the last; a cancelled run leaves the index at the step it was in.
#pragma once

#include "Initalizables/IInitializable.h"
#include "Onboarding/IOnboardingFlowController.h"
#include "rx/Disposable.h"
#include "rx/Subject.h"
#include "system/Type.h"
#include "tasks/CancellationTokenSource.h"
#include "tasks/Task.h"

#include <functional>
#include <memory>
#include <vector>

namespace Kavo::Onboarding {

class OnboardingFlowController final : public IOnboardingFlowController,
                                       public Initializables::IInitializable,
                                       public rx::IDisposable,
                                       public std::enable_shared_from_this<OnboardingFlowController> {
public:
    using Step = std::function<tasks::Task<>(tasks::CancellationToken)>;

    OnboardingFlowController(std::string id, std::int32_t currentStepIndex, bool isCompleted,
                             std::function<bool()> isAutoCompleted, std::vector<Step> steps);

    const std::string& Id() const override { return id_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> CurrentStepIndex() const override {
        return currentStepIndex_;
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsCompleted() const override { return isCompleted_; }
    sys::Ref<rx::IObservable<rx::Unit>> OnStarted() const override { return onStartedEvent_; }

    // Starts the run and returns at once; the run goes on with the frame loop.
    void Initialize() override;
    // Cancels the current run; the index and the completed flag keep their values.
    void Dispose() override;

private:
    static tasks::Task<> Run(sys::Ref<OnboardingFlowController> self, tasks::CancellationToken token);

    std::string id_;
    std::function<bool()> isAutoCompleted_;
    sys::Ref<rx::ReactiveProperty<std::int32_t>> currentStepIndex_;
    sys::Ref<rx::ReactiveProperty<bool>> isCompleted_;
    sys::Ref<rx::Subject<rx::Unit>> onStartedEvent_ = sys::MakeRef<rx::Subject<rx::Unit>>();
    std::vector<Step> steps_;
    sys::Ref<tasks::CancellationTokenSource> cancellationTokenSource_;
};

} // namespace Kavo::Onboarding

SYS_TYPE_BASES(Kavo::Onboarding::OnboardingFlowController, Kavo::Onboarding::IOnboardingFlowController,
               Kavo::Initializables::IInitializable, rx::IDisposable)
