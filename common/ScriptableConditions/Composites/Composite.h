// A condition over child conditions. Child changes within one frame lead to one re-evaluation,
// at the frame's last post-late-update point.
#pragma once

#include "ScriptableConditions/ScriptableCondition.h"
#include "tasks/Task.h"

#include <memory>
#include <vector>

namespace Kavo::ScriptableConditions {

class Composite : public ScriptableCondition {
public:
    Composite() = default;
    explicit Composite(std::vector<sys::Ref<ScriptableCondition>> conditions)
        : conditions_(std::move(conditions)) {}
    ~Composite() override;

    const std::vector<sys::Ref<ScriptableCondition>>& Conditions() const { return conditions_; }
    void SetConditions(std::vector<sys::Ref<ScriptableCondition>> conditions) {
        conditions_ = std::move(conditions);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool GetIsFulfilled() override;
    virtual bool GetIsFulfilled(const std::vector<sys::Ref<ScriptableCondition>>& conditions) = 0;

private:
    void OnAnyConditionIsFullfilledChanged();
    // Holds only a weak token to the composite, so a composite dropped meanwhile is not touched.
    static tasks::Task<> UpdateAtEndOfFrame(Composite* self, std::weak_ptr<int> lifetime);

    std::vector<sys::Ref<ScriptableCondition>> conditions_;
    sys::Ref<rx::CompositeDisposable> subscriptions_;
    bool isUpdatingNextFrame_ = false;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

// Fulfilled when every child is (no children: fulfilled).
class And final : public Composite {
public:
    using Composite::Composite;

protected:
    using Composite::GetIsFulfilled;
    bool GetIsFulfilled(const std::vector<sys::Ref<ScriptableCondition>>& conditions) override;
};

// Fulfilled when some child is (no children: not fulfilled).
class Or final : public Composite {
public:
    using Composite::Composite;

protected:
    using Composite::GetIsFulfilled;
    bool GetIsFulfilled(const std::vector<sys::Ref<ScriptableCondition>>& conditions) override;
};

} // namespace Kavo::ScriptableConditions
