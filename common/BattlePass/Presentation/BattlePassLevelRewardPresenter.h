// One reward cell of a battle pass level: the first reward of its track at that level, with its
// amount (or, for plain items, how many of that kind the level gives); a single plain item shows
// its own image without a text.
#pragma once

#include "BattlePass/IBattlePassController.h"
#include "Inventory/Presentation/IInventoryItemPresentationProvider.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "ReactiveAssets/Runtime/ReadOnlyReactiveAsset.h"
#include "UI/Text/TextView.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kavo::Template::BattlePass::Presentation {

class BattlePassLevelRewardPresenter final
    : public ReactiveAssets::ReactiveAssetReferenceComponent<std::int32_t> {
public:
    BattlePassLevelRewardPresenter() = default;
    BattlePassLevelRewardPresenter(const BattlePassLevelRewardPresenter&) = default;
    ENGINE_CLONEABLE(BattlePassLevelRewardPresenter)
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(rewardImages);
        map.Remap(rewardTexts);
        map.Remap(singleRewardImage, multiRewardImage);
    }

    sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<Kavo::BattlePass::IBattlePassController>>
        battlePassController;
    sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<Inventory::IInventoryItemPresentationProvider>>
        inventoryItemPresentationProvider;
    std::int32_t trackIndex = 0;
    std::vector<sys::Ref<engine::Image>> rewardImages;
    std::vector<sys::Ref<UI::TextView>> rewardTexts;
    sys::Ref<engine::GameObject> singleRewardImage;
    sys::Ref<engine::GameObject> multiRewardImage;
    std::string rewardTextFormat = "{amount}";

protected:
    void OnModelChanged(const std::int32_t& level) override;

private:
    void SetTextsShown(bool shown);
};

} // namespace Kavo::Template::BattlePass::Presentation
