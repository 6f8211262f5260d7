// The rewards pop-up: its title, the granted items in a plain list of up to eight or a scrolling
// list beyond that, and the close buttons that close it through its controller.
#pragma once

#include "Inventory/Runtime/Rewards/IRewardsPopUpController.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/PooledReactiveAssetReferenceComponents.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "UI/Text/TextView.h"
#include "engine/ui/Button.h"

#include <vector>

namespace Kavo::Ringfort::Presentation {

class RewardsPopUpPresenter final
    : public ReactiveAssets::ReactiveAssetReferenceComponent<Inventory::IRewardsPopUpController> {
public:
    // More rewards than this go to the scrolling list.
    static constexpr std::size_t MaxDefaultItems = 8;

    std::vector<sys::Ref<engine::Button>> closeButtons;
    // Argument 0: the title, when there is one.
    sys::Ref<UI::TextView> titleView;
    sys::Ref<engine::GameObject> defaultItemView;
    sys::Ref<engine::GameObject> scrollableDefaultItemView;
    ReactiveAssets::PooledReactiveAssetReferenceComponents<Inventory::IInventoryItem> defaultItemPresenters;
    ReactiveAssets::PooledReactiveAssetReferenceComponents<Inventory::IInventoryItem>
        scrollableDefaultItemPresenters;

protected:
    void OnModelChanged(const sys::Ref<Inventory::IRewardsPopUpController>& model) override;
    void OnModelChangedToNull() override;
};

} // namespace Kavo::Ringfort::Presentation
