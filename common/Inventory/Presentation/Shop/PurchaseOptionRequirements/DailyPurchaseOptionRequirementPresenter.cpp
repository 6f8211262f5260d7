/*
 * Follows whether a daily requirement is fulfilled and switches the available and unavailable
 * views to match. SetUp replaces the subscription, and each reported value goes through one method
 * that updates the views. The time provider is needed just while the option is unavailable.
 */
#include "Inventory/Presentation/Shop/PurchaseOptionRequirements/DailyPurchaseOptionRequirementPresenter.h"

#include "Inventory/Presentation/Shop/detail/RequirementTimes.h"
#include "system/Log.h"

namespace Kavo::Shop::Presentation {

void DailyPurchaseOptionRequirementPresenter::SetUp(
    const sys::Ref<DailyPurchaseOptionRequirement>& requirement) {
    // Clearing comes before the null check, so a null requirement still ends the previous
    // subscription.
    disposables_.Clear();
    if (!requirement) {
        return;
    }
    disposables_.Add(
        detail::FollowIsFulfilled(*requirement, weak_from_this(), [](engine::Component& self, bool value) {
            static_cast<DailyPurchaseOptionRequirementPresenter&>(self).OnIsFulfilledChanged(value);
        }));
}

void DailyPurchaseOptionRequirementPresenter::OnIsFulfilledChanged(bool isFulfilled) {
    if (isAvailableText) {
        isAvailableText->SetActive(isFulfilled);
    } else {
        sys::Log::Error("DailyPurchaseOptionRequirementPresenter on '" + Name() + "' has no available text");
    }
    detail::SetActive(isUnavailableObject, !isFulfilled);
    if (!timeUntilAvailableText) {
        return;
    }
    timeUntilAvailableText->GetGameObject()->SetActive(!isFulfilled);
    if (isFulfilled) {
        return;
    }
    // With the clock at 21:30, the time handed to the view is 2 hours 30 minutes.
    if (auto clock = detail::RequireTimeProvider(
            timeProvider, "DailyPurchaseOptionRequirementPresenter on '" + Name() + "'")) {
        detail::ShowTimeLeft(*timeUntilAvailableText, clock->GetTimeUntilMidnight());
    }
}

} // namespace Kavo::Shop::Presentation
