/*
 * Carries a purchase from the request to its final state. PurchaseWithOverlay starts RunPurchase,
 * which asks the manager to buy and passes the receipt to the derived class's OnStoreSuccess;
 * BuildPayload and SendToHandler are helpers for that step. Confirming is not part of this flow
 * and stays with the caller.
 */
#include "InAppPurchases/InAppPurchase.h"

#include "Requests/RequestException.h"
#include "system/Exceptions.h"
#include "system/Log.h"

namespace Kavo::InAppPurchases {

InAppPurchase::InAppPurchase(std::string id, sys::Ref<InAppPurchaseManager> inAppPurchaseManager)
    : id_(std::move(id)), inAppPurchaseManager_(std::move(inAppPurchaseManager)) {
    if (!inAppPurchaseManager_) {
        throw sys::ArgumentNullException("inAppPurchaseManager");
    }
}

InAppPurchase::~InAppPurchase() {
    if (initializationSubscription_) {
        initializationSubscription_->Dispose();
    }
    // The manager cannot be null here: when the constructor throws for a null one, this destructor
    // does not run.
    inAppPurchaseManager_->Unregister(*this);
}

void InAppPurchase::Initialize() {
    // A repeated call does nothing, so the product does not subscribe twice.
    if (initializationSubscription_ || managerInitialized_) {
        return;
    }
    // The subscription ends with this product (its destructor), so `this` outlives it.
    initializationSubscription_ =
        inAppPurchaseManager_->IsInitialized()->Subscribe([this](const bool& initialized) {
            // The flag lets the hook run once only: values of false, true, false, true give a
            // single call.
            if (initialized && !managerInitialized_) {
                managerInitialized_ = true;
                OnInAppPurchaseManagerInitialized();
            }
        });
}

tasks::Task<PurchaseResultState>
InAppPurchase::PurchaseWithOverlay(sys::Ref<SceneManagement::ISceneLoader> overlay,
                                   std::optional<PurchasePayload> extraPayload) {
    // The coroutine owns a reference to the product, so the product outlives the purchase even if
    // others release it. This needs a product held by a shared pointer.
    return RunPurchase(shared_from_this(), std::move(overlay), std::move(extraPayload));
}

tasks::Task<PurchaseResultState> InAppPurchase::RunPurchase(sys::Ref<InAppPurchase> self,
                                                            sys::Ref<SceneManagement::ISceneLoader> overlay,
                                                            std::optional<PurchasePayload> extraPayload) {
    if (!self->Manager()->IsInitialized()->Value()) {
        co_return PurchaseResultState::Failed;
    }
    // Success is set in one place only, after both the store and OnStoreSuccess agree. A store
    // Success whose receipt the handler rejects therefore ends as Failed, as does any other store
    // state.
    PurchaseResultState state = PurchaseResultState::Failed;
    try {
        if (overlay) {
            overlay->Load();
        }
        self->OnPurchaseStarting();
        const auto result = co_await self->Manager()->Purchase(self->Id());
        if (result.State == PurchaseResultState::Success &&
            co_await self->OnStoreSuccess(result.receipt, std::move(extraPayload))) {
            state = PurchaseResultState::Success;
        }
    } catch (const std::exception& error) {
        sys::Log::Error("The purchase of " + self->Id() + " failed: " + sys::Log::Describe(error));
        state = PurchaseResultState::Failed;
    }
    if (state == PurchaseResultState::Failed) {
        self->OnPurchaseFailed();
    }
    if (overlay) {
        overlay->Unload();
    }
    co_return state;
}

PurchasePayload InAppPurchase::BuildPayload(const std::string& productId, const std::string& receipt,
                                            const std::optional<PurchasePayload>& extraPayload) {
    PurchasePayload payload;
    // The two fixed entries go in first because emplace keeps an existing key. Extras of "receipt"
    // and "level" add only "level".
    payload["productId"] = sys::Any(productId);
    payload["receipt"] = sys::Any(receipt);
    if (extraPayload) {
        for (const auto& [key, value] : *extraPayload) {
            if (!payload.emplace(key, value).second) {
                sys::Log::Warning("The extra payload of the purchase of " + productId + " repeats the key " +
                                  key + "; it was left out");
            }
        }
    }
    return payload;
}

tasks::Task<bool> InAppPurchase::SendToHandler(sys::Ref<RequestHandler> handler, PurchasePayload payload,
                                               std::string productId) {
    // With no handler, the store's answer alone decides.
    if (!handler) {
        co_return true;
    }
    try {
        // The handler's answer is not read; finishing without an exception counts as acceptance.
        co_await handler->Handle(payload);
    } catch (const sys::OperationCanceledException&) {
        // A cancellation is not a rejection, so it is passed on instead of being logged as one.
        throw;
    } catch (const std::exception& error) {
        sys::Log::Error("The server rejected the purchase of " + productId + ": " + error.what());
        co_return false;
    }
    co_return true;
}

} // namespace Kavo::InAppPurchases
