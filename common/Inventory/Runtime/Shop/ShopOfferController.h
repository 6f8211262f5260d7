// A shop offer: its rewards and the options that pay for them. TryPurchase is the one way to buy:
// the option takes the payment, every reward is granted (awaited together), the option learns that
// the grant is done, and the purchase is announced. A grant that fails after payment is logged and
// the purchase fails; the option then gives a currency payment back, or leaves a store purchase
// unconfirmed so that the store delivers it again.
#pragma once

#include "Inventory/Runtime/Shop/PurchaseOptions/IPurchaseOption.h"
#include "Inventory/Runtime/Shop/PurchaseRewards/IPurchaseReward.h"
#include "Inventory/Runtime/Shop/ShopEvent.h"
#include "rx/Subject.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace Kavo::Shop {

class ShopOfferController final : public virtual sys::Object,
                                  public std::enable_shared_from_this<ShopOfferController> {
public:
    using Result = IPurchaseOption::Result;
    static inline const std::string RewardsNotGranted = "Rewards could not be granted";

    ShopOfferController(std::string id, std::string displayTitle, std::string categoryId,
                        std::int32_t indexInCategory,
                        std::vector<sys::Ref<IPurchaseReward>> purchaseRewards = {},
                        std::vector<sys::Ref<IPurchaseOption>> purchaseOptions = {});
    ShopOfferController(std::string id, std::string displayTitle, std::string categoryId,
                        std::int32_t indexInCategory, sys::Ref<IPurchaseReward> purchaseReward,
                        std::vector<sys::Ref<IPurchaseOption>> purchaseOptions);
    ShopOfferController(std::string id, std::string displayTitle, std::string categoryId,
                        std::int32_t indexInCategory, std::vector<sys::Ref<IPurchaseReward>> purchaseRewards,
                        sys::Ref<IPurchaseOption> purchaseOption);

    // "{category}_{index}".
    static std::string GetDefaultId(const std::string& categoryId, std::int32_t indexInCategory);

    const std::string& CategoryId() const { return categoryId_; }
    std::int32_t IndexInCategory() const { return indexInCategory_; }
    const std::string& Id() const { return id_; }
    const std::string& DisplayTitle() const { return displayTitle_; }
    void SetDisplayTitle(std::string value) { displayTitle_ = std::move(value); }
    const std::vector<sys::Ref<IReadOnlyPurchaseOption>>& PurchaseOptions() const { return purchaseOptions_; }
    std::vector<sys::Ref<IReadOnlyPurchaseReward>> PurchaseRewards() const;

    // An option of another offer fails the task with an ArgumentException. A second purchase
    // through an option whose purchase is still running answers "Purchase already in progress".
    tasks::Task<Result> TryPurchase(const sys::Ref<IReadOnlyPurchaseOption>& purchaseOption);

    // Grants the rewards of a payment that was taken through `purchaseOption` earlier and never
    // granted (a store purchase delivered again at start), then announces the purchase. The task
    // fails when a reward cannot be granted.
    tasks::Task<> GrantUndeliveredRewards(const sys::Ref<IReadOnlyPurchaseOption>& purchaseOption);

    using PurchasedHandler = ShopEvent<sys::Ref<IReadOnlyPurchaseOption>>::Handler;
    void AddOnPurchased(const PurchasedHandler& handler) { onPurchased_.AddHandler(handler); }
    void RemoveOnPurchased(const PurchasedHandler& handler) { onPurchased_.RemoveHandler(handler); }
    sys::Ref<rx::IObservable<sys::Ref<IReadOnlyPurchaseOption>>> OnPurchasedObservable() const {
        return onPurchasedSubject_;
    }

private:
    sys::Ref<IPurchaseOption> Find(const sys::Ref<IReadOnlyPurchaseOption>& purchaseOption) const;
    static tasks::Task<Result> Purchase(sys::Ref<ShopOfferController> self, sys::Ref<IPurchaseOption> option);
    static tasks::Task<> GrantUndelivered(sys::Ref<ShopOfferController> self,
                                          sys::Ref<IPurchaseOption> option);
    // Starts every reward in list order and awaits them together; an error is logged and passed on.
    static tasks::Task<> GrantAll(sys::Ref<ShopOfferController> self);
    void RaisePurchased(const sys::Ref<IPurchaseOption>& option);

    std::string categoryId_;
    std::int32_t indexInCategory_;
    std::string id_;
    std::string displayTitle_;
    std::vector<sys::Ref<IPurchaseReward>> purchaseRewards_;
    std::map<const IReadOnlyPurchaseOption*, sys::Ref<IPurchaseOption>> purchaseOptionMap_;
    // Reused by every purchase; the join copies it.
    std::vector<tasks::Task<>> rewardTasks_;
    std::vector<sys::Ref<IReadOnlyPurchaseOption>> purchaseOptions_;
    std::set<const IPurchaseOption*> purchasesInProgress_;
    ShopEvent<sys::Ref<IReadOnlyPurchaseOption>> onPurchased_;
    sys::Ref<rx::Subject<sys::Ref<IReadOnlyPurchaseOption>>> onPurchasedSubject_ =
        sys::MakeRef<rx::Subject<sys::Ref<IReadOnlyPurchaseOption>>>();
};

} // namespace Kavo::Shop
