// Idle income as the idle pop-up sees it: what is offered for how long away, claimed once or
// doubled by an advert.
#pragma once

#include "BigNumbers/BigNumber.h"
#include "rx/Core.h"
#include "system/DateTimeOffset.h"
#include "tasks/Task.h"

namespace Kavo::Ringfort::IdleIncome {

class IIdleIncomeController : public virtual sys::Object {
public:
    // In UTC: where the next measurement of time away starts.
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<sys::DateTimeOffset>> LastClaimedTime() const = 0;
    // The amount offered; zero while nothing is.
    virtual BigNumbers::BigNumber LastIdleReward() const = 0;
    // The time away measured last, before it was capped.
    virtual sys::TimeSpan CurrentIdleTime() const = 0;
    virtual sys::TimeSpan MaxIdleTime() const = 0;
    // InvalidOperationException "Idle pop up is not loaded" while nothing is offered.
    virtual void ClaimIdleReward() = 0;
    // True when the advert was watched and twice the amount paid; false leaves the offer open.
    virtual tasks::Task<bool> WatchDoubleIncomeAd() = 0;
};

} // namespace Kavo::Ringfort::IdleIncome
