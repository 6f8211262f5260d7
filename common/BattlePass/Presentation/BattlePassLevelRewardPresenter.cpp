/*
 * Fills a reward cell whenever its level number changes. The first reward at that level supplies
 * the picture, and its type decides what the text is bound to: the amount of a stackable item, or
 * else a count of equal items in the same level. SetTextsShown switches the cell between its
 * layout with text and its image-only one. The text bindings go into ModelSubscriptions, which
 * ties them to the current model.
 */
#include "BattlePass/Presentation/BattlePassLevelRewardPresenter.h"

#include "Inventory/Runtime/Items/StackableInventoryItems/IReadOnlyStackableInventoryItem.h"
#include "system/Cast.h"

#include <algorithm>

namespace Kavo::Template::BattlePass::Presentation {

// The two image objects are always set to opposite states, so one call flips the whole cell.
// Unassigned references are skipped.
void BattlePassLevelRewardPresenter::SetTextsShown(bool shown) {
    for (const auto& text : rewardTexts) {
        if (text) {
            text->GetGameObject()->SetActive(shown);
        }
    }
    if (singleRewardImage) {
        singleRewardImage->SetActive(!shown);
    }
    if (multiRewardImage) {
        multiRewardImage->SetActive(shown);
    }
}

void BattlePassLevelRewardPresenter::OnModelChanged(const std::int32_t& level) {
    auto model = battlePassController ? battlePassController->Value() : nullptr;
    auto provider = inventoryItemPresentationProvider ? inventoryItemPresentationProvider->Value() : nullptr;
    // Level 0 counts as no level, and the test comes before the lookups below, which need a valid
    // track and level.
    if (level == 0 || !model || !provider) {
        return;
    }
    const auto& rewardsPerLevel =
        model->Config()->Tracks.at(static_cast<std::size_t>(trackIndex))->RewardsPerLevel;
    const auto& rewards = rewardsPerLevel.at(static_cast<std::size_t>(level)).Items();
    if (rewards.empty()) {
        return;
    }
    const auto& first = rewards.front();
    for (const auto& image : rewardImages) {
        if (image) {
            provider->Present(first, *image);
        }
    }
    // Turns the texts back on first, because an earlier level may have left this cell in its
    // image-only layout.
    SetTextsShown(true);
    const Inventory::FlyingIconsControllers noIcons;
    // Generic because the argument differs by branch: an item's Amount() in three number types, or
    // a plain integer count. Each text gets a binding of its own.
    auto present = [&](const auto& amount) {
        for (const auto& text : rewardTexts) {
            if (text) {
                ModelSubscriptions().Add(
                    provider->Present(first->TypeId(), rewardTextFormat, text, amount, noIcons));
            }
        }
    };
    if (auto whole = sys::As<Inventory::IReadOnlyStackableInventoryItem<std::int32_t>>(first)) {
        present(whole->Amount());
    } else if (auto fractional = sys::As<Inventory::IReadOnlyStackableInventoryItem<float>>(first)) {
        present(fractional->Amount());
    } else if (auto big = sys::As<Inventory::IReadOnlyStackableInventoryItem<BigNumbers::BigNumber>>(first)) {
        present(big->Amount());
    } else {
        // With rewards A, A, B the count is 2 and the text shows 2; with A, B it is 1 and the cell
        // shows the image alone. B adds nothing in either case, since the comparison is with the
        // first item.
        const auto sameKind =
            static_cast<std::int32_t>(std::count_if(rewards.begin(), rewards.end(), [&](const auto& item) {
                return item->TypeId() == first->TypeId();
            }));
        if (sameKind == 1) {
            SetTextsShown(false);
        } else {
            present(sameKind);
        }
    }
}

} // namespace Kavo::Template::BattlePass::Presentation
