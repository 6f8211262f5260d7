// Sends every purchase the manager reports (restored ones flagged) and every purchase failure
// with its reason to the attribution SDK.
#pragma once

#include "InAppPurchases/InAppPurchaseManager.h"
#include "Initalizables/IInitializable.h"
#include "Singular/SingularController.h"
#include "rx/Disposable.h"

namespace Kavo::Singular {

class SingularIAPAnalyticsListener final : public Initializables::IInitializable, public rx::IDisposable {
public:
    SingularIAPAnalyticsListener(sys::Ref<SingularController> singularController,
                                 sys::Ref<InAppPurchases::InAppPurchaseManager> iapManager);
    ~SingularIAPAnalyticsListener() override { subscriptions_.Clear(); }

    void Initialize() override;
    void Dispose() override { subscriptions_.Clear(); }

private:
    sys::Ref<SingularController> singularController_;
    sys::Ref<InAppPurchases::InAppPurchaseManager> iapManager_;
    rx::CompositeDisposable subscriptions_;
};

} // namespace Kavo::Singular
