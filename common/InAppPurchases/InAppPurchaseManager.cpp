/*
 * Drives the store through its callbacks and turns their answers into tasks. StartStore hands the
 * registered ids to the store, which replies through OnInitialized or OnInitializeFailed, and the
 * latter schedules another start. PurchaseAsync files a completion in pendingPurchases_ under the
 * product id; ProcessPurchase, Fail, Dispose or the timer then settles the wait. ProcessPurchase
 * answers Pending on each path, so a transaction is closed later through Confirm, which may first
 * wait for a save. The maps and flags carry no lock, so calls and callbacks have to arrive on one
 * thread.
 */
#include "InAppPurchases/InAppPurchaseManager.h"

#include "InAppPurchases/ConsumableInAppPurchase.h"
#include "InAppPurchases/NonConsumableInAppPurchase.h"
#include "InAppPurchases/SubscriptionInAppPurchase.h"
#include "system/Format.h"
#include "system/Log.h"
#include "tasks/Awaitables.h"
#include "tasks/WhenAll.h"

#include <algorithm>
#include <cmath>

namespace Kavo::InAppPurchases {

namespace {

// Matches by address, not by id: a product whose Register threw because its id was taken must not
// remove the product that holds the id. Returns right after the erase, since the loop's iterator
// is no longer valid then; a product that is not in the map changes nothing.
template <class Map> void EraseProduct(Map& map, const InAppPurchase& product) {
    for (auto it = map.begin(); it != map.end(); ++it) {
        if (static_cast<const InAppPurchase*>(it->second) == &product) {
            map.erase(it);
            return;
        }
    }
}

template <class Map, class T> void AddProduct(Map& map, T* product) {
    if (!map.emplace(product->Id(), product).second) {
        throw sys::ArgumentException("An item with the same key has already been added. Key: " +
                                     product->Id());
    }
}

} // namespace

// Negative counts are treated as 0, which gives 1 second. The first failure waits 2 seconds, the
// third 8, and from the sixth on the wait stays at 64.
double InAppPurchaseManager::StartRetryDelaySeconds(std::int32_t failures) {
    return std::pow(2.0, std::min(6, std::max(0, failures)));
}

InAppPurchaseManager::InAppPurchaseManager(sys::Ref<services::IStore> store,
                                           sys::Ref<services::ICrashReporter> crashReporter)
    : store_(std::move(store)), crashReporter_(std::move(crashReporter)) {
    // Tests the member, because the parameter has already been moved from.
    if (!store_) {
        throw sys::ArgumentNullException("store");
    }
}

InAppPurchaseManager::~InAppPurchaseManager() = default;

// Looks up the fallback at each call, so a reporter that becomes current after construction is
// still picked up.
services::ICrashReporter& InAppPurchaseManager::Reporter() const {
    return crashReporter_ ? *crashReporter_ : services::CrashReporting::Current();
}

void InAppPurchaseManager::Register(InAppPurchase& inAppPurchase) {
    // The store gets its product list in StartStore, so a product added after a successful start
    // would be unknown to it.
    if (isInitialized_->Value()) {
        throw sys::InvalidOperationException("Cannot register IAP after initialization");
    }
    const std::string& id = inAppPurchase.Id();
    // Ids must be unique across the three maps together, while AddProduct checks just the one it
    // fills. Without this test the same id could be registered as a consumable and as a
    // subscription, and StartStore would add it to the configuration twice.
    const bool taken =
        consumables_.contains(id) || nonConsumables_.contains(id) || subscriptions_.contains(id);
    if (taken) {
        throw sys::ArgumentException("An item with the same key has already been added. Key: " + id);
    }
    // The concrete type picks the map, and the map later picks the ProductType sent to the store.
    // A new kind of product needs a branch here, a map, a loop in StartStore and a line in
    // Unregister.
    if (auto* consumable = dynamic_cast<ConsumableInAppPurchase*>(&inAppPurchase)) {
        AddProduct(consumables_, consumable);
    } else if (auto* nonConsumable = dynamic_cast<NonConsumableInAppPurchase*>(&inAppPurchase)) {
        AddProduct(nonConsumables_, nonConsumable);
    } else if (auto* subscription = dynamic_cast<SubscriptionInAppPurchase*>(&inAppPurchase)) {
        AddProduct(subscriptions_, subscription);
    } else {
        throw sys::InvalidOperationException(
            sys::Format("Unknown IAP type {0}", sys::TypeOfInstance(inAppPurchase).Name()));
    }
}

// Tries each map because the caller gives no kind; the two that do not hold the product are left
// as they are.
void InAppPurchaseManager::Unregister(const InAppPurchase& inAppPurchase) {
    EraseProduct(consumables_, inAppPurchase);
    EraseProduct(nonConsumables_, inAppPurchase);
    EraseProduct(subscriptions_, inAppPurchase);
}

void InAppPurchaseManager::Initialize() {
    if (disposed_) {
        return;
    }
    StartStore();
}

// Builds the configuration afresh on each try, so a product registered or unregistered between a
// failed start and its retry is taken into account.
void InAppPurchaseManager::StartStore() {
    services::ConfigurationBuilder configuration;
    for (const auto& [id, product] : consumables_) {
        configuration.AddProduct(id, services::ProductType::Consumable);
    }
    for (const auto& [id, product] : nonConsumables_) {
        configuration.AddProduct(id, services::ProductType::NonConsumable);
    }
    for (const auto& [id, product] : subscriptions_) {
        configuration.AddProduct(id, services::ProductType::Subscription);
    }
    // Passes a shared reference to this object as the listener, so the manager must already be
    // owned by a shared pointer when Initialize is called.
    store_->Initialize(shared_from_this(), std::move(configuration));
}

void InAppPurchaseManager::Dispose() {
    if (disposed_) {
        return;
    }
    // Set before anything is cancelled or completed, so code that resumes from the calls below
    // already sees a disposed manager and Purchase turns new requests away.
    disposed_ = true;
    lifetime_->Cancel();
    // The map is emptied before the completions are settled: a continuation that runs at once may
    // look into pendingPurchases_, which would upset a loop over the member itself.
    auto pending = std::move(pendingPurchases_);
    pendingPurchases_.clear();
    for (auto& [id, completion] : pending) {
        completion->TrySetResult(PurchaseResult{});
    }
}

void InAppPurchaseManager::OnInitialized(sys::Ref<services::IStoreController> controller,
                                         sys::Ref<services::IExtensionProvider> extensions) {
    if (disposed_) {
        return;
    }
    // The controller and extensions are stored before the flag is raised, because a subscriber to
    // isInitialized_ may call Purchase or GetLocalizedPrice straight away, and both need the
    // controller.
    controller_ = std::move(controller);
    extensions_ = std::move(extensions);
    startFailures_ = 0;
    isInitialized_->SetValue(true);
}

void InAppPurchaseManager::OnInitializeFailed(services::InitializationFailureReason error,
                                              const std::string& message) {
    // A network error is written as a plain log entry; other failures are reported as exceptions.
    // The test depends on the exact text in the store's message, so a change of wording there
    // would move network errors to the exception branch.
    if (message.find("GoogleBillingResponseCode: NetworkError") != std::string::npos) {
        Reporter().Log("Iap initialization failed due to network error");
    } else {
        Reporter().LogException(std::make_exception_ptr(sys::InvalidOperationException(
            sys::Format("Iap initialization failed: {0} {1}",
                        services::InitializationFailureReasonName(error), message))));
    }
    // A failure that arrives after Dispose is still reported above, but starts no retry.
    if (disposed_) {
        return;
    }
    // Counts this failure before working out the wait, so the first retry comes after 2 seconds,
    // not 1. OnInitialized sets the count back to 0.
    const double delay = StartRetryDelaySeconds(++startFailures_);
    sys::Log::Warning(sys::Format("The store did not start; trying again in {0} seconds", delay));
    RetryStart(weak_from_this(), delay, lifetime_->Token()).Forget();
}

// Holds the manager weakly, so a retry that is waiting does not keep it alive. The conditions are
// checked after the delay because the manager may have gone, been disposed or been started in the
// meantime.
tasks::Task<> InAppPurchaseManager::RetryStart(sys::WeakRef<InAppPurchaseManager> weak, double delay,
                                               tasks::CancellationToken token) {
    co_await tasks::Delay(delay, tasks::DelayType::Realtime, token);
    if (auto self = weak.lock(); self && !self->disposed_ && !self->isInitialized_->Value()) {
        self->StartStore();
    }
}

tasks::Task<InAppPurchaseManager::PurchaseResult>
InAppPurchaseManager::Purchase(const std::string& productId) {
    // Checked before any coroutine starts, so a refused request neither queues behind a running
    // purchase nor touches the pending map.
    if (disposed_ || !isInitialized_->Value() || !controller_) {
        sys::Log::Warning("Cannot purchase " + productId + " before the store has started");
        return tasks::Task<PurchaseResult>::FromResult(PurchaseResult{});
    }
    return PurchaseAsync(shared_from_this(), productId, lifetime_->Token());
}

tasks::Task<InAppPurchaseManager::PurchaseResult>
InAppPurchaseManager::TimeOut(double seconds, tasks::CancellationToken token) {
    co_await tasks::Delay(seconds, tasks::DelayType::Realtime, token);
    co_return PurchaseResult{};
}

// Static, with its arguments taken by value: the coroutine frame owns the reference, id and token,
// so they outlive the caller's own. Requests queue at the first await until isPurchasing_ is
// false.
tasks::Task<InAppPurchaseManager::PurchaseResult>
InAppPurchaseManager::PurchaseAsync(sys::Ref<InAppPurchaseManager> self, std::string productId,
                                    tasks::CancellationToken token) {
    // `self` keeps the manager alive for the wait; the predicate needs no reference of its own.
    InAppPurchaseManager* manager = self.get();
    auto previousPurchase = tasks::WaitWhile([manager] { return manager->isPurchasing_; }, token);
    co_await previousPurchase;
    self->isPurchasing_ = true;
    auto completion = sys::MakeRef<tasks::TaskCompletionSource<PurchaseResult>>();
    // Filed before InitiatePurchase, because the store may answer within that call and
    // ProcessPurchase or Fail must then find the entry.
    self->pendingPurchases_[productId] = completion;
    // Linked to the lifetime token, so Dispose ends the timer too, while cancelling the timer
    // below leaves the manager's lifetime alone.
    auto timer = tasks::CancellationTokenSource::CreateLinkedTokenSource(token);
    PurchaseResult result;
    try {
        self->controller_->InitiatePurchase(productId);
        std::vector<tasks::Task<PurchaseResult>> answers{completion->Task(),
                                                         TimeOut(PurchaseTimeoutSeconds, timer->Token())};
        const auto first = co_await tasks::WhenAny(std::move(answers));
        // The index follows the order of the answers vector: 0 is the store's answer, 1 the timer.
        // The timer's result is a default PurchaseResult, whose State is Failed.
        if (first.index == 1) {
            sys::Log::Warning(
                sys::Format("The purchase of {0} had no answer in {1} seconds; it ends as failed", productId,
                            PurchaseTimeoutSeconds));
        }
        result = first.result;
    } catch (const sys::OperationCanceledException&) {
        result = PurchaseResult{};
    } catch (const std::exception& error) {
        sys::Log::Error("The purchase of " + productId + " failed: " + sys::Log::Describe(error));
        result = PurchaseResult{};
    }
    // When the store answers first, say after 5 of the 300 seconds, this stops the timer from
    // running on for the other 295.
    timer->Cancel();
    timer->Dispose();
    // A later answer finds nothing pending and goes the way of an unrequested purchase.
    if (auto it = self->pendingPurchases_.find(productId);
        it != self->pendingPurchases_.end() && it->second == completion) {
        self->pendingPurchases_.erase(it);
    }
    // Released after the pending entry has been cleaned up, so the next queued purchase does not
    // start while this one's entry is still filed.
    self->isPurchasing_ = false;
    co_return result;
}

// The order of the lookups decides who grants the purchase: a waiting request first, then a
// registered non-consumable, then an unrequested-purchase handler. A non-consumable bought through
// Purchase therefore takes the first branch, is not marked as restored and is left for the caller
// to confirm.
services::PurchaseProcessingResult
InAppPurchaseManager::ProcessPurchase(const sys::Ref<services::Product>& product) {
    const std::string id = product->Definition().id;
    if (auto it = pendingPurchases_.find(id); it != pendingPurchases_.end()) {
        // Copied out and erased before subscribers or the awaiting caller can run, since either
        // may come back into the manager. The copy keeps the completion alive once its entry is
        // gone.
        auto completion = it->second;
        pendingPurchases_.erase(it);
        onPurchaseSuccessful_->OnNext(PurchaseSuccessful{product, false});
        completion->TrySetResult(PurchaseResult{PurchaseResultState::Success, product->Receipt()});
        return services::PurchaseProcessingResult::Pending;
    }
    if (auto it = nonConsumables_.find(id); it != nonConsumables_.end()) {
        onPurchaseSuccessful_->OnNext(PurchaseSuccessful{product, true});
        // The map holds raw pointers, so the coroutine takes a shared reference to keep the
        // product alive while its restore is awaited.
        auto nonConsumable =
            std::static_pointer_cast<NonConsumableInAppPurchase>(it->second->shared_from_this());
        Restore(weak_from_this(), std::move(nonConsumable), id, product->Receipt()).Forget();
        return services::PurchaseProcessingResult::Pending;
    }
    if (auto it = unrequestedHandlers_.find(id); it != unrequestedHandlers_.end()) {
        onPurchaseSuccessful_->OnNext(PurchaseSuccessful{product, false});
        GrantUnrequested(weak_from_this(), it->second, product).Forget();
        return services::PurchaseProcessingResult::Pending;
    }
    sys::Log::Error("Purchased product " + id +
                    " is neither pending nor non-consumable; it stays unconfirmed until a handler grants it");
    return services::PurchaseProcessingResult::Pending;
}

// Confirms when the product reports itself as owned. A false result, or a manager gone or disposed
// by then, leaves the transaction unconfirmed.
tasks::Task<> InAppPurchaseManager::Restore(sys::WeakRef<InAppPurchaseManager> weak,
                                            sys::Ref<NonConsumableInAppPurchase> product,
                                            std::string productId, std::string receipt) {
    const bool owned = co_await product->Restore(std::move(receipt));
    auto self = weak.lock();
    if (owned && self && !self->disposed_) {
        self->ConfirmPendingPurchase(productId);
    }
}

void InAppPurchaseManager::RegisterUnrequestedPurchaseHandler(const std::string& productId,
                                                              UnrequestedPurchaseHandler handler) {
    if (!handler) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'handler')");
    }
    if (!unrequestedHandlers_.emplace(productId, std::move(handler)).second) {
        throw sys::ArgumentException("An unrequested-purchase handler is already registered for " +
                                     productId);
    }
}

// Owns copies of the handler and the product reference, so the grant does not depend on the map
// entry it came from. If the manager is disposed during the grant, the purchase stays unconfirmed
// even though the grant completed.
tasks::Task<> InAppPurchaseManager::GrantUnrequested(sys::WeakRef<InAppPurchaseManager> weak,
                                                     UnrequestedPurchaseHandler handler,
                                                     sys::Ref<services::Product> product) {
    try {
        co_await handler(product);
    } catch (const std::exception& error) {
        sys::Log::Error("The grant of the unrequested purchase of " + product->Definition().id +
                        " failed; it stays unconfirmed: " + sys::Log::Describe(error));
        co_return;
    }
    if (auto self = weak.lock(); self && !self->disposed_) {
        self->Confirm(product);
    }
}

void InAppPurchaseManager::ConfirmPendingPurchase(const std::string& productId) {
    if (!controller_) {
        return;
    }
    if (auto product = controller_->WithId(productId)) {
        Confirm(product);
    }
}

void InAppPurchaseManager::Confirm(const sys::Ref<services::Product>& product) {
    if (!controller_) {
        return;
    }
    // Without a save writer there is nothing to wait for, so the store is told at once.
    if (!saveWrites_) {
        controller_->ConfirmPendingPurchase(product);
        return;
    }
    // Asked for now, after the grant, so the write awaited holds it.
    tasks::Task<> written;
    // An exception thrown by the call itself is turned into a failed task, so ConfirmWhenWritten
    // handles it just like a write that fails later.
    try {
        written = saveWrites_->WhenChangesWritten();
    } catch (const std::exception&) {
        written = tasks::Task<>::FromException(std::current_exception());
    }
    ConfirmWhenWritten(weak_from_this(), std::move(written), product).Forget();
}

tasks::Task<> InAppPurchaseManager::ConfirmWhenWritten(sys::WeakRef<InAppPurchaseManager> weak,
                                                       tasks::Task<> written,
                                                       sys::Ref<services::Product> product) {
    try {
        co_await written;
    } catch (const std::exception& error) {
        sys::Log::Warning("The save holding the purchase of " + product->Definition().id +
                          " was not written; it stays unconfirmed: " + sys::Log::Describe(error));
        co_return;
    }
    // The write can take a while, so the manager, its disposal and the controller are checked
    // again before the store is told.
    auto self = weak.lock();
    if (self && !self->disposed_ && self->controller_) {
        self->controller_->ConfirmPendingPurchase(product);
    }
}

void InAppPurchaseManager::OnPurchaseFailed(const sys::Ref<services::Product>& product,
                                            services::PurchaseFailureReason reason) {
    Fail(product, product ? product->Definition().id : "", reason);
}

// This overload carries its own product id, so a waiting request can still be found and ended when
// the store passes no product.
void InAppPurchaseManager::OnPurchaseFailed(const sys::Ref<services::Product>& product,
                                            const services::PurchaseFailureDescription& description) {
    Fail(product, product ? product->Definition().id : description.productId, description.reason);
}

void InAppPurchaseManager::Fail(const sys::Ref<services::Product>& product, const std::string& productId,
                                services::PurchaseFailureReason reason) {
    const std::string text = sys::Format("Purchase failed: {0}", services::PurchaseFailureReasonName(reason));
    Reporter().Log(text);
    // A cancelled or declined payment is an ordinary outcome, so it goes to the reporter's log but
    // not to the exception-level log.
    if (reason != services::PurchaseFailureReason::UserCancelled &&
        reason != services::PurchaseFailureReason::PaymentDeclined) {
        sys::Log::Write(sys::LogLevel::Exception, "InvalidOperationException: " + text);
    }
    // Error subscribers are told before the awaiting caller gets its result, and also when no
    // request was waiting for this product.
    onPurchaseError_->OnNext(PurchaseError{product, reason});
    if (auto it = pendingPurchases_.find(productId); it != pendingPurchases_.end()) {
        auto completion = it->second;
        pendingPurchases_.erase(it);
        completion->TrySetResult(PurchaseResult{});
    }
}

std::string InAppPurchaseManager::GetLocalizedPrice(const std::string& productId) const {
    if (!isInitialized_->Value() || !controller_) {
        return "Not available";
    }
    auto product = controller_->WithId(productId);
    return product ? product->Metadata().localizedPriceString : "Not available";
}

bool InAppPurchaseManager::TryGetReceipt(const std::string& productId, std::string& receipt) const {
    // Cleared first, so a caller that reuses a string does not find an old receipt in it after a
    // false return.
    receipt.clear();
    if (!controller_) {
        return false;
    }
    auto product = controller_->WithId(productId);
    if (!product || !product->HasReceipt()) {
        return false;
    }
    receipt = product->Receipt();
    return true;
}

// A missing controller, extension provider, product or receipt counts as not subscribed; the
// extension is asked only once a receipt exists.
bool InAppPurchaseManager::IsSubscribed(const SubscriptionInAppPurchase& subscription) const {
    if (!controller_ || !extensions_) {
        return false;
    }
    auto product = controller_->WithId(subscription.Id());
    if (!product || !product->HasReceipt()) {
        return false;
    }
    return extensions_->IsSubscribed(product);
}

} // namespace Kavo::InAppPurchases
