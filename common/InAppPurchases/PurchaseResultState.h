// The outcome of an in-app purchase as the game sees it.
#pragma once

namespace Kavo::InAppPurchases {

enum class PurchaseResultState { Success = 0, Failed = 1 };

inline const char* PurchaseResultStateName(PurchaseResultState state) {
    return state == PurchaseResultState::Success ? "Success" : "Failed";
}

} // namespace Kavo::InAppPurchases
