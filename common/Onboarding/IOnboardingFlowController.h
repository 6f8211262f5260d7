// The read-only face of one onboarding flow: its id, the step that runs next, whether it is done
// for good, and a signal each time it begins running its steps.
#pragma once

#include "rx/Core.h"
#include "rx/ReactiveProperty.h"
#include "system/Object.h"

#include <cstdint>
#include <string>

namespace Kavo::Onboarding {

class IOnboardingFlowController : public virtual sys::Object {
public:
    virtual const std::string& Id() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> CurrentStepIndex() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsCompleted() const = 0;
    virtual sys::Ref<rx::IObservable<rx::Unit>> OnStarted() const = 0;
};

} // namespace Kavo::Onboarding
