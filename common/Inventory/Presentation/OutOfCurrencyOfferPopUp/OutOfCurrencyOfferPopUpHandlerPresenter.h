// The presenter of the out-of-currency pop-up: shows the offer and the missing amount of the offer
// pop-up handler's pending request, and ends it: AcquiredEnoughCurrency when the offer is bought
// through any of its options, None when a close button is pressed.
#pragma once

#include "Inventory/Runtime/Items/InsufficientAmountHandling/OfferPopUp/IInsufficientAmountOfferPopUpHandler.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "UI/Text/TextView.h"
#include "engine/Behaviour.h"
#include "engine/ui/Button.h"
#include "rx/Disposable.h"

#include <vector>

namespace Kavo::Inventory::Presentation {

class OutOfCurrencyOfferPopUpHandlerPresenter : public engine::Behaviour {
public:
    using HandlerReference = ReactiveAssets::ReactiveAssetReference<IInsufficientAmountOfferPopUpHandler>;

    OutOfCurrencyOfferPopUpHandlerPresenter() = default;
    OutOfCurrencyOfferPopUpHandlerPresenter(const OutOfCurrencyOfferPopUpHandlerPresenter& other);
    ENGINE_CLONEABLE(OutOfCurrencyOfferPopUpHandlerPresenter)
    ~OutOfCurrencyOfferPopUpHandlerPresenter() override;
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(shopOfferPresenter);
        map.Remap(missingAmountText);
        map.Remap(closeButtons);
    }

    sys::Ref<HandlerReference> outOfCurrencyOfferPopUpHandler = sys::MakeRef<HandlerReference>();
    // The offer view, given the handler's offer through its model reference.
    sys::Ref<ReactiveAssets::ReactiveAssetReferenceComponent<Shop::ShopOfferController>> shopOfferPresenter;
    sys::Ref<UI::TextView> missingAmountText;
    std::vector<sys::Ref<engine::Button>> closeButtons;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // The handler now; null, with an error, when none is bound.
    sys::Ref<IInsufficientAmountOfferPopUpHandler> Handler() const;
    void OnPurchased();
    void OnCloseClicked();
    // From the offer it was attached to, whichever offer the handler holds now.
    void DetachFromOffer();

    rx::CompositeDisposable enabledSubscriptions_;
    sys::Ref<Shop::ShopOfferController> attachedOffer_;
    Shop::ShopOfferController::PurchasedHandler purchasedHandler_;
};

} // namespace Kavo::Inventory::Presentation
