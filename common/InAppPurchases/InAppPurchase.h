// The base of every product object: it registers with the manager when made, knows its price
// text, and runs its own set-up once the store has started.
#pragma once

#include "InAppPurchases/IInAppPurchase.h"
#include "InAppPurchases/InAppPurchaseManager.h"
#include "Initalizables/IInitializable.h"
#include "SceneManagement/ISceneLoader.h"

#include <memory>

namespace Kavo::InAppPurchases {

using RequestHandler = Requests::IRequestHandler<>;

class InAppPurchase : public virtual IInAppPurchase,
                      public virtual Initializables::IInitializable,
                      public std::enable_shared_from_this<InAppPurchase> {
public:
    // Registers with the manager (which throws for a taken id or a started store).
    InAppPurchase(std::string id, sys::Ref<InAppPurchaseManager> inAppPurchaseManager);
    ~InAppPurchase() override;
    InAppPurchase(const InAppPurchase&) = delete;
    InAppPurchase& operator=(const InAppPurchase&) = delete;

    const std::string& Id() const override { return id_; }
    std::string GetLocalizedPrice() const override { return inAppPurchaseManager_->GetLocalizedPrice(id_); }
    void Purchase(std::optional<PurchasePayload> extraPayload) override {
        PurchaseAsync(std::move(extraPayload)).Forget();
    }
    void ConfirmPurchase() override { inAppPurchaseManager_->ConfirmPendingPurchase(id_); }
    // Waits for the store's start (at once when it has) and then runs OnInAppPurchaseManagerInitialized.
    void Initialize() override;

protected:
    virtual void OnInAppPurchaseManagerInitialized() = 0;

    // The frame of every purchase: Failed at once, with no overlay, while the store has not
    // started; otherwise the overlay shows, the manager buys, OnStoreSuccess applies a Success,
    // and the overlay hides again on every path. Errors are logged and give Failed.
    tasks::Task<PurchaseResultState> PurchaseWithOverlay(sys::Ref<SceneManagement::ISceneLoader> overlay,
                                                         std::optional<PurchasePayload> extraPayload);
    // The kind's own steps once the store answered Success: true when the purchase counts.
    virtual tasks::Task<bool> OnStoreSuccess(std::string receipt,
                                             std::optional<PurchasePayload> extraPayload) = 0;
    // Around the store's answer, for kinds that change their availability meanwhile.
    virtual void OnPurchaseStarting() {}
    virtual void OnPurchaseFailed() {}

    // "productId" and "receipt", then the extra entries; an extra entry that repeats one of those
    // two is left out with a warning, since the player has paid by then.
    static PurchasePayload BuildPayload(const std::string& productId, const std::string& receipt,
                                        const std::optional<PurchasePayload>& extraPayload);
    // Sends the payload to the server's handler, if any: true unless the handler rejected it
    // (logged as an error).
    static tasks::Task<bool> SendToHandler(sys::Ref<RequestHandler> handler, PurchasePayload payload,
                                           std::string productId);

    const sys::Ref<InAppPurchaseManager>& Manager() const { return inAppPurchaseManager_; }

private:
    static tasks::Task<PurchaseResultState> RunPurchase(sys::Ref<InAppPurchase> self,
                                                        sys::Ref<SceneManagement::ISceneLoader> overlay,
                                                        std::optional<PurchasePayload> extraPayload);

    std::string id_;
    sys::Ref<InAppPurchaseManager> inAppPurchaseManager_;
    sys::Ref<rx::IDisposable> initializationSubscription_;
    bool managerInitialized_ = false;
};

} // namespace Kavo::InAppPurchases
