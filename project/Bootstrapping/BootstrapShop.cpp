/*
 * Turns the shop config into a shop and puts it in the container. RunInternal reads the config,
 * has the offers built into a local list, makes the shop from that list, and then binds the shop
 * and the two controllers that go with it. Last, it ties each in-app product of the shop to a
 * handler on the purchase manager, if one is bound. The purchases step has to run first, because
 * an offer whose store product is still empty stops this step with an exception.
 */
#include "Bootstrapping/BootstrapShop.h"

#include "Domain/Saving/GameSaveData.h"
#include "Domain/Shop/OfferHighlightController.h"
#include "Domain/Shop/ShopSaveDataController.h"
#include "InAppPurchases/InAppPurchaseManager.h"
#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "Inventory/Runtime/Shop/PurchaseOptions/InAppPurchasePurchaseOption.h"
#include "Inventory/Runtime/Shop/PurchaseRewards/CurrencyPurchaseReward.h"
#include "Inventory/Runtime/Shop/ShopController.h"
#include "system/Log.h"

namespace Kavo::Ringfort::Bootstrapping {

namespace {

using Kavo::Shop::IPurchaseReward;

// T is the type of the amount and so picks the reward class: a pack with two whole-number stacks
// and one fractional stack ends up with two int rewards and one float reward. An empty list adds
// nothing.
template <class T, class Items>
void AddCurrencyRewards(std::vector<sys::Ref<IPurchaseReward>>& rewards,
                        const sys::Ref<Kavo::Inventory::IInventoryItemCollection>& inventory,
                        const Items& items, const std::string& offerId) {
    for (const auto& item : items) {
        rewards.push_back(sys::MakeRef<Kavo::Shop::CurrencyPurchaseReward<T>>(inventory, item.Id(),
                                                                              T(item.Amount()), offerId));
    }
}

} // namespace

// Not a coroutine: an exception thrown here leaves the call itself instead of being stored in the
// returned task.
tasks::Task<> BootstrapShop::RunInternal(tasks::CancellationToken) {
    // Set before the offers are built, since InstallHardCurrencyOffers reads it.
    config_ = Get<Template::Shop::ShopConfig>();
    auto saveData = Get<Template::Saving::GameSaveData>().ShopSaveData;
    std::vector<sys::Ref<Kavo::Shop::ShopOfferController>> shopOffers;
    InstallHardCurrencyOffers(shopOffers);
    auto shop = sys::MakeRef<Kavo::Shop::ShopController>(shopOffers);
    Bind<Kavo::Shop::IShopController>(shop);
    Bind<Template::Shop::ShopSaveDataController>(
        sys::MakeRef<Template::Shop::ShopSaveDataController>(shop, saveData));
    Bind<Template::Shop::IOfferHighlightController>(sys::MakeRef<Template::Shop::OfferHighlightController>(
        GetAllOfType<Template::Shop::IHighlightableOffer>()));
    // A purchase paid and never granted (a kill before the grant, a late answer) is granted by the
    // offer that sells it; held weakly, since the shop's products hold the manager.
    if (HasValue<InAppPurchases::InAppPurchaseManager>()) {
        auto manager = Get<InAppPurchases::InAppPurchaseManager>();
        for (const auto& productId : shop->InAppProductIds()) {
            manager->RegisterUnrequestedPurchaseHandler(
                productId, [weak = sys::WeakRef<Kavo::Shop::ShopController>(shop)](
                               const sys::Ref<services::Product>& product) {
                    auto held = weak.lock();
                    if (!held) {
                        // The failure travels in the returned task; a completed task here would
                        // pass for a granted purchase.
                        return tasks::Task<>::FromException(
                            std::make_exception_ptr(sys::InvalidOperationException(
                                "The shop is gone: " + product->Definition().id + " stays unconfirmed")));
                    }
                    return held->GrantUndeliveredPurchase(product->Definition().id);
                });
        }
    } else {
        // The shop stays bound without a manager; only this registration is left out.
        sys::Log::Warning("No purchase manager is bound: store purchases are not granted by the shop");
    }
    return tasks::Task<>::CompletedTask();
}

void BootstrapShop::InstallHardCurrencyOffers(
    std::vector<sys::Ref<Kavo::Shop::ShopOfferController>>& shopOffers) {
    auto inventory = Get<Kavo::Inventory::IInventoryItemCollection>();
    std::int32_t index = 0;
    for (const auto& offer : config_->HardCurrencyOffers) {
        const std::string& id = offer.Id();
        auto product = offer.ConsumableInAppPurchase->Value();
        // RunInternal has bound nothing yet when this throws, so no partly filled shop is left in
        // the container.
        if (!product) {
            throw sys::InvalidOperationException("Shop offer " + id +
                                                 ": its store product was not bound by the purchases step");
        }
        std::vector<sys::Ref<Kavo::Shop::IPurchaseOption>> options = {
            sys::MakeRef<Kavo::Shop::InAppPurchasePurchaseOption>(product)};
        std::vector<sys::Ref<IPurchaseReward>> rewards;
        AddCurrencyRewards<std::int32_t>(rewards, inventory, offer.Rewards.IntItems(), id);
        AddCurrencyRewards<float>(rewards, inventory, offer.Rewards.FloatItems(), id);
        AddCurrencyRewards<BigNumbers::BigNumber>(rewards, inventory, offer.Rewards.BigNumberItems(), id);
        // The running index follows the order of the config: three packs get 0, 1 and 2, so
        // reordering the config renumbers the offers.
        shopOffers.push_back(sys::MakeRef<Kavo::Shop::ShopOfferController>(
            id, std::string(), HardCurrencyOffersCategory, index++, std::move(rewards), std::move(options)));
    }
}

} // namespace Kavo::Ringfort::Bootstrapping
