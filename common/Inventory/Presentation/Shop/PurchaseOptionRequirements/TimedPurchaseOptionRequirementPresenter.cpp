/*
 * Follows whether a cool-down requirement is fulfilled and switches between the available view and
 * the remaining time. SetUp keeps the requirement as well as the subscription, because the time
 * left is worked out from its next available timestamp.
 */
#include "Inventory/Presentation/Shop/PurchaseOptionRequirements/TimedPurchaseOptionRequirementPresenter.h"

#include "Inventory/Presentation/Shop/detail/RequirementTimes.h"
#include "system/Log.h"

namespace Kavo::Shop::Presentation {

void TimedPurchaseOptionRequirementPresenter::SetUp(
    const sys::Ref<TimedPurchaseOptionRequirement>& requirement) {
    disposables_.Clear();
    // Stored before following starts, since the callback reads it and may be given the current
    // value at once.
    requirement_ = requirement;
    if (!requirement_) {
        return;
    }
    disposables_.Add(
        detail::FollowIsFulfilled(*requirement_, weak_from_this(), [](engine::Component& self, bool value) {
            static_cast<TimedPurchaseOptionRequirementPresenter&>(self).OnIsFulfilledChanged(value);
        }));
}

void TimedPurchaseOptionRequirementPresenter::OnIsFulfilledChanged(bool isFulfilled) {
    detail::SetActive(isAvailableText, isFulfilled);
    if (!timeUntilAvailableText) {
        sys::Log::Error("TimedPurchaseOptionRequirementPresenter on '" + Name() + "' has no time text");
        return;
    }
    timeUntilAvailableText->GetGameObject()->SetActive(!isFulfilled);
    if (isFulfilled) {
        return;
    }
    // The timestamp is read at the moment of the change: with the next use at 12:00 and the clock
    // at 11:45, the view gets 15 minutes.
    if (auto clock = detail::RequireTimeProvider(
            timeProvider, "TimedPurchaseOptionRequirementPresenter on '" + Name() + "'")) {
        detail::ShowTimeLeft(*timeUntilAvailableText,
                             requirement_->NextAvailableTimestamp()->Value() - clock->GetNow());
    }
}

} // namespace Kavo::Shop::Presentation
