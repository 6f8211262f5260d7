/*
 * Small helpers that take the null, lifetime and range checks off the requirement presenters, so
 * that each of them treats these cases alike.
 */
#include "Inventory/Presentation/Shop/detail/RequirementTimes.h"

#include "engine/GameObject.h"
#include "system/Log.h"

namespace Kavo::Shop::Presentation::detail {

sys::Ref<rx::IDisposable> FollowIsFulfilled(const IReadOnlyPurchaseOptionRequirement& requirement,
                                            const std::weak_ptr<engine::Component>& presenter,
                                            std::function<void(engine::Component&, bool)> onChanged) {
    // The callback holds the presenter weakly and drops a change that comes after its destruction.
    // The caller receives the subscription and decides when it ends.
    return requirement.IsFulfilled()->Subscribe(
        [presenter, onChanged = std::move(onChanged)](const bool& isFulfilled) {
            auto self = presenter.lock();
            if (self && self->IsAlive()) {
                onChanged(*self, isFulfilled);
            }
        });
}

sys::Ref<TimeProviders::ITimeProvider> RequireTimeProvider(
    const sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<TimeProviders::ITimeProvider>>& asset,
    const std::string& presenter) {
    // A missing asset and an asset without a value are treated alike, so callers have a single
    // null to test.
    auto provider = asset && asset->HasValue() ? asset->Value() : nullptr;
    if (!provider) {
        sys::Log::Error(presenter + " has no time provider; the time left is not shown");
    }
    return provider;
}

void ShowTimeLeft(UI::TimeSpanView& view, sys::TimeSpan timeLeft) {
    // A requirement three seconds past its time shows zero, not minus three seconds.
    view.SetTimespan(timeLeft < sys::TimeSpan::Zero() ? sys::TimeSpan::Zero() : timeLeft, {});
}

void SetActive(const sys::Ref<engine::GameObject>& object, bool active) {
    // Lets presenters pass optional objects without a check of their own.
    if (object) {
        object->SetActive(active);
    }
}

} // namespace Kavo::Shop::Presentation::detail
