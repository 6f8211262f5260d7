// Compares the session count with a fixed number ("show after the third session"). Until a
// provider is bound the count reads 0.
#pragma once

#include "ScriptableConditions/Comparisons/NumericalComparison.h"
#include "Sessions/ISessionProvider.h"

namespace Kavo::Sessions {

class IsSessionCount final : public ScriptableConditions::NumericalComparison<std::int32_t> {
public:
    IsSessionCount(sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<ISessionProvider>>> sessionProvider,
                   ScriptableConditions::NumericalComparisonOperator comparisonOperator,
                   std::int32_t valueToCompareTo);
    ~IsSessionCount() override;

    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> Property() const override { return sessionCount_; }
    ScriptableConditions::NumericalComparisonOperator ComparisonOperator() const override {
        return comparisonOperator_;
    }
    std::int32_t ValueToCompareTo() const override { return valueToCompareTo_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<ISessionProvider>>> sessionProvider_;
    ScriptableConditions::NumericalComparisonOperator comparisonOperator_;
    std::int32_t valueToCompareTo_;
    // The bound provider's count, followed while enabled.
    sys::Ref<rx::ReactiveProperty<std::int32_t>> sessionCount_ =
        sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(0);
    sys::Ref<rx::IDisposable> feed_;
};

} // namespace Kavo::Sessions
