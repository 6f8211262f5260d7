// Keeps the install's usage facts in MetaSaveData current: the session count and the start of the
// current session, the adverts watched, and every real-money purchase with the money spent. The
// purchase records are bookkeeping: stored, never acted upon.
#pragma once

#include "Domain/Saving/MetaSaveData.h"
#include "Initalizables/IInitializable.h"
#include "Saving/SaveDataController.h"
#include "Sessions/ISessionProvider.h"
#include "SignIn/ISignInService.h"
#include "TimeProvider/ITimeProvider.h"
#include "rx/Disposable.h"
#include "services/store/Product.h"

#include <cstdint>

namespace Kavo::Template::Saving {

class MetaSaveDataController final : public Kavo::Saving::SaveDataController<MetaSaveData>,
                                     public Initializables::IInitializable,
                                     public rx::IDisposable {
public:
    // A purchase the store delivered: restored is true for a product owned before, not bought now.
    struct PurchaseSucceeded {
        sys::Ref<services::Product> product;
        bool restored = false;
    };

    // The sign-in service is not used (this game has none). A missing ads-watched count or no-ads
    // flag (no such product configured) counts as none and as not owned.
    MetaSaveDataController(std::shared_ptr<MetaSaveData> saveData,
                           sys::Ref<SignIn::ISignInService> signInService,
                           sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> adsWatchedCount,
                           sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isNoAdsPurchased,
                           sys::Ref<rx::IObservable<PurchaseSucceeded>> onPurchaseSuccessful,
                           sys::Ref<TimeProviders::ITimeProvider> timeProvider,
                           sys::Ref<Sessions::ISessionProvider> sessionProvider);
    // Its handlers call into it: they end with it even when it was never disposed.
    ~MetaSaveDataController() override { disposables_.Clear(); }

    void Initialize() override;
    void Dispose() override;

private:
    void AccountAdverts(std::int32_t count);
    void RecordPurchase(const PurchaseSucceeded& purchase);

    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> adsWatchedCount_;
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> isNoAdsPurchased_;
    sys::Ref<rx::IObservable<PurchaseSucceeded>> onPurchaseSuccessful_;
    sys::Ref<TimeProviders::ITimeProvider> timeProvider_;
    sys::Ref<Sessions::ISessionProvider> sessionProvider_;
    std::int32_t lastAddedAdsWatchedCount_ = 0;
    rx::CompositeDisposable disposables_;
};

} // namespace Kavo::Template::Saving
