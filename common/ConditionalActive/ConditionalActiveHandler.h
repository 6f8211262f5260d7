// Shows or hides an element, with its active handler's animation, while a condition holds.
#pragma once

#include "Animations/ActiveHandler.h"
#include "ScriptableConditions/ScriptableCondition.h"
#include "engine/Behaviour.h"
#include "system/Weakly.h"

namespace Kavo::ScriptableConditions {

class ConditionalActiveHandler : public engine::Behaviour {
public:
    sys::Ref<Animations::ActiveHandler> activeHandler;
    sys::Ref<ScriptableCondition> condition;

    // Editor validation: nothing to check.
    void OnValidate() {}

protected:
    void OnEnable() override {
        condition->Enable();
        enabledSubscriptions_ = condition->Subscribe(sys::Weakly(
            *this, [](ConditionalActiveHandler& self, bool value) { self.activeHandler->SetActive(value); }));
    }
    void OnDisable() override {
        condition->Disable();
        if (enabledSubscriptions_) {
            enabledSubscriptions_->Dispose();
            enabledSubscriptions_ = nullptr;
        }
    }

private:
    sys::Ref<rx::IDisposable> enabledSubscriptions_;
};

} // namespace Kavo::ScriptableConditions
