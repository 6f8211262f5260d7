/*
 * Runs the purchases step in two stages: Start waits for the services environment, then
 * BindProducts builds and binds the objects. The order inside BindProducts matters: the manager
 * comes first because each product takes it at construction, and the save-data controller last
 * because it takes the non-consumable products made before it.
 */
#include "InAppPurchases/BootstrapInAppPurchases.h"

#include "InAppPurchases/InAppPurchaseReactiveAssets.h"
#include "InAppPurchases/InAppPurchasesSaveDataController.h"
#include "Saving/ISaveDataController.h"

#include <algorithm>

namespace Kavo::InAppPurchases {

// Wraps a fixed store in a function that returns it on each call. A null store becomes an empty
// function, so the other constructor refuses it at once rather than the step failing when it runs.
BootstrapInAppPurchases::BootstrapInAppPurchases(std::string iapRequestOverlaySceneId,
                                                 sys::Ref<RequestHandler> processIapRequestHandler,
                                                 sys::Ref<services::IStore> store, SaveDataSource saveData,
                                                 sys::Ref<services::IServicesEnvironment> environment,
                                                 double environmentTimeoutSeconds)
    : BootstrapInAppPurchases(std::move(iapRequestOverlaySceneId), std::move(processIapRequestHandler),
                              store ? StoreSource([store] { return store; }) : StoreSource(),
                              std::move(saveData), std::move(environment), environmentTimeoutSeconds) {}

BootstrapInAppPurchases::BootstrapInAppPurchases(std::string iapRequestOverlaySceneId,
                                                 sys::Ref<RequestHandler> processIapRequestHandler,
                                                 StoreSource store, SaveDataSource saveData,
                                                 sys::Ref<services::IServicesEnvironment> environment,
                                                 double environmentTimeoutSeconds)
    : iapRequestOverlaySceneId_(std::move(iapRequestOverlaySceneId)),
      processIapRequestHandler_(std::move(processIapRequestHandler)), store_(std::move(store)),
      saveData_(std::move(saveData)), environment_(std::move(environment)),
      environmentTimeoutSeconds_(environmentTimeoutSeconds) {
    // Only an empty function is caught here; one that returns null is found when BindProducts
    // calls it.
    if (!store_ || !saveData_) {
        throw sys::ArgumentNullException(!store_ ? "store" : "saveData");
    }
}

tasks::Task<> BootstrapInAppPurchases::RunInternal(tasks::CancellationToken cancellationToken) {
    // The coroutine holds a reference to the step, which keeps it alive across the wait. The step
    // must therefore already be owned by a shared pointer when it runs.
    return Start(std::static_pointer_cast<BootstrapInAppPurchases>(shared_from_this()),
                 std::move(cancellationToken));
}

tasks::Task<> BootstrapInAppPurchases::Start(sys::Ref<BootstrapInAppPurchases> self,
                                             tasks::CancellationToken cancellationToken) {
    auto environment = self->environment_ ? self->environment_ : services::ServicesEnvironment::Current();
    tasks::Task<> started;
    // InitializeAsync may throw before it returns a task. That error is put into a failed task, so
    // both kinds of failure reach AwaitOptionalStep in the same way.
    try {
        started = environment->InitializeAsync("production");
    } catch (const std::exception& error) {
        started = tasks::Task<>::FromException(std::current_exception());
        (void)error;
    }
    co_await Bootstrap::AwaitOptionalStep(started, "The services environment", cancellationToken,
                                          self->environmentTimeoutSeconds_);
    self->BindProducts();
}

void BootstrapInAppPurchases::BindProducts() {
    // The record is fetched when the products are bound, not at construction, so it may be loaded
    // after this step is created.
    auto saveData = saveData_();
    if (!saveData) {
        throw sys::InvalidOperationException(
            "The purchases record must be loaded before the purchases step runs");
    }
    auto store = store_();
    if (!store) {
        throw sys::InvalidOperationException("The purchases step was given no store");
    }
    auto manager = Bind<InAppPurchaseManager>(sys::MakeRef<InAppPurchaseManager>(store));
    // Save writes are optional: with none bound, the manager is used without them.
    if (HasValue<Saving::ISaveWrites>()) {
        manager->SetSaveWrites(Get<Saving::ISaveWrites>());
    }
    // One loader and one handler are shared by the products of both kinds.
    auto overlayLoader = Get<SceneManagement::ISceneLoader>(sys::Any(iapRequestOverlaySceneId_));
    auto handler = processIapRequestHandler_;
    BindAllReactiveAssets<ConsumableInAppPurchaseReactiveAsset, ConsumableInAppPurchase>(
        [&](const sys::Ref<ConsumableInAppPurchaseReactiveAsset>& asset) {
            return sys::MakeRef<ConsumableInAppPurchase>(asset->Id(), manager, overlayLoader, handler);
        });
    std::vector<sys::Ref<NonConsumableInAppPurchase>> nonConsumables;
    const auto& owned = saveData->PurchasedNonConsumableIds;
    BindAllReactiveAssets<NonConsumableInAppPurchaseReactiveAsset, NonConsumableInAppPurchase>(
        [&](const sys::Ref<NonConsumableInAppPurchaseReactiveAsset>& asset) {
            // The product starts as owned only if its asset allows local saving and the record
            // lists its id. With "no_ads" in the record, an asset with id "no_ads" gives true, but
            // the same asset with local saving turned off gives false.
            const bool saved = asset->SaveIsPurchasedLocally() &&
                               std::find(owned.begin(), owned.end(), asset->Id()) != owned.end();
            auto product =
                sys::MakeRef<NonConsumableInAppPurchase>(asset->Id(), manager, overlayLoader, handler, saved);
            // Kept as well as returned, since the save-data controller below needs the products
            // themselves.
            nonConsumables.push_back(product);
            return product;
        });
    Bind<Saving::ISaveDataController>(
        sys::MakeRef<InAppPurchasesSaveDataController>(saveData, nonConsumables),
        sys::Any(std::string("InAppPurchasesSaveData")));
}

} // namespace Kavo::InAppPurchases
