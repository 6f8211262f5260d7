// The instant income offer's button: shown while the offer stands, it shows the reward the advert
// pays and starts the advert when clicked.
#pragma once

#include "Ads/Presentation/TimedAdPlacementButton.h"
#include "Domain/IncomeAdPlacements/InstantIncomeTimedAdPlacement.h"
#include "Inventory/Presentation/InventoryItemAmountPresenter.h"

namespace Kavo::Ringfort::Presentation {

class InstantIncomeTimedAdPlacementButton final
    : public Ads::Presentation::TimedAdPlacementButton<AdPlacements::IInstantIncomeTimedAdPlacement> {
public:
    Inventory::Presentation::InventoryItemAmountPresenter instantIncomeAmountPresenter;

protected:
    // Follows the placement's reward item.
    void UpdateView(const sys::Ref<AdPlacements::IInstantIncomeTimedAdPlacement>& ad,
                    rx::CompositeDisposable& subscriptions) override;
    void OnDestroy() override {
        TimedAdPlacementButton::OnDestroy();
        instantIncomeAmountPresenter.Clear();
    }
};

} // namespace Kavo::Ringfort::Presentation
