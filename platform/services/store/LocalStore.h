// A local stand-in for the device store. Its catalogue comes from an asset file; it keeps the
// server's side (owned non-consumables and the transaction log) in memory or, given a folder, in
// "store.json" there, written atomically, so that a restart finds what a store would. Starts and
// purchases answer as scripted: a start on a later frame, a failure or never; a purchase that
// succeeds, is cancelled, declined, fails or never answers; and a purchase can be delivered with
// no request, as after a kill or a deferred approval. At each start the store delivers every
// owned non-consumable (restore) and every transaction not yet confirmed.
#pragma once

#include "services/store/Store.h"
#include "tasks/Task.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace services {

class LocalStore final : public IStore,
                         public IStoreController,
                         public IExtensionProvider,
                         public std::enable_shared_from_this<LocalStore> {
public:
    struct CatalogueEntry {
        ProductDefinition definition;
        ProductMetadata metadata;
    };

    // {"products": [{"id", "type" ("Consumable", "NonConsumable", "Subscription"), "title", "price",
    // "currency", "priceText"}]}. Throws FormatException naming what is wrong.
    static std::vector<CatalogueEntry> ParseCatalogue(const std::string& json);
    // Throws FileNotFoundException when the file cannot be read.
    static std::vector<CatalogueEntry> LoadCatalogue(const std::string& path);

    enum class StartOutcome { Start, Fail, NeverAnswer };
    struct StartScript {
        StartOutcome outcome = StartOutcome::Start;
        std::int32_t frames = 1;
        InitializationFailureReason reason = InitializationFailureReason::PurchasingUnavailable;
        std::string message;
    };

    enum class PurchaseOutcome { Success, UserCancelled, PaymentDeclined, Fail, NeverAnswer };
    struct PurchaseScript {
        PurchaseOutcome outcome = PurchaseOutcome::Success;
        std::int32_t frames = 1;
    };

    enum class TransactionState { Pending, Completed };
    struct Transaction {
        std::string id;
        std::string productId;
        TransactionState state = TransactionState::Pending;
        // False for a purchase the game did not ask for in this run.
        bool requested = true;
        // How often the store handed it to the game.
        std::int32_t deliveries = 0;
        bool operator==(const Transaction&) const = default;
    };

    // `serverFolder` empty: the server's side lives in memory only. A store file that cannot be
    // read throws FormatException and is left as it is.
    explicit LocalStore(std::vector<CatalogueEntry> catalogue, std::string serverFolder = "");

    // Each start takes the next script; without one the store starts one frame after it is asked.
    void QueueStart(StartScript script) { starts_.push_back(std::move(script)); }
    // Each purchase takes the next script; without one it succeeds one frame after it is asked.
    void QueuePurchase(PurchaseScript script) { purchases_.push_back(script); }
    // A purchase paid outside the game's request: a new pending transaction, delivered now.
    void DeliverUnrequested(const std::string& productId);
    // Answers the oldest purchase of the product that was left unanswered, as a success.
    void AnswerUnanswered(const std::string& productId);

    const std::vector<Transaction>& Transactions() const { return transactions_; }
    std::vector<std::string> OwnedNonConsumables() const { return owned_; }
    std::int32_t StartCount() const { return startCount_; }
    // The product ids of every purchase asked for, in order.
    const std::vector<std::string>& PurchaseRequests() const { return purchaseRequests_; }
    bool IsStarted() const { return started_; }

    void Initialize(sys::Ref<IStoreListener> listener, ConfigurationBuilder configuration) override;
    std::vector<sys::Ref<Product>> Products() const override { return products_; }
    sys::Ref<Product> WithId(const std::string& productId) const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const sys::Ref<Product>& product) override;
    bool IsSubscribed(const sys::Ref<Product>& product) const override;

private:
    static tasks::Task<> RunStart(sys::Ref<LocalStore> self, StartScript script);
    static tasks::Task<> RunPurchase(sys::Ref<LocalStore> self, std::string productId, PurchaseScript script);
    void Start();
    void Succeed(const std::string& productId, bool requested);
    void Fail(const sys::Ref<Product>& product, PurchaseFailureReason reason, const std::string& message);
    void Deliver(Transaction& transaction);
    bool IsOwned(const std::string& productId) const;
    std::string ReceiptOf(const Transaction& transaction) const;
    void Load();
    void Save() const;

    std::vector<CatalogueEntry> catalogue_;
    std::string filePath_;
    std::vector<sys::Ref<Product>> products_;
    // Held weakly: the listener owns the store, not the other way round.
    sys::WeakRef<IStoreListener> listener_;
    std::deque<StartScript> starts_;
    std::deque<PurchaseScript> purchases_;
    std::vector<Transaction> transactions_;
    std::vector<std::string> owned_;
    std::vector<std::string> unanswered_;
    std::vector<std::string> purchaseRequests_;
    std::int32_t startCount_ = 0;
    std::int64_t nextTransaction_ = 1;
    bool started_ = false;
};

} // namespace services
