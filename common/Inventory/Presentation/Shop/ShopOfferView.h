// The view of one offer, fed through its model reference: the title, and the presenters of the
// offer's rewards, of its purchase options and of their requirements. Each item goes to the
// first presenter of its list that shows its kind; a presenter left without one is hidden.
#pragma once

#include "Inventory/Presentation/Shop/PurchaseOptionRequirements/PurchaseOptionRequirementsPresenter.h"
#include "Inventory/Presentation/Shop/PurchaseRewards/ShopOfferRewardPresenter.h"
#include "Inventory/Runtime/Shop/ShopOfferController.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "UI/Text/TextView.h"

#include <vector>

namespace Kavo::Shop::Presentation {

// The designer-set fields of ShopOfferView, copied whole with its object.
struct ShopOfferViewSettings {
    // Optional: the offer's display title.
    sys::Ref<UI::TextView> titleText;
    std::vector<sys::Ref<ShopOfferRewardPresenterBase>> rewardPresenters;
    // Presenters of the option kinds: currency (int, float), in-app, advert and free.
    std::vector<sys::Ref<engine::Component>> purchaseOptionPresenters;
    std::vector<sys::Ref<PurchaseOptionRequirementsPresenterBase>> requirementPresenters;
    bool operator==(const ShopOfferViewSettings&) const = default;
};

class ShopOfferView : public ReactiveAssets::ReactiveAssetReferenceComponent<ShopOfferController>,
                      public ShopOfferViewSettings {
public:
    ShopOfferView() = default;
    ShopOfferView(const ShopOfferView& other)
        : sys::Object(other), ReactiveAssetReferenceComponent(other), ShopOfferViewSettings(other) {}
    ENGINE_CLONEABLE(ShopOfferView)
    const ShopOfferViewSettings& Settings() const { return *this; }
    void SetSettings(const ShopOfferViewSettings& settings) {
        static_cast<ShopOfferViewSettings&>(*this) = settings;
    }
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(titleText);
        map.Remap(rewardPresenters);
        map.Remap(purchaseOptionPresenters);
        map.Remap(requirementPresenters);
    }

protected:
    void OnModelChanged(const sys::Ref<ShopOfferController>& offer) override;
};

} // namespace Kavo::Shop::Presentation
