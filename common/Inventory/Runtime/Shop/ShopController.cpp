/*
 * Builds an index of offers by category id and index, and merges the offers' purchase events into
 * one stream that names the offer along with the option. The constructor fills both, and the two
 * product lookups then walk the index down to the in-app options.
 */
#include "Inventory/Runtime/Shop/ShopController.h"

#include "Inventory/Runtime/Shop/PurchaseOptions/InAppPurchasePurchaseOption.h"
#include "rx/Operators.h"
#include "system/Cast.h"
#include "system/Exceptions.h"
#include "system/Log.h"

#include <algorithm>

namespace Kavo::Shop {

namespace {

// An offer's purchase event as a stream of (offer, option).
sys::Ref<rx::IObservable<ShopOfferPurchase>> PurchasesOf(const sys::Ref<ShopOfferController>& offer) {
    // The stream's handlers hold the offer weakly, so a subscription does not keep it alive; once
    // the offer is gone, adding or removing a handler does nothing.
    std::weak_ptr<ShopOfferController> weak = offer;
    auto options = rx::FromEvent<sys::Ref<IReadOnlyPurchaseOption>>(
        [weak](const ShopOfferController::PurchasedHandler& handler) {
            if (auto o = weak.lock()) {
                o->AddOnPurchased(handler);
            }
        },
        [weak](const ShopOfferController::PurchasedHandler& handler) {
            if (auto o = weak.lock()) {
                o->RemoveOnPurchased(handler);
            }
        });
    return rx::Select(options, [weak](const sys::Ref<IReadOnlyPurchaseOption>& option) {
        // The offer in the pair is null if it has been released by the time the event is mapped.
        return ShopOfferPurchase{weak.lock(), option};
    });
}

} // namespace

ShopController::ShopController(const std::vector<sys::Ref<ShopOfferController>>& shopOffers) {
    std::vector<sys::Ref<rx::IObservable<ShopOfferPurchase>>> purchases;
    for (const auto& offer : shopOffers) {
        if (!offer) {
            throw sys::ArgumentNullException("Value cannot be null. (Parameter 'shopOffers')");
        }
        // An index needs to be unique only within its category: index 0 under both "a" and "b" is
        // accepted, while a second 0 under "a" throws.
        if (!shopOffersByCategoryId_[offer->CategoryId()].insert(offer->IndexInCategory(), offer)) {
            throw sys::ArgumentException("An item with the same key has already been added. Key: " +
                                         std::to_string(offer->IndexInCategory()));
        }
        purchases.push_back(PurchasesOf(offer));
    }
    onShopOfferPurchased_ = rx::Merge(purchases);
}

tasks::Task<> ShopController::GrantUndeliveredPurchase(const std::string& productId) {
    for (const auto& [category, offers] : shopOffersByCategoryId_) {
        for (const auto& [index, offer] : offers) {
            for (const auto& option : offer->PurchaseOptions()) {
                auto inApp = sys::As<InAppPurchasePurchaseOption>(option);
                if (inApp && inApp->InAppPurchase()->Id() == productId) {
                    sys::Log::Info("Granting the undelivered purchase of " + productId +
                                   " through shop offer " + offer->Id());
                    // The first match ends the search, so one delivery grants one offer even when
                    // several sell the product. The offer's own task is handed back, and a failed
                    // grant reaches the caller through it.
                    return offer->GrantUndeliveredRewards(option);
                }
            }
        }
    }
    return tasks::Task<>::FromException(
        sys::InvalidOperationException("No shop offer sells the product " + productId));
}

std::vector<std::string> ShopController::InAppProductIds() const {
    std::vector<std::string> ids;
    for (const auto& [category, offers] : shopOffersByCategoryId_) {
        for (const auto& [index, offer] : offers) {
            for (const auto& option : offer->PurchaseOptions()) {
                auto inApp = sys::As<InAppPurchasePurchaseOption>(option);
                // The search through the ids found so far drops repeats and keeps first-seen
                // order: options selling p1, p2, p1 give p1, p2.
                if (inApp && std::find(ids.begin(), ids.end(), inApp->InAppPurchase()->Id()) == ids.end()) {
                    ids.push_back(inApp->InAppPurchase()->Id());
                }
            }
        }
    }
    return ids;
}

} // namespace Kavo::Shop
