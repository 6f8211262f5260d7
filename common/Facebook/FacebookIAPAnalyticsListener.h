// Reports each new purchase to the social SDK with its local price and currency. Restored
// products, which the store delivers again at every start, are not reported again.
#pragma once

#include "InAppPurchases/InAppPurchaseManager.h"
#include "Initalizables/IInitializable.h"
#include "rx/Disposable.h"
#include "services/social/SocialSdk.h"

namespace Kavo::Facebook {

class FacebookIAPAnalyticsListener final : public Initializables::IInitializable, public rx::IDisposable {
public:
    FacebookIAPAnalyticsListener(sys::Ref<InAppPurchases::InAppPurchaseManager> iapManager,
                                 sys::Ref<services::ISocialSdk> sdk);
    ~FacebookIAPAnalyticsListener() override { subscriptions_.Clear(); }

    void Initialize() override;
    void Dispose() override { subscriptions_.Clear(); }

private:
    sys::Ref<InAppPurchases::InAppPurchaseManager> iapManager_;
    sys::Ref<services::ISocialSdk> sdk_;
    rx::CompositeDisposable subscriptions_;
};

} // namespace Kavo::Facebook
