/*
 * Copies the bound provider's session count, while enabled, into the reactive property that the
 * numerical comparison gets from Property(), and leaves the last count there once disabled.
 */
#include "Sessions/IsSessionCount.h"

#include "Sessions/SessionProviderFeed.h"

namespace Kavo::Sessions {

IsSessionCount::IsSessionCount(
    sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<ISessionProvider>>> sessionProvider,
    ScriptableConditions::NumericalComparisonOperator comparisonOperator, std::int32_t valueToCompareTo)
    : sessionProvider_(std::move(sessionProvider)), comparisonOperator_(comparisonOperator),
      valueToCompareTo_(valueToCompareTo) {}

IsSessionCount::~IsSessionCount() {
    if (feed_) {
        feed_->Dispose();
    }
}

void IsSessionCount::OnEnable() {
    // The handler captures the property and not this, so a late value cannot touch a destroyed
    // condition.
    auto count = sessionCount_;
    feed_ = detail::FollowProvider<std::int32_t>(
        sessionProvider_,
        [](const ISessionProvider& provider) -> sys::Ref<rx::IObservable<std::int32_t>> {
            return provider.SessionCount();
        },
        [count](const std::int32_t& value) { count->SetValue(value); });
    // The base starts after the feed, so the count of an already bound provider has replaced the
    // initial 0 by then.
    NumericalComparison<std::int32_t>::OnEnable();
}

void IsSessionCount::OnDisable() {
    if (feed_) {
        feed_->Dispose();
        feed_.reset();
    }
    NumericalComparison<std::int32_t>::OnDisable();
}

} // namespace Kavo::Sessions
