/*
 * Binds one shop offer to its views and answers its purchases with flying icons. OnModelChanged
 * looks the offer up by category and index, sets up the price option, then binds the amount and
 * subscribes to purchases. A missing offer or an unsuitable reward is logged and ends the set-up
 * there, so the steps after it do not happen.
 */
#include "Presentation/Meta/HardCurrencyShopOfferPresenter.h"

#include "Inventory/Runtime/Shop/PurchaseRewards/CurrencyPurchaseReward.h"
#include "system/Cast.h"
#include "system/Log.h"

namespace Kavo::Ringfort::Presentation {

void HardCurrencyShopOfferPresenter::OnModelChanged(const sys::Ref<Shop::IShopController>& model) {
    auto offer = model->FindOffer(CategoryId, index);
    if (!offer) {
        sys::Log::Error("HardCurrencyShopOfferPresenter on '" + Name() + "': the shop has no offer " +
                        std::to_string(index) + " in " + CategoryId);
        return;
    }
    if (inAppPurchasePurchaseOptionPresenter) {
        const auto& options = offer->PurchaseOptions();
        // Only the first purchase option counts; the presenter gets null when there is none or it
        // is of another kind.
        inAppPurchasePurchaseOptionPresenter->SetUp(
            offer, options.empty() ? nullptr : sys::As<Shop::InAppPurchasePurchaseOption>(options.front()));
    }
    const auto rewards = offer->PurchaseRewards();
    // Only the first reward is looked at, and it must be a 32-bit integer currency.
    auto reward =
        rewards.empty() ? nullptr : sys::As<Shop::CurrencyPurchaseReward<std::int32_t>>(rewards.front());
    if (!reward) {
        sys::Log::Error("HardCurrencyShopOfferPresenter on '" + Name() + "': offer " + offer->Id() +
                        " grants no whole-number currency first");
        return;
    }
    if (amountText) {
        ModelSubscriptions().Add(amountText->Set<std::int32_t>(reward->Amount(), 0));
    }
    std::weak_ptr<engine::Component> weak = weak_from_this();
    std::weak_ptr<Shop::CurrencyPurchaseReward<std::int32_t>> weakReward = reward;
    const std::string id = offer->Id();
    ModelSubscriptions().Add(model->OnShopOfferPurchased()->Subscribe(
        [weak, weakReward, id](const Shop::ShopOfferPurchase& purchase) {
            auto self = std::static_pointer_cast<HardCurrencyShopOfferPresenter>(weak.lock());
            auto granted = weakReward.lock();
            // The stream reports purchases of other offers too, so the id picks out this one.
            if (!self || !self->IsAlive() || !granted || !purchase.offer || purchase.offer->Id() != id) {
                return;
            }
            auto icons = self->flyingIconsController ? self->flyingIconsController->Value() : nullptr;
            if (icons) {
                // The amount is read at the purchase, not when the handler was made.
                icons->Burst(self->GetTransform()->Position(), granted->Amount()->Value());
            }
        }));
}

} // namespace Kavo::Ringfort::Presentation
