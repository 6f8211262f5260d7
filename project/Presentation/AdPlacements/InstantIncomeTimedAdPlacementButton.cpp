/*
 * Shows the offer's current reward in the amount presenter, clearing it before each new value and
 * again when the offer's subscriptions are disposed.
 */
#include "Presentation/AdPlacements/InstantIncomeTimedAdPlacementButton.h"

#include "rx/Disposable.h"

namespace Kavo::Ringfort::Presentation {

void InstantIncomeTimedAdPlacementButton::UpdateView(
    const sys::Ref<AdPlacements::IInstantIncomeTimedAdPlacement>& ad,
    rx::CompositeDisposable& subscriptions) {
    // Both callbacks hold the button weakly, so a reward stream that outlives the button neither
    // keeps it alive nor touches it after destruction.
    std::weak_ptr<engine::Component> weak = weak_from_this();
    subscriptions.Add(
        ad->Reward()->Subscribe([weak](const sys::Ref<Kavo::Inventory::IInventoryItem>& reward) {
            auto self = weak.lock();
            if (!self) {
                return;
            }
            auto& presenter =
                static_cast<InstantIncomeTimedAdPlacementButton&>(*self).instantIncomeAmountPresenter;
            presenter.Clear();
            // A null reward leaves the amount empty.
            if (reward) {
                presenter.Present(reward);
            }
        }));
    // The amount's own subscriptions end with the offer.
    subscriptions.Add(rx::Disposable::Create([weak] {
        if (auto self = weak.lock()) {
            static_cast<InstantIncomeTimedAdPlacementButton&>(*self).instantIncomeAmountPresenter.Clear();
        }
    }));
}

} // namespace Kavo::Ringfort::Presentation
