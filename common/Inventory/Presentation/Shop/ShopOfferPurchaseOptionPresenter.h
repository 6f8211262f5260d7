// The base of the presenters of one purchase option of one offer: it owns the purchase button,
// and a click buys the offer through that option. Clicks during a running purchase are dropped;
// the button takes clicks again when the purchase ends, whether with a result or an error (which
// is logged). A presenter destroyed while its purchase ran is left untouched when it ends.
#pragma once

#include "Inventory/Runtime/Shop/ShopOfferController.h"
#include "engine/Behaviour.h"
#include "engine/ui/Button.h"
#include "rx/Disposable.h"
#include "rx/Operators.h"
#include "system/Log.h"
#include "system/Type.h"

#include <memory>
#include <optional>

namespace Kavo::Shop::Presentation {

template <class TPurchaseOption> class ShopOfferPurchaseOptionPresenter : public engine::Behaviour {
public:
    ShopOfferPurchaseOptionPresenter() = default;
    // Copies the button; the offer and the option are set up anew.
    ShopOfferPurchaseOptionPresenter(const ShopOfferPurchaseOptionPresenter& other)
        : sys::Object(other), engine::Behaviour(other), button_(other.button_) {}
    ~ShopOfferPurchaseOptionPresenter() override {
        enabledDisposables_.Clear();
        purchaseOptionSubscriptions_.Clear();
    }
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(button_); }

    const sys::Ref<engine::Button>& Button() const { return button_; }
    void SetButton(sys::Ref<engine::Button> button) { button_ = std::move(button); }

    const sys::Ref<TPurchaseOption>& SetUp(sys::Ref<ShopOfferController> shopOffer,
                                           sys::Ref<TPurchaseOption> purchaseOption) {
        purchaseOptionSubscriptions_.Clear();
        shopOffer_ = std::move(shopOffer);
        purchaseOption_ = std::move(purchaseOption);
        // Set up with no option (an offer whose first option is of another kind): clicks are
        // refused as before set-up.
        if (!purchaseOption_) {
            return purchaseOption_;
        }
        std::weak_ptr<engine::Component> weak = weak_from_this();
        purchaseOptionSubscriptions_.Add(
            purchaseOption_->CanBeFulfilled()->Subscribe([weak](const bool& value) {
                if (auto self = Lock(weak)) {
                    self->OnCanBeFulfilledChanged(value);
                }
            }));
        purchaseOptionSubscriptions_.Add(purchaseOption_->IsAvailable()->Subscribe([weak](const bool& value) {
            if (auto self = Lock(weak)) {
                self->OnIsAvailableChanged(value);
            }
        }));
        OnPurchaseOptionChanged(purchaseOption_);
        return purchaseOption_;
    }

    bool IsProcessingPurchaseClicked() const { return isProcessingPurchaseClicked_; }
    const sys::Ref<ShopOfferController>& ShopOffer() const { return shopOffer_; }
    const sys::Ref<TPurchaseOption>& PurchaseOption() const { return purchaseOption_; }

protected:
    void OnEnable() override {
        enabledDisposables_.Clear();
        if (!button_) {
            sys::Log::Error(sys::TypeOfInstance(*this).Name() + " on '" + Name() +
                            "' has no purchase button");
            return;
        }
        std::weak_ptr<engine::Component> weak = weak_from_this();
        auto clicks = rx::Where(button_->OnClickAsObservable(), [weak](const rx::Unit&) {
            auto self = Lock(weak);
            return self && !self->isProcessingPurchaseClicked_;
        });
        enabledDisposables_.Add(clicks->Subscribe([weak](const rx::Unit&) {
            if (auto self = Lock(weak)) {
                self->OnClicked();
            }
        }));
    }
    void OnDisable() override { enabledDisposables_.Clear(); }
    void OnDestroy() override { purchaseOptionSubscriptions_.Clear(); }

    virtual void OnPurchaseOptionChanged(const sys::Ref<TPurchaseOption>& purchaseOption) {
        (void)purchaseOption;
    }
    virtual void OnCanBeFulfilledChanged(bool value) { (void)value; }
    virtual void OnIsAvailableChanged(bool value) { (void)value; }
    virtual void HandleUnsuccesfulPurchase(const std::string& failureReason) { (void)failureReason; }

private:
    static sys::Ref<ShopOfferPurchaseOptionPresenter> Lock(const std::weak_ptr<engine::Component>& weak) {
        auto self = std::static_pointer_cast<ShopOfferPurchaseOptionPresenter>(weak.lock());
        return self && self->IsAlive() ? self : nullptr;
    }

    void OnClicked() {
        if (!shopOffer_ || !purchaseOption_) {
            sys::Log::Error(sys::TypeOfInstance(*this).Name() + " on '" + Name() +
                            "' was clicked before SetUp");
            return;
        }
        isProcessingPurchaseClicked_ = true;
        Purchase(weak_from_this(), shopOffer_, purchaseOption_).Forget();
    }

    // Holds the offer and option itself, so that it may run past the presenter.
    static tasks::Task<> Purchase(std::weak_ptr<engine::Component> weak, sys::Ref<ShopOfferController> offer,
                                  sys::Ref<TPurchaseOption> option) {
        std::optional<IPurchaseOption::Result> result;
        try {
            result = co_await offer->TryPurchase(option);
        } catch (const std::exception& e) {
            sys::Log::Error("Purchase of shop offer " + offer->Id() + " failed");
            sys::Log::Exception(e);
        }
        auto self = Lock(weak);
        if (!self) {
            co_return;
        }
        self->isProcessingPurchaseClicked_ = false;
        if (result && !result->IsSuccess()) {
            sys::Log::Info("Purchase of shop offer " + offer->Id() + " failed: " + result->FailureReason());
            self->HandleUnsuccesfulPurchase(result->FailureReason());
        }
    }

    sys::Ref<engine::Button> button_;
    sys::Ref<ShopOfferController> shopOffer_;
    sys::Ref<TPurchaseOption> purchaseOption_;
    rx::CompositeDisposable enabledDisposables_;
    rx::CompositeDisposable purchaseOptionSubscriptions_;
    bool isProcessingPurchaseClicked_ = false;
};

} // namespace Kavo::Shop::Presentation
