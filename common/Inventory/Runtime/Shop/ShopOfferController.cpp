/*
 * Sells one offer: a purchase takes payment through an option, grants the rewards, tells the
 * option how that went and then announces the purchase. The public calls first turn the caller's
 * read-only option into the payable one held by this offer, then start a static coroutine that
 * shares ownership of the offer. Late grants of earlier payments use the same granting and
 * announcing steps but take no payment. The set of options in progress is what makes TryPurchase
 * refuse a second purchase through a busy option.
 */
#include "Inventory/Runtime/Shop/ShopOfferController.h"

#include "Inventory/Runtime/Shop/PurchaseOptions/PurchaseOption.h"
#include "system/Exceptions.h"
#include "system/Log.h"
#include "tasks/WhenAll.h"

namespace Kavo::Shop {

// Rejects null rewards and options here, so the later loops and lookups can use the entries
// without checking them.
ShopOfferController::ShopOfferController(std::string id, std::string displayTitle, std::string categoryId,
                                         std::int32_t indexInCategory,
                                         std::vector<sys::Ref<IPurchaseReward>> purchaseRewards,
                                         std::vector<sys::Ref<IPurchaseOption>> purchaseOptions)
    : categoryId_(std::move(categoryId)), indexInCategory_(indexInCategory), id_(std::move(id)),
      displayTitle_(std::move(displayTitle)), purchaseRewards_(std::move(purchaseRewards)) {
    for (const auto& reward : purchaseRewards_) {
        if (!reward) {
            throw sys::ArgumentNullException("Value cannot be null. (Parameter 'purchaseRewards')");
        }
    }
    for (const auto& option : purchaseOptions) {
        if (!option) {
            throw sys::ArgumentNullException("Value cannot be null. (Parameter 'purchaseOptions')");
        }
        // Keyed by the address of the read-only base, because that is the type callers hand back
        // to TryPurchase. The same option object listed twice is therefore a duplicate.
        const IReadOnlyPurchaseOption* key = option.get();
        if (!purchaseOptionMap_.emplace(key, option).second) {
            throw sys::ArgumentException("An item with the same key has already been added. Key: " +
                                         option->ToString());
        }
        purchaseOptions_.push_back(option);
    }
}

// Wraps the single reward in a list, so a null reward is rejected by the main constructor rather
// than taken as "no reward".
ShopOfferController::ShopOfferController(std::string id, std::string displayTitle, std::string categoryId,
                                         std::int32_t indexInCategory,
                                         sys::Ref<IPurchaseReward> purchaseReward,
                                         std::vector<sys::Ref<IPurchaseOption>> purchaseOptions)
    : ShopOfferController(std::move(id), std::move(displayTitle), std::move(categoryId), indexInCategory,
                          std::vector<sys::Ref<IPurchaseReward>>{std::move(purchaseReward)},
                          std::move(purchaseOptions)) {}

ShopOfferController::ShopOfferController(std::string id, std::string displayTitle, std::string categoryId,
                                         std::int32_t indexInCategory,
                                         std::vector<sys::Ref<IPurchaseReward>> purchaseRewards,
                                         sys::Ref<IPurchaseOption> purchaseOption)
    : ShopOfferController(std::move(id), std::move(displayTitle), std::move(categoryId), indexInCategory,
                          std::move(purchaseRewards),
                          std::vector<sys::Ref<IPurchaseOption>>{std::move(purchaseOption)}) {}

std::string ShopOfferController::GetDefaultId(const std::string& categoryId, std::int32_t indexInCategory) {
    // For example, category "gems" and index 2 give "gems_2".
    return categoryId + "_" + std::to_string(indexInCategory);
}

std::vector<sys::Ref<IReadOnlyPurchaseReward>> ShopOfferController::PurchaseRewards() const {
    // Builds a new list on each call, since a vector of rewards does not convert to a vector of
    // their read-only base.
    return {purchaseRewards_.begin(), purchaseRewards_.end()};
}

sys::Ref<IPurchaseOption>
ShopOfferController::Find(const sys::Ref<IReadOnlyPurchaseOption>& purchaseOption) const {
    auto it = purchaseOptionMap_.find(purchaseOption.get());
    // A null option and one belonging to another offer end in the same exception. Looking up null
    // beforehand does no harm, as the constructor lets no null key into the map.
    if (!purchaseOption || it == purchaseOptionMap_.end()) {
        throw sys::ArgumentException();
    }
    return it->second;
}

tasks::Task<ShopOfferController::Result>
ShopOfferController::TryPurchase(const sys::Ref<IReadOnlyPurchaseOption>& purchaseOption) {
    sys::Ref<IPurchaseOption> option;
    try {
        option = Find(purchaseOption);
    } catch (...) {
        // The exception is put into the task, so a caller meets a wrong option in the same place
        // as any other failure: when awaiting.
        return tasks::Task<Result>::FromException(std::current_exception());
    }
    // The check is per option, so another option of this offer can still be used meanwhile. A
    // running late grant also marks its option and causes the same refusal.
    if (purchasesInProgress_.contains(option.get())) {
        return tasks::Task<Result>::FromResult(Result(false, PurchaseOption::PurchaseInProgress));
    }
    // The coroutine gets its own reference to the offer, which keeps the offer alive until the
    // purchase ends. This needs the offer to be owned by a shared reference.
    return Purchase(shared_from_this(), std::move(option));
}

tasks::Task<>
ShopOfferController::GrantUndeliveredRewards(const sys::Ref<IReadOnlyPurchaseOption>& purchaseOption) {
    sys::Ref<IPurchaseOption> option;
    try {
        option = Find(purchaseOption);
    } catch (...) {
        return tasks::Task<>::FromException(std::current_exception());
    }
    return GrantUndelivered(shared_from_this(), std::move(option));
}

namespace {

// Marks an option's purchase as running for as long as the coroutine that holds it.
struct InProgress {
    // Refers to the set inside the offer. The coroutine's self parameter outlives this local, so
    // the set still exists when the destructor runs.
    std::set<const IPurchaseOption*>& set;
    const IPurchaseOption* option;
    InProgress(std::set<const IPurchaseOption*>& s, const IPurchaseOption* o) : set(s), option(o) {
        set.insert(o);
    }
    // Runs on each way out of the coroutine, exceptions included, so a failed purchase does not
    // leave the option blocked.
    ~InProgress() { set.erase(option); }
    // A copy would erase the mark when destroyed, while the purchase was still running.
    InProgress(const InProgress&) = delete;
    InProgress& operator=(const InProgress&) = delete;
};

} // namespace

tasks::Task<ShopOfferController::Result> ShopOfferController::Purchase(sys::Ref<ShopOfferController> self,
                                                                       sys::Ref<IPurchaseOption> option) {
    InProgress inProgress(self->purchasesInProgress_, option.get());
    // An exception from the payment step passes straight out: the task fails, no reward is started
    // and nothing is announced.
    const Result result = co_await option->TryFulfill();
    self->rewardTasks_.clear();
    // An unsuccessful payment goes back to the caller with the option's own result, before any
    // reward is started.
    if (!result.IsSuccess()) {
        co_return result;
    }
    bool granted = true;
    try {
        co_await GrantAll(self);
    } catch (...) {
        // Only the fact of the failure is kept, because GrantAll has already logged the error. The
        // caller gets an unsuccessful result instead of a failed task.
        granted = false;
    }
    if (!granted) {
        option->OnRewardsNotGranted();
        co_return Result(false, RewardsNotGranted);
    }
    // The option hears of the grant before the listeners do, so a handler that throws cannot keep
    // the option from learning that the rewards were given.
    option->OnRewardsGranted();
    self->RaisePurchased(option);
    co_return result;
}

tasks::Task<> ShopOfferController::GrantUndelivered(sys::Ref<ShopOfferController> self,
                                                    sys::Ref<IPurchaseOption> option) {
    InProgress inProgress(self->purchasesInProgress_, option.get());
    // A failure here leaves the coroutine at once, so the purchase is not announced and the
    // returned task carries the error. The option's own grant callbacks are not called on this
    // path.
    co_await GrantAll(self);
    self->RaisePurchased(option);
}

tasks::Task<> ShopOfferController::GrantAll(sys::Ref<ShopOfferController> self) {
    std::exception_ptr failure;
    try {
        // Tasks left from an earlier grant would otherwise be joined again, and an old failure
        // would fail this grant too.
        self->rewardTasks_.clear();
        for (const auto& reward : self->purchaseRewards_) {
            // Each reward is started without waiting for the one before. An error thrown by the
            // call itself lands in the same handler as one from the join.
            self->rewardTasks_.push_back(reward->GrantReward());
        }
        co_await tasks::WhenAll(self->rewardTasks_);
    } catch (const std::exception& e) {
        sys::Log::Error("Shop offer " + self->id_ + ": a reward could not be granted after payment");
        sys::Log::Exception(e);
        failure = std::current_exception();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

void ShopOfferController::RaisePurchased(const sys::Ref<IPurchaseOption>& option) {
    const sys::Ref<IReadOnlyPurchaseOption> used = option;
    // Direct handlers run before the subject's subscribers, and the shop's merged stream listens
    // as a direct handler. An exception from a handler ends the call before the subject is
    // reached.
    onPurchased_.Invoke(used);
    onPurchasedSubject_->OnNext(used);
}

} // namespace Kavo::Shop
