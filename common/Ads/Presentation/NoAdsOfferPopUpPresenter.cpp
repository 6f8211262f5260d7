/*
 * Fills the no-ads pop-up from the shop model and closes it by button or after a purchase.
 * OnModelChanged wires the close buttons, finds the offer, hands its first option to the option
 * presenter and listens for purchases. A matching purchase starts CelebrateThenUnload, which works
 * from a weak pointer and its own references, so it can finish after the presenter is gone.
 */
#include "Ads/Presentation/NoAdsOfferPopUpPresenter.h"

#include "SceneManagement/SceneManagementExtensions.h"
#include "system/Cast.h"
#include "system/Log.h"
#include "system/Weakly.h"

namespace Kavo::Ads::Presentation {

void NoAdsOfferPopUpPresenter::OnModelChanged(const sys::Ref<Shop::IShopController>& model) {
    std::weak_ptr<engine::Component> weak = weak_from_this();
    // Wired before the offer is looked up, so the pop-up can still be closed when the shop lacks
    // the offer and the method returns early.
    for (const auto& button : closeButtons) {
        if (!button) {
            continue;
        }
        ModelSubscriptions().Add(
            SceneManagement::SceneManagementExtensions::SubscribeWhereSceneIsInteractable(
                button->OnClickAsObservable(), *this,
                sys::Weakly(*this, [](NoAdsOfferPopUpPresenter& self, const rx::Unit&) {
                    if (self.IsAlive()) {
                        self.Unload();
                    }
                })));
    }
    sys::Ref<Shop::ShopOfferController> offer;
    if (const auto* offers = model->ShopOffersByCategoryId().find(CategoryId)) {
        for (const auto& [index, candidate] : *offers) {
            (void)index;
            // Matched by id, so the offer's position within the category does not matter.
            if (candidate && candidate->Id() == NoAdsOfferId) {
                offer = candidate;
                break;
            }
        }
    }
    if (!offer) {
        sys::Log::Error(std::string("NoAdsOfferPopUpPresenter on '") + Name() + "': the shop has no offer " +
                        NoAdsOfferId + " in " + CategoryId);
        return;
    }
    if (inAppPurchasePurchaseOptionPresenter) {
        const auto& options = offer->PurchaseOptions();
        inAppPurchasePurchaseOptionPresenter->SetUp(
            offer, options.empty() ? nullptr : sys::As<Shop::InAppPurchasePurchaseOption>(options.front()));
    }
    ModelSubscriptions().Add(
        model->OnShopOfferPurchased()->Subscribe([weak](const Shop::ShopOfferPurchase& purchase) {
            auto self = std::static_pointer_cast<NoAdsOfferPopUpPresenter>(weak.lock());
            // Purchases of other offers are ignored, and so is a repeated report while a
            // celebration is running, which would otherwise play the effect and unload twice.
            if (!self || !self->IsAlive() || !purchase.offer || purchase.offer->Id() != NoAdsOfferId ||
                self->isCelebrating_) {
                return;
            }
            self->isCelebrating_ = true;
            // Both are resolved now, while the presenter is known to be alive; the coroutine does
            // not read them from it later.
            auto effect = self->celebrateScreenEffect ? self->celebrateScreenEffect->Value() : nullptr;
            auto loader = self->sceneLoader ? self->sceneLoader->Value() : nullptr;
            CelebrateThenUnload(weak, effect, loader).Forget();
        }));
}

tasks::Task<> NoAdsOfferPopUpPresenter::CelebrateThenUnload(std::weak_ptr<engine::Component> weak,
                                                            sys::Ref<ScreenEffects::IScreenEffect> effect,
                                                            sys::Ref<SceneManagement::ISceneLoader> loader) {
    if (effect) {
        try {
            co_await effect->Play();
        } catch (const std::exception& e) {
            // A celebration that cannot play must not keep a bought offer on screen.
            sys::Log::Exception(e);
        }
    }
    // The presenter may have been destroyed during the effect, so the flag is cleared only if it
    // still exists; the unload below needs just the loader.
    if (auto self = std::static_pointer_cast<NoAdsOfferPopUpPresenter>(weak.lock())) {
        self->isCelebrating_ = false;
    }
    if (loader) {
        loader->Unload();
    }
}

void NoAdsOfferPopUpPresenter::Unload() const {
    if (auto loader = sceneLoader ? sceneLoader->Value() : nullptr) {
        loader->Unload();
    }
}

} // namespace Kavo::Ads::Presentation
