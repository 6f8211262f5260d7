/*
 * Shows one level of the battle pass ladder and lets the player claim its rewards. The row's own
 * model is its level number: OnModelChanged passes it to the texts and reward presenters, then
 * subscribes to the buttons and to the pass. Changes in claims, tracks or progress lead to
 * UpdateView, which redraws from the pass's current state. A click goes to Claim, which takes the
 * reward and hands each granted item to Burst for the flying icons. A track's position in the
 * tracks list is its index in the pass.
 */
#include "BattlePass/Presentation/BattlePassLevelEntryPresenter.h"

#include "Inventory/Runtime/Items/StackableInventoryItems/IReadOnlyStackableInventoryItem.h"
#include "rx/Operators.h"
#include "system/Cast.h"
#include "system/Weakly.h"

namespace Kavo::Template::BattlePass::Presentation {

namespace {

using Kavo::BattlePass::IBattlePassController;

// Empty slots in the list are skipped.
void SetAllActive(const std::vector<sys::Ref<engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects) {
        if (object) {
            object->SetActive(active);
        }
    }
}

} // namespace

// References to objects within the row go through the map, so that a cloned row drives its own
// indicators, texts and buttons. A new field of that kind has to be added here; shared assets such
// as battlePassController are not remapped.
void BattlePassLevelEntryPresenter::RemapReferences(const engine::CloneMap& map) {
    map.Remap(otherItemsFlyingIconsPresenter);
    for (auto& track : tracks) {
        for (auto& object : track.claimedIndicators) {
            map.Remap(object);
        }
        for (auto& object : track.lockedIndicators) {
            map.Remap(object);
        }
        map.Remap(track.ClaimButton, track.RewardPresenter);
    }
    for (auto* list : {&levelReachedIndicators, &levelNotReachedIndicators}) {
        for (auto& object : *list) {
            map.Remap(object);
        }
    }
    for (auto& text : levelTexts) {
        map.Remap(text);
    }
}

void BattlePassLevelEntryPresenter::OnModelChanged(const std::int32_t& level) {
    auto model = battlePassController ? battlePassController->Value() : nullptr;
    // Level 0 is the starting rung and has no row to show. For it, or without a pass, no handlers
    // are attached and the view is left as it is.
    if (level == 0 || !model) {
        return;
    }
    for (const auto& text : levelTexts) {
        if (text) {
            text->Set(sys::Any(level), 0);
        }
    }
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i].RewardPresenter) {
            tracks[i].RewardPresenter->Model()->Set(level);
        }
        if (tracks[i].ClaimButton) {
            // The index is copied into the handler because the loop variable moves on. The level
            // is not captured: Claim reads it from the model at the time of the click.
            const auto trackIndex = static_cast<std::int32_t>(i);
            ModelSubscriptions().Add(tracks[i].ClaimButton->OnClickAsObservable()->Subscribe(
                sys::Weakly(*this, [trackIndex](BattlePassLevelEntryPresenter& self, const rx::Unit&) {
                    self.Claim(trackIndex);
                })));
        }
    }
    // The true asks for the current claim count on subscription, which draws the row for the first
    // time without a separate call. The merged values are dropped, as UpdateView reads everything
    // afresh.
    auto changes = rx::Merge(std::vector<sys::Ref<rx::IObservable<rx::Unit>>>{
        rx::AsUnitObservable(model->ClaimedItems()->ObserveCountChanged(true)),
        rx::AsUnitObservable(model->UnlockedTracks()->ObserveCountChanged(false)),
        rx::AsUnitObservable(model->Progress())});
    ModelSubscriptions().Add(changes->Subscribe(
        sys::Weakly(*this, [](BattlePassLevelEntryPresenter& self, const rx::Unit&) { self.UpdateView(); })));
}

void BattlePassLevelEntryPresenter::UpdateView() {
    auto model = battlePassController ? battlePassController->Value() : nullptr;
    const std::int32_t level = Model()->Value();
    if (!model || level == 0) {
        return;
    }
    const std::int32_t reached = model->ReachedLevel()->Value();
    // At reached level 3, rows 1 to 3 show as reached and row 4 does not.
    SetAllActive(levelReachedIndicators, reached >= level);
    SetAllActive(levelNotReachedIndicators, reached < level);
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const auto trackIndex = static_cast<std::int32_t>(i);
        SetAllActive(tracks[i].claimedIndicators,
                     model->ClaimedItems()->Contains(Kavo::BattlePass::ClaimedItem{trackIndex, level}));
        // Either reason alone locks the reward: with level 3 reached, row 2 still shows a lock on
        // a track that has not been unlocked.
        SetAllActive(tracks[i].lockedIndicators,
                     reached < level || !model->UnlockedTracks()->Contains(trackIndex));
    }
}

void BattlePassLevelEntryPresenter::Claim(std::int32_t trackIndex) {
    auto model = battlePassController ? battlePassController->Value() : nullptr;
    const std::int32_t level = Model()->Value();
    // ClaimReward throws for a level that is not claimable, so a click on a locked or already
    // claimed reward is dropped here first.
    if (!model || !model->GetIsClaimable(trackIndex, level)->Value()) {
        return;
    }
    // A copy: the claim's own notifications may rebuild what the reference points into.
    const auto granted = model->ClaimReward(trackIndex, level).Items();
    // The index comes from the loop in OnModelChanged over this same list, so it is in range.
    // Without a button the icons start from the row itself.
    const auto& button = tracks[static_cast<std::size_t>(trackIndex)].ClaimButton;
    const engine::Vector3 source = button ? button->GetTransform()->Position() : GetTransform()->Position();
    for (const auto& item : granted) {
        Burst(item, source);
    }
}

void BattlePassLevelEntryPresenter::Burst(const sys::Ref<Inventory::IInventoryItem>& item,
                                          engine::Vector3 source) {
    // Null for an item that does not stack in whole numbers.
    auto whole = sys::As<Inventory::IReadOnlyStackableInventoryItem<std::int32_t>>(item);
    auto controllerOf = [](const Asset<FlyingIcons::IFlyingIconsController>& asset) {
        return asset ? asset->Value() : nullptr;
    };
    // Returns even when no icons controller is set, so whole amounts of this currency do not end
    // up in the presenter for other items. Energy below follows the same rule.
    if (whole && item->Id() == HardCurrencyId) {
        if (auto icons = controllerOf(hardCurrencyFlyingIconsController)) {
            icons->Burst(source, whole->Amount());
        }
        return;
    }
    if (whole && item->Id() == EnergyId) {
        if (auto icons = controllerOf(energyFlyingIconsController)) {
            icons->Burst(source, whole->Amount());
        }
        return;
    }
    if (!otherItemsFlyingIconsPresenter) {
        return;
    }
    auto provider = inventoryItemPresentationProvider ? inventoryItemPresentationProvider->Value() : nullptr;
    // One presenter serves all other items, so its sprite is set before each burst. When no sprite
    // is found it keeps the one it had.
    if (provider) {
        auto config = provider->GetConfig(item);
        if (config && config->Sprite()) {
            otherItemsFlyingIconsPresenter->SetSprite(config->Sprite()->GetSprite(OtherItemSpriteSize));
        }
    }
    // An item without a whole amount flies as a single icon.
    otherItemsFlyingIconsPresenter->Burst(source, whole ? whole->Amount() : 1, 0);
}

} // namespace Kavo::Template::BattlePass::Presentation
