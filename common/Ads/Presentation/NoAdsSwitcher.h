// Shows one set of scene objects while the no-ads product is owned and another while it is not.
#pragma once

#include "InAppPurchases/NonConsumableInAppPurchase.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "engine/GameObject.h"

#include <vector>

namespace Kavo::Ads::Presentation {

struct NoAdsSwitcherSettings {
    std::vector<sys::Ref<engine::GameObject>> noAdsObjects;
    std::vector<sys::Ref<engine::GameObject>> adsObjects;
};

class NoAdsSwitcher
    : public ReactiveAssets::ReactiveAssetReferenceComponent<InAppPurchases::NonConsumableInAppPurchase> {
public:
    ENGINE_CLONEABLE(NoAdsSwitcher)

    NoAdsSwitcherSettings settings;

protected:
    void OnModelChanged(const sys::Ref<InAppPurchases::NonConsumableInAppPurchase>& model) override;

private:
    void Apply(bool isPurchased);
};

} // namespace Kavo::Ads::Presentation
