/*
 * Runs the life cycle shared by the conditions. Enabling evaluates and starts listening to the
 * inputs, whose changes lead to UpdateIsFulfilled, and disabling ends the listening. An observer's
 * exception is held back until the remaining steps have run, then rethrown.
 */
#include "ScriptableConditions/ScriptableCondition.h"

#include <exception>

namespace Kavo::ScriptableConditions {

ScriptableCondition::~ScriptableCondition() {
    if (updateObservableSubscriptions_) {
        updateObservableSubscriptions_->Dispose();
    }
}

void ScriptableCondition::Enable() {
    if (updateObservableSubscriptions_) {
        updateObservableSubscriptions_->Dispose();
    }
    updateObservableSubscriptions_ = sys::MakeRef<rx::CompositeDisposable>();
    isEnabled_ = true;
    // AddUpdateObservable needs both the enabled flag and a live collection, so they are set
    // before the hook runs.
    OnEnable();
    UpdateIsFulfilled();
}

void ScriptableCondition::Disable() {
    OnDisable();
    if (updateObservableSubscriptions_) {
        updateObservableSubscriptions_->Dispose();
        updateObservableSubscriptions_ = nullptr;
    }
    isEnabled_ = false;
}

void ScriptableCondition::Reset() {
    // An observer that throws must not leave the condition enabled.
    std::exception_ptr observerError;
    try {
        innerProperty_->SetValue(false);
    } catch (...) {
        observerError = std::current_exception();
    }
    if (isEnabled_) {
        Disable();
    }
    OnReset();
    if (observerError) {
        std::rethrow_exception(observerError);
    }
}

void ScriptableCondition::UpdateIsFulfilled() {
    if (!isEnabled_) {
        return;
    }
    const bool value = GetIsFulfilled();
    // The published value starts as false, so a first evaluation to false publishes nothing and
    // skips OnFulfilled.
    if (value == innerProperty_->Value()) {
        return;
    }
    std::exception_ptr observerError;
    try {
        innerProperty_->SetValue(value);
    } catch (...) {
        observerError = std::current_exception();
    }
    OnFulfilled();
    if (observerError) {
        std::rethrow_exception(observerError);
    }
}

} // namespace Kavo::ScriptableConditions
