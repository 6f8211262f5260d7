/*
 * Fills one line of the list from an entry that already carries its item, chance and rarity, so
 * the controller is not asked here. The provider supplies the sprite and names, while the amount
 * comes from the item itself, tried as an integer, a big number and a float in turn. That same
 * amount decides between the singular and plural name, which is why the name is set after it.
 */
#include "LuckyDraw/Presentation/LuckyDrawItemProbabilityPresenter.h"

#include "BigNumbers/BigNumber.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/IReadOnlyStackableInventoryItem.h"
#include "engine/ui/RectTransform.h"
#include "system/Cast.h"
#include "system/Format.h"

namespace Kavo::Marbleshot::LuckyDraw::Presentation {

void LuckyDrawItemProbabilityPresenter::OnModelChanged(const LuckyDrawProbabilityEntry& entry) {
    if (icon) {
        icon->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    if (!entry.item) {
        return;
    }
    QuietSlotControls(clickSubscription_, button, infoLabel);
    // An item of none of the kinds tried below sets no amount, so a line used again would
    // otherwise keep its former one.
    if (amountLabel) {
        amountLabel->Clear();
    }
    if (claimedOverlay) {
        claimedOverlay->SetActive(entry.probability == 0.0f);
    }
    if (probabilityLabel) {
        // P0 multiplies by 100 and drops the decimals, so 0.25 reads as 25 percent.
        probabilityLabel->Set(sys::Format("{0:P0}", entry.probability));
        probabilityLabel->GetGameObject()->SetActive(entry.probability > 0.0f);
    }
    auto provider = inventoryItemPresentationProvider ? inventoryItemPresentationProvider->Value() : nullptr;
    auto config = provider ? provider->GetConfig(entry.item) : nullptr;
    if (icon && config && config->Sprite()) {
        auto rect = icon->GetGameObject()->GetComponent<engine::RectTransform>();
        icon->SetSprite(config->Sprite()->GetSprite(rect ? rect->Width() : 0.0f));
    }
    // Only an amount above 1 turns this on: 1 and 0.5 take the singular name, 1.5 and 2 the
    // plural, and an item without an amount the singular.
    bool plural = false;
    auto show = [&](const sys::Any& amount) {
        if (amountLabel) {
            amountLabel->Set(amount, 0);
        }
    };
    if (auto whole = sys::As<Inventory::IReadOnlyStackableInventoryItem<std::int32_t>>(entry.item)) {
        show(sys::Any(whole->Amount()));
        plural = whole->Amount() > 1;
    } else if (auto big =
                   sys::As<Inventory::IReadOnlyStackableInventoryItem<BigNumbers::BigNumber>>(entry.item)) {
        show(sys::Any(big->Amount()));
        plural = big->Amount() > BigNumbers::BigNumber(1);
    } else if (auto fractional = sys::As<Inventory::IReadOnlyStackableInventoryItem<float>>(entry.item)) {
        show(sys::Any(fractional->Amount()));
        plural = fractional->Amount() > 1.0f;
    }
    if (nameLabel && config) {
        nameLabel->Set(plural ? config->Plural() : config->Singular());
    }
    colors.Apply(entry.rarity, outlineImage.get(), baseImage.get());
}

} // namespace Kavo::Marbleshot::LuckyDraw::Presentation
