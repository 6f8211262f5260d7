/*
 * Combines child conditions into one boolean and keeps it current as they change. Enabling turns
 * on the children, then subscribes to them; a child's change starts one coroutine that
 * re-evaluates at the end of the frame. And and Or supply only the rule that turns the child list
 * into a result. The coroutine can outlive the composite, so it carries a weak token and checks it
 * before touching the object.
 */
#include "ScriptableConditions/Composites/Composite.h"

#include "system/Exceptions.h"
#include "system/Log.h"
#include "tasks/Awaitables.h"

namespace Kavo::ScriptableConditions {

Composite::~Composite() {
    if (subscriptions_) {
        subscriptions_->Dispose();
    }
}

void Composite::OnEnable() {
    isUpdatingNextFrame_ = false;
    if (subscriptions_) {
        subscriptions_->Dispose();
    }
    subscriptions_ = sys::MakeRef<rx::CompositeDisposable>();
    // Enabling is a pass of its own, so a null child throws before this composite has subscribed
    // to the others.
    for (const auto& condition : conditions_) {
        if (!condition) {
            throw sys::NullReferenceException();
        }
        condition->Enable();
    }
    for (const auto& condition : conditions_) {
        subscriptions_->Add(
            condition->Subscribe([this](const bool&) { OnAnyConditionIsFullfilledChanged(); }));
    }
}

void Composite::OnDisable() {
    if (subscriptions_) {
        subscriptions_->Dispose();
        subscriptions_ = nullptr;
    }
    for (const auto& condition : conditions_) {
        if (condition) {
            condition->Disable();
        }
    }
}

bool Composite::GetIsFulfilled() {
    return GetIsFulfilled(conditions_);
}

void Composite::OnAnyConditionIsFullfilledChanged() {
    // If three children change in one frame, the first sets the flag and starts the update, and
    // the other two return here.
    if (isUpdatingNextFrame_) {
        return;
    }
    isUpdatingNextFrame_ = true;
    UpdateAtEndOfFrame(this, lifetime_).Forget();
}

tasks::Task<> Composite::UpdateAtEndOfFrame(Composite* self, std::weak_ptr<int> lifetime) {
    co_await tasks::Yield(tasks::PlayerLoopTiming::LastPostLateUpdate);
    if (lifetime.expired()) {
        co_return;
    }
    // Cleared whatever the evaluation does: a failing observer must not stop later updates.
    struct Clear {
        // An observer run by the update may drop the composite and leave `flag` dangling, so the
        // token is checked again.
        std::weak_ptr<int> lifetime;
        bool& flag;
        ~Clear() {
            if (!lifetime.expired()) {
                flag = false;
            }
        }
    } clear{lifetime, self->isUpdatingNextFrame_};
    if (self->IsEnabled()) {
        self->UpdateIsFulfilled();
    }
}

bool And::GetIsFulfilled(const std::vector<sys::Ref<ScriptableCondition>>& conditions) {
    for (const auto& condition : conditions) {
        if (!condition->Value()) {
            return false;
        }
    }
    return true;
}

bool Or::GetIsFulfilled(const std::vector<sys::Ref<ScriptableCondition>>& conditions) {
    for (const auto& condition : conditions) {
        if (condition->Value()) {
            return true;
        }
    }
    return false;
}

} // namespace Kavo::ScriptableConditions
