/*
 * Checks the local store from catalogue text to purchases that outlive the store object. A
 * catalogue is parsed into entries, these are registered through a builder, and the store then
 * reports to a listener that writes down what it hears. The store keeps its server side in a
 * directory, so a second store on the same directory stands for a restart. Initialize comes first,
 * and frames of the player loop are run before the events are compared.
 */
#include "services/store/LocalStore.h"
#include "support/TestSupport.h"
#include "tasks/PlayerLoop.h"

#include <fstream>
#include <gtest/gtest.h>

using services::LocalStore;

namespace {

// Records what the store tells it and completes every delivery at once when told to.
class Listener final : public services::IStoreListener {
public:
    void OnInitialized(sys::Ref<services::IStoreController>,
                       sys::Ref<services::IExtensionProvider>) override {
        events.push_back("initialized");
    }
    void OnInitializeFailed(services::InitializationFailureReason, const std::string& message) override {
        events.push_back("start failed: " + message);
    }
    // The return value decides whether the purchase is closed here: Pending leaves the transaction
    // open until ConfirmPendingPurchase is called for the product.
    services::PurchaseProcessingResult ProcessPurchase(const sys::Ref<services::Product>& product) override {
        events.push_back("delivered " + product->Definition().id);
        return complete ? services::PurchaseProcessingResult::Complete
                        : services::PurchaseProcessingResult::Pending;
    }
    void OnPurchaseFailed(const sys::Ref<services::Product>&,
                          services::PurchaseFailureReason reason) override {
        events.push_back(std::string("failed ") + services::PurchaseFailureReasonName(reason));
    }
    // Writes the same text as the overload that takes a bare reason, so the expected events do not
    // depend on which of the two the store calls.
    void OnPurchaseFailed(const sys::Ref<services::Product>&,
                          const services::PurchaseFailureDescription& description) override {
        events.push_back(std::string("failed ") + services::PurchaseFailureReasonName(description.reason));
    }
    std::vector<std::string> events;
    bool complete = false;
};

// Registers the whole catalogue with its own ids and types, so that no product is left out when
// the store starts.
services::ConfigurationBuilder Everything(const std::vector<LocalStore::CatalogueEntry>& catalogue) {
    services::ConfigurationBuilder builder;
    for (const auto& entry : catalogue) {
        builder.AddProduct(entry.definition.id, entry.definition.type);
    }
    return builder;
}

} // namespace

TEST(LocalStoreTest, TheShippedCatalogueReads) {
    const auto catalogue =
        LocalStore::LoadCatalogue(testsupport::SourceDir() + "/assets/Services/StoreCatalogue.json");
    // An assertion that ends the test, because the next lines index the first entry.
    ASSERT_FALSE(catalogue.empty());
    EXPECT_EQ(catalogue[0].definition.id, "com.hollowpine.template.noads");
    EXPECT_EQ(catalogue[0].definition.type, services::ProductType::NonConsumable);
    for (const auto& entry : catalogue) {
        EXPECT_FALSE(entry.metadata.localizedPriceString.empty()) << entry.definition.id;
        EXPECT_GT(entry.metadata.localizedPrice, 0.0) << entry.definition.id;
    }
}

TEST(LocalStoreTest, ABadCatalogueIsAClearError) {
    struct Case {
        const char* json;
        const char* message;
    };
    for (const auto& c : std::vector<Case>{
             {"[", "The store catalogue is not JSON"},
             {"{}", "The store catalogue needs a \"products\" array"},
             {R"({"products": [{"id": "a", "type": "Gift"}]})",
              "The store product a has the unknown type \"Gift\""},
             {R"({"products": [{"id": "a"}, {"id": "a"}]})", "The store product a is listed twice"},
             {R"({"products": [{"title": "x"}]})", "A store product of the catalogue is malformed"}}) {
        try {
            LocalStore::ParseCatalogue(c.json);
            // Reached only when parsing did not throw. An exception of another type is not caught
            // below and fails the test as well.
            ADD_FAILURE() << c.json;
        } catch (const sys::FormatException& e) {
            // Searching backwards from position 0 can match only at the start, so this compares a
            // prefix: the message may go on with details such as the parser's own text.
            EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
        }
    }
    EXPECT_THROW(LocalStore::LoadCatalogue("/nonexistent/catalogue.json"), sys::FileNotFoundException);
}

TEST(LocalStoreTest, TheServerSideSurvivesARestartAndRedeliversWhatWasNotConfirmed) {
    testsupport::LogCapture log;
    tasks::PlayerLoop loop;
    testsupport::TempDir server;
    const auto catalogue = LocalStore::ParseCatalogue(
        R"({"products": [{"id": "noads", "type": "NonConsumable"}, {"id": "gems", "type": "Consumable"}]})");
    auto listener = sys::MakeRef<Listener>();
    {
        // The block limits the first store to one run. The directory and the listener are declared
        // outside it, since the second store needs both.
        auto store = sys::MakeRef<LocalStore>(catalogue, server.Path());
        store->Initialize(listener, Everything(catalogue));
        loop.RunFrame(0.1);
        loop.RunFrame(0.1);
        store->InitiatePurchase("noads");
        store->InitiatePurchase("gems");
        loop.RunFrame(0.1);
        loop.RunFrame(0.1);
        // Only noads is confirmed. Gems was answered with Pending and stays open, which is what
        // the second run has to deliver again.
        store->ConfirmPendingPurchase(store->WithId("noads"));
        // Owned already: the store refuses a second purchase.
        store->InitiatePurchase("noads");
        EXPECT_EQ(listener->events,
                  (std::vector<std::string>{"initialized", "delivered noads", "delivered gems",
                                            "failed DuplicateTransaction"}));
    }
    // Without this the events of the first run would stand before those of the second in the
    // comparison below.
    listener->events.clear();
    auto store = sys::MakeRef<LocalStore>(catalogue, server.Path());
    store->Initialize(listener, Everything(catalogue));
    loop.RunFrame(0.1);
    loop.RunFrame(0.1);
    // The owned product is restored, the unconfirmed purchase delivered again.
    EXPECT_EQ(listener->events,
              (std::vector<std::string>{"initialized", "delivered noads", "delivered gems"}));
    EXPECT_EQ(store->OwnedNonConsumables(), std::vector<std::string>{"noads"});
    ASSERT_EQ(store->Transactions().size(), 2u);
    // Transactions keep the order of purchase: noads was confirmed and is Completed, gems is still
    // Pending. The refused second purchase of noads left no entry, hence two and not three.
    EXPECT_EQ(store->Transactions()[0].state, LocalStore::TransactionState::Completed);
    EXPECT_EQ(store->Transactions()[1].state, LocalStore::TransactionState::Pending);
    EXPECT_TRUE(store->WithId("noads")->HasReceipt());
}

TEST(LocalStoreTest, AnUnreadableServerFileIsAClearErrorAndKept) {
    testsupport::TempDir server;
    {
        // The inner block closes the stream, so the text is on disk before the store's constructor
        // reads it.
        std::ofstream out(server.File("store.json"));
        out << "{not json";
    }
    EXPECT_THROW(LocalStore(LocalStore::ParseCatalogue(R"({"products": []})"), server.Path()),
                 sys::FormatException);
    std::ifstream in(server.File("store.json"));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The failed start must leave the file as it was: overwriting it with an empty state would
    // lose the purchases it records.
    EXPECT_EQ(text, "{not json");
}
