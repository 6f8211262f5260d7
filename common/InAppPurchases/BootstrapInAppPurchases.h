// The start-up step of in-app purchases: starts the services environment (an optional outside
// step: ten seconds at most, then the step goes on without it), builds and binds the manager, one
// product per product asset, and the purchases save-data controller. The purchases record is
// the one the save file holds, handed over by `saveData` when the step runs, since the container binds
// objects and the record is a plain value), the overlay's loader as the ISceneLoader bound under the
// overlay's scene name.
#pragma once

#include "Bootstrap/Runtime/Bootstrapper.h"
#include "Bootstrap/Runtime/OptionalStep.h"
#include "InAppPurchases/InAppPurchase.h"
#include "InAppPurchases/InAppPurchasesSaveData.h"
#include "services/environment/ServicesEnvironment.h"
#include "services/store/Store.h"

#include <functional>
#include <memory>

namespace Kavo::InAppPurchases {

class BootstrapInAppPurchases final : public Bootstrap::Bootstrapper {
public:
    // Null environment: the one the game reaches (services::ServicesEnvironment).
    using SaveDataSource = std::function<std::shared_ptr<InAppPurchasesSaveData>()>;
    // Asked once per run, when the products are bound, for the store that run's manager uses.
    using StoreSource = std::function<sys::Ref<services::IStore>()>;

    BootstrapInAppPurchases(std::string iapRequestOverlaySceneId,
                            sys::Ref<RequestHandler> processIapRequestHandler,
                            sys::Ref<services::IStore> store, SaveDataSource saveData,
                            sys::Ref<services::IServicesEnvironment> environment = nullptr,
                            double environmentTimeoutSeconds = Bootstrap::OptionalStepTimeoutSeconds);
    BootstrapInAppPurchases(std::string iapRequestOverlaySceneId,
                            sys::Ref<RequestHandler> processIapRequestHandler, StoreSource store,
                            SaveDataSource saveData,
                            sys::Ref<services::IServicesEnvironment> environment = nullptr,
                            double environmentTimeoutSeconds = Bootstrap::OptionalStepTimeoutSeconds);

protected:
    tasks::Task<> RunInternal(tasks::CancellationToken cancellationToken) override;

private:
    static tasks::Task<> Start(sys::Ref<BootstrapInAppPurchases> self,
                               tasks::CancellationToken cancellationToken);
    void BindProducts();

    std::string iapRequestOverlaySceneId_;
    sys::Ref<RequestHandler> processIapRequestHandler_;
    StoreSource store_;
    SaveDataSource saveData_;
    sys::Ref<services::IServicesEnvironment> environment_;
    double environmentTimeoutSeconds_;
};

} // namespace Kavo::InAppPurchases
