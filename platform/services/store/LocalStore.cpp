/*
 * Turns a JSON catalogue into products and plays out starts and purchases on later frames,
 * reporting to a weakly held listener. Initialize builds the product list and RunStart later
 * announces it; InitiatePurchase checks a request and RunPurchase later ends it in Succeed or
 * Fail. Paid purchases go through Succeed, which logs and saves the transaction before Deliver
 * hands it to the listener. The lookups and deliveries work on the list built by the last
 * Initialize, so a start has to come before any purchase. A transaction stays pending, and is
 * offered again at later starts, until ConfirmPendingPurchase completes it.
 */
#include "services/store/LocalStore.h"

#include "system/Exceptions.h"
#include "tasks/Awaitables.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace services {

// These names are also the spelling the catalogue uses, because ParseType compares its text with
// them. Changing one makes catalogues with the old spelling fail to load.
const char* ProductTypeName(ProductType type) {
    switch (type) {
    case ProductType::Consumable:
        return "Consumable";
    case ProductType::NonConsumable:
        return "NonConsumable";
    case ProductType::Subscription:
        return "Subscription";
    }
    // Reached only by a value cast from outside the enumerators.
    return "Consumable";
}

const char* InitializationFailureReasonName(InitializationFailureReason reason) {
    switch (reason) {
    case InitializationFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable:
        return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown:
        return "AppNotKnown";
    }
    return "PurchasingUnavailable";
}

const char* PurchaseFailureReasonName(PurchaseFailureReason reason) {
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
        return "ProductUnavailable";
    case PurchaseFailureReason::SignatureInvalid:
        return "SignatureInvalid";
    case PurchaseFailureReason::UserCancelled:
        return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
        return "PaymentDeclined";
    case PurchaseFailureReason::DuplicateTransaction:
        return "DuplicateTransaction";
    case PurchaseFailureReason::Unknown:
        return "Unknown";
    }
    return "Unknown";
}

namespace {

// The match is exact and case-sensitive: "Subscription" is found, "subscription" throws. The id
// serves only the message.
ProductType ParseType(const std::string& text, const std::string& id) {
    for (auto type : {ProductType::Consumable, ProductType::NonConsumable, ProductType::Subscription}) {
        if (text == ProductTypeName(type)) {
            return type;
        }
    }
    throw sys::FormatException("The store product " + id + " has the unknown type \"" + text + "\"");
}

} // namespace

// All or nothing: the first bad product throws, and no partial list is returned.
std::vector<LocalStore::CatalogueEntry> LocalStore::ParseCatalogue(const std::string& json) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(json);
    } catch (const nlohmann::json::exception& error) {
        throw sys::FormatException(std::string("The store catalogue is not JSON: ") + error.what());
    }
    if (!document.is_object() || !document.contains("products") || !document["products"].is_array()) {
        throw sys::FormatException("The store catalogue needs a \"products\" array");
    }
    std::vector<CatalogueEntry> entries;
    for (const auto& item : document["products"]) {
        // Caught per product, so that the message can show the offending item. The
        // FormatExceptions thrown inside pass through, as the handler takes only JSON errors.
        try {
            CatalogueEntry entry;
            entry.definition.id = item.at("id").get<std::string>();
            if (entry.definition.id.empty()) {
                throw sys::FormatException("A store product has an empty id");
            }
            // Ids have to be unique because Initialize takes the first entry that matches.
            for (const auto& other : entries) {
                if (other.definition.id == entry.definition.id) {
                    throw sys::FormatException("The store product " + entry.definition.id +
                                               " is listed twice");
                }
            }
            // A default applies only when the key is absent; a key holding the wrong kind of value
            // throws and is reported as malformed. So {"id": "gems"} alone becomes a consumable
            // titled "gems", priced 0.0 in USD with an empty price text.
            entry.definition.type =
                ParseType(item.value("type", std::string("Consumable")), entry.definition.id);
            entry.metadata.localizedTitle = item.value("title", entry.definition.id);
            entry.metadata.localizedPrice = item.value("price", 0.0);
            entry.metadata.isoCurrencyCode = item.value("currency", std::string("USD"));
            entry.metadata.localizedPriceString = item.value("priceText", std::string());
            entries.push_back(std::move(entry));
        } catch (const nlohmann::json::exception& error) {
            throw sys::FormatException("A store product of the catalogue is malformed: " + item.dump() +
                                       " (" + error.what() + ")");
        }
    }
    return entries;
}

std::vector<LocalStore::CatalogueEntry> LocalStore::LoadCatalogue(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw sys::FileNotFoundException("Could not find the store catalogue '" + path + "'.");
    }
    // An empty file yields an empty text, which ParseCatalogue then refuses as not JSON.
    std::stringstream text;
    text << in.rdbuf();
    return ParseCatalogue(text.str());
}

LocalStore::LocalStore(std::vector<CatalogueEntry> catalogue, std::string serverFolder)
    : catalogue_(std::move(catalogue)) {
    // With no folder filePath_ stays empty, which is how Save knows to write nothing.
    if (!serverFolder.empty()) {
        filePath_ = serverFolder + "/store.json";
        Load();
    }
}

void LocalStore::Load() {
    std::ifstream in(filePath_, std::ios::binary);
    // Without a file the server starts fresh: nothing owned, no transactions, and numbering from
    // 1.
    if (!in) {
        return;
    }
    try {
        const auto document = nlohmann::json::parse(in);
        owned_ = document.value("owned", std::vector<std::string>());
        for (const auto& item : document.value("transactions", nlohmann::json::array())) {
            Transaction transaction;
            transaction.id = item.at("id").get<std::string>();
            transaction.productId = item.at("productId").get<std::string>();
            // An entry without "completed" counts as pending, so it is delivered again instead of
            // being taken as finished.
            transaction.state =
                item.value("completed", false) ? TransactionState::Completed : TransactionState::Pending;
            // Nothing was asked for in this run yet.
            transaction.requested = false;
            transactions_.push_back(std::move(transaction));
        }
        // Without a stored counter, numbering continues after the log: three transactions give 4,
        // so the next id is "T4".
        nextTransaction_ =
            document.value("nextTransaction", static_cast<std::int64_t>(transactions_.size() + 1));
    } catch (const nlohmann::json::exception& error) {
        throw sys::FormatException("The store's server file " + filePath_ +
                                   " is unreadable: " + error.what());
    }
}

// Writes the whole state each time. The requested flag and the delivery count are left out, so
// both describe the current run only.
void LocalStore::Save() const {
    if (filePath_.empty()) {
        return;
    }
    nlohmann::json transactions = nlohmann::json::array();
    for (const auto& t : transactions_) {
        transactions.push_back({{"id", t.id},
                                {"productId", t.productId},
                                {"completed", t.state == TransactionState::Completed}});
    }
    const nlohmann::json document{
        {"owned", owned_}, {"transactions", transactions}, {"nextTransaction", nextTransaction_}};
    const std::filesystem::path path(filePath_);
    std::filesystem::create_directories(path.parent_path());
    // The temporary file sits beside the real one, which keeps the rename within one file system.
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        // The flush comes before the check so that buffered write errors show up in the stream
        // state. The block then closes the file before it is renamed.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << document.dump(2);
        out.flush();
        if (!out) {
            throw sys::IOException("Could not write the store's server file " + temporary.string());
        }
    }
    // Reached only after a complete write; a failure above throws and leaves the previous file as
    // it was.
    std::filesystem::rename(temporary, path);
}

// Matches the configuration with the catalogue at once, but leaves the answer to RunStart. The
// store must already be owned by a shared pointer, or shared_from_this throws. Each call creates
// new Product objects, so those from an earlier start are no longer the ones WithId returns.
void LocalStore::Initialize(sys::Ref<IStoreListener> listener, ConfigurationBuilder configuration) {
    ++startCount_;
    listener_ = std::move(listener);
    products_.clear();
    for (const auto& definition : configuration.products) {
        auto it = std::find_if(catalogue_.begin(), catalogue_.end(),
                               [&](const CatalogueEntry& e) { return e.definition.id == definition.id; });
        // The store lists only the products it knows, with the kind the game configured.
        if (it != catalogue_.end()) {
            products_.push_back(sys::MakeRef<Product>(definition, it->metadata));
        }
    }
    // A queued script is used up even when it says NeverAnswer, so the next Initialize moves on to
    // the following one.
    StartScript script;
    if (!starts_.empty()) {
        script = std::move(starts_.front());
        starts_.pop_front();
    }
    if (script.outcome != StartOutcome::NeverAnswer) {
        RunStart(shared_from_this(), std::move(script)).Forget();
    }
}

// Static, with the store passed by value: the coroutine keeps its own reference, so the store
// outlives the wait even if its other owners let go.
tasks::Task<> LocalStore::RunStart(sys::Ref<LocalStore> self, StartScript script) {
    // A negative frame count is treated as zero.
    co_await tasks::DelayFrame(std::max(0, script.frames));
    // Locked only after the wait, as the listener may have gone in the meantime; the start then
    // ends without a report.
    auto listener = self->listener_.lock();
    if (!listener) {
        co_return;
    }
    if (script.outcome == StartOutcome::Fail) {
        listener->OnInitializeFailed(script.reason, script.message);
        co_return;
    }
    self->Start();
}

// The order matters to the listener: receipts are filled in, OnInitialized hands over the store,
// then restores and pending purchases arrive. RunStart holds a strong reference to the listener
// throughout the call, so the lock here succeeds.
void LocalStore::Start() {
    auto listener = listener_.lock();
    // Set before OnInitialized so that the listener can buy from inside that callback;
    // InitiatePurchase refuses while this is false.
    started_ = true;
    if (products_.empty()) {
        listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable, "");
        started_ = false;
        return;
    }
    for (const auto& product : products_) {
        // Searched from the end to get the newest transaction: if T2 and T5 are both for this
        // product, it carries the receipt of T5.
        auto last = std::find_if(transactions_.rbegin(), transactions_.rend(), [&](const Transaction& t) {
            return t.productId == product->Definition().id;
        });
        if (IsOwned(product->Definition().id) && last != transactions_.rend()) {
            product->SetTransaction(last->id, ReceiptOf(*last));
        }
    }
    // The store is its own controller and extension provider, so both arguments are this one
    // object.
    listener->OnInitialized(shared_from_this(), shared_from_this());
    // Owned non-consumables first (restores), then every purchase not yet confirmed.
    for (const auto& product : products_) {
        if (product->Definition().type == ProductType::NonConsumable && IsOwned(product->Definition().id)) {
            // A pending transaction reaches the listener through the loop below; restoring the
            // product here too would hand it over twice in one start.
            const bool hasPending =
                std::any_of(transactions_.begin(), transactions_.end(), [&](const Transaction& t) {
                    return t.productId == product->Definition().id && t.state == TransactionState::Pending;
                });
            if (!hasPending) {
                // The result is not used, since a restore has no pending transaction to confirm.
                listener->ProcessPurchase(product);
            }
        }
    }
    // The index stays usable if a callback appends a transaction and the vector reallocates; an
    // iterator would not.
    for (std::size_t i = 0; i < transactions_.size(); ++i) {
        if (transactions_[i].state == TransactionState::Pending) {
            Deliver(transactions_[i]);
        }
    }
}

// Searches the configured products, not the catalogue, so before the first Initialize every id
// gives null.
sys::Ref<Product> LocalStore::WithId(const std::string& productId) const {
    for (const auto& product : products_) {
        if (product->Definition().id == productId) {
            return product;
        }
    }
    return nullptr;
}

// Covers subscriptions as well as non-consumables. Nothing in this class removes an owned id, so a
// subscription does not lapse.
bool LocalStore::IsOwned(const std::string& productId) const {
    return std::find(owned_.begin(), owned_.end(), productId) != owned_.end();
}

// For transaction T3 of "gems" the text is
// {"Payload":"gems","Store":"LocalStore","TransactionID":"T3"}; the JSON library sorts the keys.
std::string LocalStore::ReceiptOf(const Transaction& transaction) const {
    return nlohmann::json{
        {"Store", "LocalStore"}, {"TransactionID", transaction.id}, {"Payload", transaction.productId}}
        .dump();
}

// The request is recorded before any check, so PurchaseRequests also lists refused ones. Refusals
// are reported inside this call and use up no script; the next queued script waits for a request
// that passes.
void LocalStore::InitiatePurchase(const std::string& productId) {
    purchaseRequests_.push_back(productId);
    auto product = WithId(productId);
    if (!started_) {
        Fail(product, PurchaseFailureReason::PurchasingUnavailable, "The store has not started.");
        return;
    }
    if (!product) {
        Fail(product, PurchaseFailureReason::ProductUnavailable,
             "The store does not list " + productId + ".");
        return;
    }
    // Consumables can be bought again and again; the other kinds are refused once owned.
    if (product->Definition().type != ProductType::Consumable && IsOwned(productId)) {
        Fail(product, PurchaseFailureReason::DuplicateTransaction, "The product is already owned.");
        return;
    }
    PurchaseScript script;
    if (!purchases_.empty()) {
        script = purchases_.front();
        purchases_.pop_front();
    }
    if (script.outcome == PurchaseOutcome::NeverAnswer) {
        // An id is added for each unanswered request, so two requests for one product need two
        // answers.
        unanswered_.push_back(productId);
        return;
    }
    RunPurchase(shared_from_this(), productId, script).Forget();
}

// The id and script are taken by value because the caller's arguments may be gone when the wait
// ends.
tasks::Task<> LocalStore::RunPurchase(sys::Ref<LocalStore> self, std::string productId,
                                      PurchaseScript script) {
    co_await tasks::DelayFrame(std::max(0, script.frames));
    // Looked up after the wait, as another Initialize may have replaced the products meanwhile.
    auto product = self->WithId(productId);
    switch (script.outcome) {
    case PurchaseOutcome::Success:
        self->Succeed(productId, true);
        break;
    case PurchaseOutcome::UserCancelled:
        self->Fail(product, PurchaseFailureReason::UserCancelled, "The user cancelled the purchase.");
        break;
    case PurchaseOutcome::PaymentDeclined:
        self->Fail(product, PurchaseFailureReason::PaymentDeclined, "The payment was declined.");
        break;
    case PurchaseOutcome::Fail:
        self->Fail(product, PurchaseFailureReason::Unknown, "The purchase failed.");
        break;
    // InitiatePurchase keeps these back, so this case only completes the switch.
    case PurchaseOutcome::NeverAnswer:
        break;
    }
}

// Reports through the overload that takes a description. For a null product the description's id
// is empty, and without a listener the failure is dropped.
void LocalStore::Fail(const sys::Ref<Product>& product, PurchaseFailureReason reason,
                      const std::string& message) {
    auto listener = listener_.lock();
    if (!listener) {
        return;
    }
    const std::string id = product ? product->Definition().id : "";
    listener->OnPurchaseFailed(product, PurchaseFailureDescription{id, reason, message});
}

// Records a paid purchase and then delivers it. The product must be in the current list, otherwise
// this throws before anything changes.
void LocalStore::Succeed(const std::string& productId, bool requested) {
    auto product = WithId(productId);
    if (!product) {
        throw sys::InvalidOperationException("The store does not list " + productId);
    }
    Transaction transaction;
    // With the counter at 3 the id is "T3", and 4 is what Save stores.
    transaction.id = "T" + std::to_string(nextTransaction_++);
    transaction.productId = productId;
    transaction.requested = requested;
    // Ownership comes with payment, not with confirmation, so a purchase cut short before the game
    // confirmed it is still owned after a restart. The IsOwned check keeps the list free of
    // duplicates.
    if (product->Definition().type != ProductType::Consumable && !IsOwned(productId)) {
        owned_.push_back(productId);
    }
    transactions_.push_back(std::move(transaction));
    // The server keeps the paid purchase before the game hears of it.
    Save();
    // Passes the stored element, because the local was moved from and the delivery has to be
    // counted in the log.
    Deliver(transactions_.back());
}

// A Complete result confirms the transaction at once; Pending leaves it to a later
// ConfirmPendingPurchase or to the next start.
void LocalStore::Deliver(Transaction& transaction) {
    auto product = WithId(transaction.productId);
    auto listener = listener_.lock();
    // A transaction whose product is not configured stays pending, uncounted, for a start that
    // lists it.
    if (!product || !listener) {
        return;
    }
    ++transaction.deliveries;
    // Must precede ProcessPurchase: the listener reads the receipt from the product, and
    // ConfirmPendingPurchase finds the transaction by the id set here.
    product->SetTransaction(transaction.id, ReceiptOf(transaction));
    if (listener->ProcessPurchase(product) == PurchaseProcessingResult::Complete) {
        ConfirmPendingPurchase(product);
    }
}

// Uses no purchase script and adds nothing to PurchaseRequests. It throws for a product the last
// Initialize did not list.
void LocalStore::DeliverUnrequested(const std::string& productId) {
    Succeed(productId, false);
}

void LocalStore::AnswerUnanswered(const std::string& productId) {
    auto it = std::find(unanswered_.begin(), unanswered_.end(), productId);
    if (it == unanswered_.end()) {
        throw sys::InvalidOperationException("No purchase of " + productId + " is waiting for an answer");
    }
    // Removed before Succeed calls the listener, so a callback finds the request already settled.
    // The answer comes within this call, not on a later frame.
    unanswered_.erase(it);
    Succeed(productId, true);
}

// Completes the transaction whose id the product carries now. A null product or a repeated
// confirmation changes nothing and writes no file.
void LocalStore::ConfirmPendingPurchase(const sys::Ref<Product>& product) {
    if (!product) {
        return;
    }
    for (auto& transaction : transactions_) {
        if (transaction.id == product->TransactionId() && transaction.state == TransactionState::Pending) {
            transaction.state = TransactionState::Completed;
            // Saved at once so that a restart does not deliver the confirmed purchase again.
            Save();
        }
    }
}

// Goes by the configured kind: an owned id configured as a non-consumable is not subscribed, and
// neither is null.
bool LocalStore::IsSubscribed(const sys::Ref<Product>& product) const {
    return product && product->Definition().type == ProductType::Subscription &&
           IsOwned(product->Definition().id);
}

} // namespace services
