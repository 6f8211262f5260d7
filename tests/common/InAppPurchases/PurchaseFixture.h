// A player loop, a store stand-in over a small catalogue, the manager over it, and an overlay
// loader that counts its loads and unloads.
#pragma once

#include "InAppPurchases/ConsumableInAppPurchase.h"
#include "InAppPurchases/InAppPurchaseManager.h"
#include "InAppPurchases/InAppPurchasesSaveDataController.h"
#include "InAppPurchases/NonConsumableInAppPurchase.h"
#include "services/store/LocalStore.h"
#include "support/PendingWaits.h"
#include "support/TestSupport.h"
#include "tasks/PlayerLoop.h"

#include <gtest/gtest.h>

namespace iaptest {

using namespace Kavo::InAppPurchases;
using services::LocalStore;

// Two consumables and one non-consumable. Tests compare against these ids and price texts, so a
// change here has to be matched there.
inline const char* Catalogue() {
    return R"({"products": [
        {"id": "gems.small", "type": "Consumable", "title": "A few gems", "price": 0.99, "currency": "USD",
         "priceText": "$0.99"},
        {"id": "gems.large", "type": "Consumable", "title": "Many gems", "price": 4.99, "currency": "USD",
         "priceText": "$4.99"},
        {"id": "com.hollowpine.template.noads", "type": "NonConsumable", "title": "No adverts", "price": 2.99,
         "currency": "USD", "priceText": "$2.99"}
    ]})";
}

// Stands in for the request overlay. A finished purchase should leave both counts equal; a higher
// load count means that the overlay was left on screen.
class CountingLoader final : public Kavo::SceneManagement::ISceneLoader {
public:
    void Load(const std::string&) override { ++loads; }
    void Unload() override { ++unloads; }
    sys::Ref<Kavo::SceneManagement::IScene> Scene() const override { return nullptr; }
    int loads = 0;
    int unloads = 0;
};

class PurchaseFixture : public ::testing::Test {
protected:
    // Subscriptions go first, so that no callback runs into the local variables of a test that has
    // ended. The manager is null if the test never called MakeStore.
    ~PurchaseFixture() override {
        subscriptions_.Clear();
        products_.clear();
        if (manager) {
            manager->Dispose();
        }
    }
    // Time moves only through these frames: 40 frames of 0.25 seconds are 10 seconds to the code
    // under test, without real waiting.
    void Frames(int count, double seconds = 1.0 / 60.0) {
        for (int i = 0; i < count; ++i) {
            loop.RunFrame(seconds);
        }
    }
    // Gives up silently after the limit, 100 frames or about 1.7 seconds by default, so callers
    // still have to check the task's outcome.
    template <class T> void RunUntilDone(const tasks::Task<T>& task, int limit = 100) {
        for (int i = 0; i < limit && !task.IsCompleted(); ++i) {
            loop.RunFrame(1.0 / 60.0);
        }
    }
    // A store over the catalogue; `folder` keeps its server side across restarts.
    void MakeStore(const std::string& folder = "") {
        // Each call replaces both the store and the manager. Products made earlier keep the old
        // manager, so a test that restarts makes its products again.
        store = sys::MakeRef<LocalStore>(LocalStore::ParseCatalogue(Catalogue()), folder);
        manager = sys::MakeRef<InAppPurchaseManager>(store, crash);
    }
    sys::Ref<ConsumableInAppPurchase> Consumable(const std::string& id,
                                                 sys::Ref<RequestHandler> handler = nullptr) {
        auto product = sys::MakeRef<ConsumableInAppPurchase>(id, manager, overlay, std::move(handler));
        product->Initialize();
        // Reached only if registration succeeded; a product whose id is refused throws before it
        // is kept.
        products_.push_back(product);
        return product;
    }
    // `savedAsOwned` makes the product owned before the store has answered, as a believed save
    // record would.
    sys::Ref<NonConsumableInAppPurchase> NoAds(bool savedAsOwned = false,
                                               sys::Ref<RequestHandler> handler = nullptr) {
        auto product = sys::MakeRef<NonConsumableInAppPurchase>("com.hollowpine.template.noads", manager,
                                                                overlay, std::move(handler), savedAsOwned);
        product->Initialize();
        products_.push_back(product);
        return product;
    }
    // Call it after making the products, because registering one after initialisation throws.
    // Three frames are enough for a start with no queued outcome.
    void StartStore(int frames = 3) {
        manager->Initialize();
        Frames(frames);
    }
    // An initialised save controller over the record and the product; `saves` counts its signals.
    sys::Ref<InAppPurchasesSaveDataController> SaveController(std::shared_ptr<InAppPurchasesSaveData> record,
                                                              sys::Ref<NonConsumableInAppPurchase> product,
                                                              int& saves) {
        auto controller = sys::MakeRef<InAppPurchasesSaveDataController>(
            std::move(record), std::vector<sys::Ref<NonConsumableInAppPurchase>>{std::move(product)});
        // Subscribed before Initialize so that the initial signal is counted too. `saves` is
        // captured by reference and must outlive the signals, which is why tests dispose the
        // controller before they return.
        subscriptions_.Add(
            controller->OnSaveDataChangedAsObservable()->Subscribe([&saves](const rx::Unit&) { ++saves; }));
        controller->Initialize();
        return controller;
    }
    std::vector<LocalStore::TransactionState> States() const {
        std::vector<LocalStore::TransactionState> out;
        for (const auto& t : store->Transactions()) {
            out.push_back(t.state);
        }
        return out;
    }

    // Members are destroyed in reverse order, so the log, the loop and the overlay outlive the
    // store and the manager that use them.
    testsupport::LogCapture log;
    tasks::PlayerLoop loop;
    sys::Ref<services::LocalCrashReporter> crash = sys::MakeRef<services::LocalCrashReporter>();
    sys::Ref<CountingLoader> overlay = sys::MakeRef<CountingLoader>();
    sys::Ref<LocalStore> store;
    sys::Ref<InAppPurchaseManager> manager;

private:
    std::vector<sys::Ref<InAppPurchase>> products_;
    rx::CompositeDisposable subscriptions_;
};

} // namespace iaptest
