// One level of the battle pass ladder: its number, per track its reward cell, claim button and
// claimed and locked marks, whether the level is reached, and the flying icons of a claim.
#pragma once

#include "BattlePass/BattlePassReactiveAssets.h"
#include "BattlePass/Presentation/BattlePassLevelRewardPresenter.h"
#include "Inventory/Presentation/IInventoryItemPresentationProvider.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "ReactiveAssets/Runtime/ReadOnlyReactiveAsset.h"
#include "UI/FlyingIcons/FlyingIconsPresenter.h"
#include "UI/FlyingIcons/IFlyingIconsController.h"
#include "UI/Text/TextView.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

#include <cstdint>
#include <vector>

namespace Kavo::Template::BattlePass::Presentation {

// Holds references only: copying one, as happens when the vector of tracks is copied, shares the
// same buttons, marks and reward cell instead of duplicating them.
struct TrackPresenter {
    std::vector<sys::Ref<engine::GameObject>> claimedIndicators;
    std::vector<sys::Ref<engine::GameObject>> lockedIndicators;
    sys::Ref<engine::Button> ClaimButton;
    sys::Ref<BattlePassLevelRewardPresenter> RewardPresenter;
};

class BattlePassLevelEntryPresenter final
    : public ReactiveAssets::ReactiveAssetReferenceComponent<std::int32_t> {
public:
    static constexpr const char* HardCurrencyId = "hard-currency";
    static constexpr const char* EnergyId = "energy";
    static constexpr float OtherItemSpriteSize = 64.0f;

    BattlePassLevelEntryPresenter() = default;
    // A member-wise copy, so right after copying the new entry still refers to the same scene
    // objects as its source. RemapReferences takes the clone map to redirect such references, so a
    // newly added scene reference has to be considered there too.
    BattlePassLevelEntryPresenter(const BattlePassLevelEntryPresenter&) = default;
    ENGINE_CLONEABLE(BattlePassLevelEntryPresenter)
    void RemapReferences(const engine::CloneMap& map) override;

    template <class T> using Asset = sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<T>>;
    // The provider and the controller are reached through reactive assets: the current object
    // comes from Value() at the time of use, and both the asset and its value can be null.
    Asset<Inventory::IInventoryItemPresentationProvider> inventoryItemPresentationProvider;
    Asset<Kavo::BattlePass::IBattlePassController> battlePassController;
    // This field and the energy one below have the same type, so the compiler does not notice if
    // the two are swapped.
    Asset<FlyingIcons::IFlyingIconsController> hardCurrencyFlyingIconsController;
    Asset<FlyingIcons::IFlyingIconsController> energyFlyingIconsController;
    sys::Ref<FlyingIcons::FlyingIconsPresenter> otherItemsFlyingIconsPresenter;
    std::vector<TrackPresenter> tracks;
    std::vector<sys::Ref<engine::GameObject>> levelReachedIndicators;
    std::vector<sys::Ref<engine::GameObject>> levelNotReachedIndicators;
    std::vector<sys::Ref<UI::TextView>> levelTexts;

    void Claim(std::int32_t trackIndex);

protected:
    // The model is the level's number, not an index from zero: the page and the offer pop-up fill
    // their entries from 1 upward.
    void OnModelChanged(const std::int32_t& level) override;

private:
    void UpdateView();
    void Burst(const sys::Ref<Inventory::IInventoryItem>& item, engine::Vector3 source);
};

} // namespace Kavo::Template::BattlePass::Presentation
