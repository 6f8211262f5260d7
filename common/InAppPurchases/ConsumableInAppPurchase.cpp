/*
 * Builds a consumable product and enters it with the purchase manager.
 */
#include "InAppPurchases/ConsumableInAppPurchase.h"

namespace Kavo::InAppPurchases {

ConsumableInAppPurchase::ConsumableInAppPurchase(
    std::string id, sys::Ref<InAppPurchaseManager> inAppPurchaseManager,
    sys::Ref<SceneManagement::ISceneLoader> iapRequestOverlayLoader,
    sys::Ref<RequestHandler> processIapRequestHandler)
    : InAppPurchase(std::move(id), std::move(inAppPurchaseManager)),
      processIapRequestHandler_(std::move(processIapRequestHandler)),
      iapRequestOverlayLoader_(std::move(iapRequestOverlayLoader)) {
    // The base constructor has already refused a null manager. Registering in this final class's
    // constructor means the manager receives an object whose virtual functions are already this
    // class's own.
    Manager()->Register(*this);
}

} // namespace Kavo::InAppPurchases
