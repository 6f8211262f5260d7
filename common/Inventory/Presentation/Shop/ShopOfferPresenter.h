// Finds one offer of the shop by category id and index when created and hands it to an offer
// view through the view's model reference. An offer the shop does not have (a category this game
// does not install) hides the presenter's object, with one error in the log.
#pragma once

#include "Inventory/Runtime/Shop/IShopController.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"

#include <cstdint>
#include <string>

namespace Kavo::Shop::Presentation {

class ShopOfferPresenter : public engine::Behaviour {
public:
    ShopOfferPresenter() = default;
    ShopOfferPresenter(const ShopOfferPresenter& other);
    ENGINE_CLONEABLE(ShopOfferPresenter)
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(shopOfferPresenter); }

    sys::Ref<ReactiveAssets::ReactiveAssetReference<IShopController>> shopController =
        sys::MakeRef<ReactiveAssets::ReactiveAssetReference<IShopController>>();
    std::string categoryId;
    std::int32_t indexInCategory = 0;
    sys::Ref<ReactiveAssets::ReactiveAssetReferenceComponent<ShopOfferController>> shopOfferPresenter;

protected:
    void Awake() override;
};

} // namespace Kavo::Shop::Presentation
