// The presenter of an in-app option: the store's localized price, written again whenever the
// product's availability changes, so the price replaces "Not available" once the store starts.
#pragma once

#include "Inventory/Presentation/Shop/ShopOfferPurchaseOptionPresenter.h"
#include "Inventory/Runtime/Shop/PurchaseOptions/InAppPurchasePurchaseOption.h"
#include "UI/Text/TextView.h"

namespace Kavo::Shop::Presentation {

// The designer-set fields of ShopOfferInAppPurchasePurchaseOptionPresenter, copied whole with its object.
struct ShopOfferInAppPurchasePurchaseOptionPresenterSettings {
    sys::Ref<UI::TextView> costText;
    bool operator==(const ShopOfferInAppPurchasePurchaseOptionPresenterSettings&) const = default;
};

class ShopOfferInAppPurchasePurchaseOptionPresenter final
    : public ShopOfferPurchaseOptionPresenter<InAppPurchasePurchaseOption>,
      public ShopOfferInAppPurchasePurchaseOptionPresenterSettings {
    using Base = ShopOfferPurchaseOptionPresenter<InAppPurchasePurchaseOption>;

public:
    ShopOfferInAppPurchasePurchaseOptionPresenter() = default;
    ShopOfferInAppPurchasePurchaseOptionPresenter(const ShopOfferInAppPurchasePurchaseOptionPresenter& other)
        : sys::Object(other), Base(other), ShopOfferInAppPurchasePurchaseOptionPresenterSettings(other) {}
    ENGINE_CLONEABLE(ShopOfferInAppPurchasePurchaseOptionPresenter)
    const ShopOfferInAppPurchasePurchaseOptionPresenterSettings& Settings() const { return *this; }
    void SetSettings(const ShopOfferInAppPurchasePurchaseOptionPresenterSettings& settings) {
        static_cast<ShopOfferInAppPurchasePurchaseOptionPresenterSettings&>(*this) = settings;
    }
    ~ShopOfferInAppPurchasePurchaseOptionPresenter() override { priceSubscription_.Clear(); }
    void RemapReferences(const engine::CloneMap& map) override {
        Base::RemapReferences(map);
        map.Remap(costText);
    }

protected:
    void OnPurchaseOptionChanged(const sys::Ref<InAppPurchasePurchaseOption>& purchaseOption) override;
    void OnDestroy() override {
        Base::OnDestroy();
        priceSubscription_.Clear();
    }

private:
    rx::CompositeDisposable priceSubscription_;
};

} // namespace Kavo::Shop::Presentation
