// The game's layer over the device store: products register before the store starts; the
// manager starts the store (again, with a growing wait, after a failed start), runs one purchase
// at a time and turns the store's callbacks into an awaitable result.
//
// A delivered purchase stays pending at the store until it is confirmed: the caller confirms a
// requested purchase once its grant is done (ConfirmPendingPurchase), a non-consumable confirms
// itself once owned, and a purchase delivered with no request pending (after a kill, a deferred
// approval, an answer after the time-out) goes to the unrequested-purchase handler registered for
// its product and is confirmed when that handler's grant completes. Without one it stays
// unconfirmed, so the store delivers it again at the next start. With a save writer set, each confirmation
// also waits until the save that holds the grant has been written, so a kill first loses no purchase.
#pragma once

#include "InAppPurchases/PurchaseResultState.h"
#include "Initalizables/IInitializable.h"
#include "Saving/ISaveWrites.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "services/crashreporting/CrashReporter.h"
#include "services/store/Store.h"
#include "tasks/CancellationTokenSource.h"
#include "tasks/TaskCompletionSource.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Kavo::InAppPurchases {

class InAppPurchase;
class ConsumableInAppPurchase;
class NonConsumableInAppPurchase;
class SubscriptionInAppPurchase;

class InAppPurchaseManager final : public services::IStoreListener,
                                   public Initializables::IInitializable,
                                   public rx::IDisposable,
                                   public std::enable_shared_from_this<InAppPurchaseManager> {
public:
    struct PurchaseResult {
        PurchaseResultState State = PurchaseResultState::Failed;
        // The store's receipt on success; empty on failure.
        std::string receipt;
    };
    struct PurchaseSuccessful {
        sys::Ref<services::Product> product;
        bool isRestored = false;
    };
    struct PurchaseError {
        sys::Ref<services::Product> product;
        services::PurchaseFailureReason reason = services::PurchaseFailureReason::Unknown;
    };
    // Grants a purchase that no request awaited; its task's success confirms the purchase.
    using UnrequestedPurchaseHandler = std::function<tasks::Task<>(sys::Ref<services::Product>)>;

    // A purchase with no answer after this long ends as Failed.
    static constexpr double PurchaseTimeoutSeconds = 300.0;
    // The wait before the next try after `failures` failed store starts: 2^min(6, failures) seconds.
    static double StartRetryDelaySeconds(std::int32_t failures);

    // Null reporter: the cloud back-end's crash reporting.
    explicit InAppPurchaseManager(sys::Ref<services::IStore> store,
                                  sys::Ref<services::ICrashReporter> crashReporter = nullptr);
    ~InAppPurchaseManager() override;

    // Files a product under its id by its kind; products register themselves when made.
    void Register(InAppPurchase& inAppPurchase);
    // Products unregister when they go away.
    void Unregister(const InAppPurchase& inAppPurchase);
    // Builds the store configuration from the registered products and starts the store.
    void Initialize() override;
    // Stops retries and waits; purchases still waiting end as Failed.
    void Dispose() override;

    // Failed at once, changing nothing, while the store has not started.
    tasks::Task<PurchaseResult> Purchase(const std::string& productId);
    std::string GetLocalizedPrice(const std::string& productId) const;
    bool TryGetReceipt(const std::string& productId, std::string& receipt) const;
    bool IsSubscribed(const SubscriptionInAppPurchase& subscription) const;
    // Nothing to restore on this platform: the store delivers owned products at every start.
    void RestoreIOSPurchases() {}
    // Completes the store's pending transaction of the product; nothing when none is pending.
    void ConfirmPendingPurchase(const std::string& productId);
    // The grant of `productId`'s purchases that no request awaited: one handler per product, since
    // each feature grants its own products; a second one for a product is an ArgumentException.
    void RegisterUnrequestedPurchaseHandler(const std::string& productId, UnrequestedPurchaseHandler handler);
    // Confirmations asked for from now on wait for the next successful write of these saves; a
    // write that never succeeds leaves the purchase pending for the store to deliver again.
    void SetSaveWrites(sys::Ref<Saving::ISaveWrites> saveWrites) { saveWrites_ = std::move(saveWrites); }

    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsInitialized() const { return isInitialized_; }
    bool IsPurchasing() const { return isPurchasing_; }
    sys::Ref<rx::IObservable<PurchaseSuccessful>> OnPurchaseSuccessful() const {
        return onPurchaseSuccessful_;
    }
    sys::Ref<rx::IObservable<PurchaseError>> OnPurchaseError() const { return onPurchaseError_; }

    void OnInitialized(sys::Ref<services::IStoreController> controller,
                       sys::Ref<services::IExtensionProvider> extensions) override;
    void OnInitializeFailed(services::InitializationFailureReason error, const std::string& message) override;
    services::PurchaseProcessingResult ProcessPurchase(const sys::Ref<services::Product>& product) override;
    void OnPurchaseFailed(const sys::Ref<services::Product>& product,
                          services::PurchaseFailureReason reason) override;
    void OnPurchaseFailed(const sys::Ref<services::Product>& product,
                          const services::PurchaseFailureDescription& description) override;

private:
    using Completion = sys::Ref<tasks::TaskCompletionSource<PurchaseResult>>;

    static tasks::Task<PurchaseResult> PurchaseAsync(sys::Ref<InAppPurchaseManager> self,
                                                     std::string productId, tasks::CancellationToken token);
    static tasks::Task<PurchaseResult> TimeOut(double seconds, tasks::CancellationToken token);
    static tasks::Task<> RetryStart(sys::WeakRef<InAppPurchaseManager> weak, double delay,
                                    tasks::CancellationToken token);
    static tasks::Task<> Restore(sys::WeakRef<InAppPurchaseManager> weak,
                                 sys::Ref<NonConsumableInAppPurchase> product, std::string productId,
                                 std::string receipt);
    static tasks::Task<> GrantUnrequested(sys::WeakRef<InAppPurchaseManager> weak,
                                          UnrequestedPurchaseHandler handler,
                                          sys::Ref<services::Product> product);
    static tasks::Task<> ConfirmWhenWritten(sys::WeakRef<InAppPurchaseManager> weak, tasks::Task<> written,
                                            sys::Ref<services::Product> product);
    void Confirm(const sys::Ref<services::Product>& product);
    void StartStore();
    void Fail(const sys::Ref<services::Product>& product, const std::string& productId,
              services::PurchaseFailureReason reason);
    services::ICrashReporter& Reporter() const;

    sys::Ref<services::IStore> store_;
    sys::Ref<services::ICrashReporter> crashReporter_;
    sys::Ref<services::IStoreController> controller_;
    sys::Ref<services::IExtensionProvider> extensions_;
    // Non-owning: each product unregisters itself when it goes away.
    std::map<std::string, ConsumableInAppPurchase*> consumables_;
    std::map<std::string, NonConsumableInAppPurchase*> nonConsumables_;
    std::map<std::string, SubscriptionInAppPurchase*> subscriptions_;
    sys::Ref<rx::Subject<PurchaseSuccessful>> onPurchaseSuccessful_ =
        sys::MakeRef<rx::Subject<PurchaseSuccessful>>();
    sys::Ref<rx::Subject<PurchaseError>> onPurchaseError_ = sys::MakeRef<rx::Subject<PurchaseError>>();
    sys::Ref<rx::ReactiveProperty<bool>> isInitialized_ = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    bool isPurchasing_ = false;
    std::map<std::string, Completion> pendingPurchases_;
    std::map<std::string, UnrequestedPurchaseHandler> unrequestedHandlers_;
    sys::Ref<Saving::ISaveWrites> saveWrites_;
    std::int32_t startFailures_ = 0;
    sys::Ref<tasks::CancellationTokenSource> lifetime_ = sys::MakeRef<tasks::CancellationTokenSource>();
    bool disposed_ = false;
};

} // namespace Kavo::InAppPurchases
