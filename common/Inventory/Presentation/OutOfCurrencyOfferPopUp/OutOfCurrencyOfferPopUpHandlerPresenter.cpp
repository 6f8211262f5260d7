/*
 * Connects the pending out-of-currency request of a handler asset to the pop-up's views and
 * reports back how it ended. Awake fills the offer view and the missing amount once. Enabling
 * attaches to the offer's purchase event and to the close buttons, and disabling, destroying or
 * destructing undoes both. A purchase or a click then looks the handler up again and closes the
 * pop-up with the matching outcome.
 */
#include "Inventory/Presentation/OutOfCurrencyOfferPopUp/OutOfCurrencyOfferPopUpHandlerPresenter.h"

#include "system/Log.h"

namespace Kavo::Inventory::Presentation {

// sys::Object is a virtual base, so the most derived constructor has to name it, or it would be
// default-constructed. The handler reference is duplicated so that the copy has its own. The
// attached offer, purchase handler and subscriptions are left out, since they belong to the
// original, and the copy gets its own in OnEnable.
OutOfCurrencyOfferPopUpHandlerPresenter::OutOfCurrencyOfferPopUpHandlerPresenter(
    const OutOfCurrencyOfferPopUpHandlerPresenter& other)
    : sys::Object(other), engine::Behaviour(other),
      outOfCurrencyOfferPopUpHandler(
          other.outOfCurrencyOfferPopUpHandler
              ? sys::MakeRef<HandlerReference>(*other.outOfCurrencyOfferPopUpHandler)
              : nullptr),
      shopOfferPresenter(other.shopOfferPresenter), missingAmountText(other.missingAmountText),
      closeButtons(other.closeButtons) {}

// Repeats the clean-up of OnDisable and OnDestroy. Running it again does nothing more, because
// DetachFromOffer nulls both fields.
OutOfCurrencyOfferPopUpHandlerPresenter::~OutOfCurrencyOfferPopUpHandlerPresenter() {
    enabledSubscriptions_.Clear();
    DetachFromOffer();
}

sys::Ref<IInsufficientAmountOfferPopUpHandler> OutOfCurrencyOfferPopUpHandlerPresenter::Handler() const {
    auto handler = outOfCurrencyOfferPopUpHandler && outOfCurrencyOfferPopUpHandler->HasValue()
                       ? outOfCurrencyOfferPopUpHandler->Value()
                       : nullptr;
    if (!handler) {
        sys::Log::Error("OutOfCurrencyOfferPopUpHandlerPresenter on '" + Name() +
                        "' has no offer pop-up handler");
    }
    return handler;
}

void OutOfCurrencyOfferPopUpHandlerPresenter::Awake() {
    auto handler = Handler();
    if (!handler) {
        return;
    }
    if (shopOfferPresenter && shopOfferPresenter->Model()) {
        shopOfferPresenter->Model()->Set(handler->ShopOfferController());
    } else {
        sys::Log::Error("OutOfCurrencyOfferPopUpHandlerPresenter on '" + Name() + "' has no offer view");
    }
    if (missingAmountText) {
        missingAmountText->Set(handler->MissingAmountText());
    }
}

void OutOfCurrencyOfferPopUpHandlerPresenter::OnEnable() {
    // Dropping what an earlier enabling left keeps one purchase or click from being handled twice.
    enabledSubscriptions_.Clear();
    DetachFromOffer();
    std::weak_ptr<engine::Component> weak = weak_from_this();
    // The callbacks hold the presenter weakly, so a subscription does not keep it alive, and they
    // do nothing once it is gone or no longer alive.
    auto lock = [weak] {
        auto self = std::static_pointer_cast<OutOfCurrencyOfferPopUpHandlerPresenter>(weak.lock());
        return self && self->IsAlive() ? self : nullptr;
    };
    if (auto handler = Handler()) {
        // The offer and the handler object are both kept, because detaching needs the same pair
        // even if the handler has moved on to another offer.
        attachedOffer_ = handler->ShopOfferController();
        if (attachedOffer_) {
            purchasedHandler_ = sys::MakeRef<rx::Handler<sys::Ref<Shop::IReadOnlyPurchaseOption>>>(
                [lock](const sys::Ref<Shop::IReadOnlyPurchaseOption>&) {
                    if (auto self = lock()) {
                        self->OnPurchased();
                    }
                });
            attachedOffer_->AddOnPurchased(purchasedHandler_);
        }
    }
    // The buttons are wired even when no handler is bound yet, since a click looks the handler up
    // at that moment.
    for (const auto& button : closeButtons) {
        if (!button) {
            continue;
        }
        enabledSubscriptions_.Add(button->OnClickAsObservable()->Subscribe([lock](const rx::Unit&) {
            if (auto self = lock()) {
                self->OnCloseClicked();
            }
        }));
    }
}

void OutOfCurrencyOfferPopUpHandlerPresenter::OnDisable() {
    enabledSubscriptions_.Clear();
    DetachFromOffer();
}

void OutOfCurrencyOfferPopUpHandlerPresenter::OnDestroy() {
    enabledSubscriptions_.Clear();
    DetachFromOffer();
}

void OutOfCurrencyOfferPopUpHandlerPresenter::DetachFromOffer() {
    if (attachedOffer_ && purchasedHandler_) {
        attachedOffer_->RemoveOnPurchased(purchasedHandler_);
    }
    attachedOffer_ = nullptr;
    purchasedHandler_ = nullptr;
}

void OutOfCurrencyOfferPopUpHandlerPresenter::OnPurchased() {
    if (auto handler = Handler()) {
        handler->ClosePopUp(InsufficientAmountHandlerOutcome::AcquiredEnoughCurrency);
    }
}

void OutOfCurrencyOfferPopUpHandlerPresenter::OnCloseClicked() {
    if (auto handler = Handler()) {
        handler->ClosePopUp(InsufficientAmountHandlerOutcome::None);
    }
}

} // namespace Kavo::Inventory::Presentation
