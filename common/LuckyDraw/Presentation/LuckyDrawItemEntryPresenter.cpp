/*
 * Shows one slot of the draw and switches its claimed and highlighted looks. When a controller
 * arrives, the presenter subscribes to its claimed count, which drives the claimed look, and then
 * fills in icon, colours and label from the slot's first reward. Highlighting is called from
 * outside and has two parts: the images' enabled flag and, on request, the canvases' sorting,
 * worked out from orders recorded once. While presenting, the reward's amount is also kept as an
 * integer for ActiveAmount.
 */
#include "LuckyDraw/Presentation/LuckyDrawItemEntryPresenter.h"

#include "BigNumbers/BigNumber.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/IReadOnlyStackableInventoryItem.h"
#include "engine/ui/RectTransform.h"
#include "system/Cast.h"
#include "system/Exceptions.h"
#include "system/Weakly.h"

#include <cmath>

namespace Kavo::Marbleshot::LuckyDraw::Presentation {

void LuckyDrawItemEntryPresenter::Start() {
    RecordDefaultSorting();
    SetHighlightEnabled(false, false);
}

void LuckyDrawItemEntryPresenter::RecordDefaultSorting() {
    // A second recording would append a duplicate set and could take raised orders for defaults,
    // so the first one stands.
    if (sortingRecorded_) {
        return;
    }
    sortingRecorded_ = true;
    for (const auto& canvas : overrideSortingCanvases) {
        // A null canvas still records a 0, which keeps index i here in step with index i of
        // overrideSortingCanvases.
        defaultSortingOrders_.push_back(canvas ? canvas->SortingOrder() : 0);
    }
}

void LuckyDrawItemEntryPresenter::SetHighlightEnabled(bool enabled, bool updateSorting) {
    for (const auto& image : highlightImage) {
        if (image) {
            image->SetEnabled(enabled);
        }
    }
    if (!updateSorting) {
        return;
    }
    // The loop below indexes the recorded orders, so they must exist even when this call comes
    // before Start.
    RecordDefaultSorting();
    for (std::size_t i = 0; i < overrideSortingCanvases.size(); ++i) {
        if (overrideSortingCanvases[i]) {
            // Counted from the recorded default, not the current order, so repeated calls do not
            // add up: a default of 2 with an increase of 5 gives 7 however often it is enabled,
            // and 2 again once disabled.
            overrideSortingCanvases[i]->SetSortingOrder(defaultSortingOrders_[i] +
                                                        (enabled ? highlightedLayerIncrease : 0));
        }
    }
}

bool LuckyDrawItemEntryPresenter::IsHighlighted() const {
    return !highlightImage.empty() && highlightImage.front() && highlightImage.front()->Enabled();
}

void LuckyDrawItemEntryPresenter::SetIsClaimed(bool isClaimed) {
    if (claimedOverlay) {
        claimedOverlay->SetActive(isClaimed);
    }
    for (const auto& object : disableOnClaimed) {
        if (object) {
            object->SetActive(!isClaimed);
        }
    }
}

void LuckyDrawItemEntryPresenter::OnModelChanged(
    const sys::Ref<Kavo::LuckyDraw::ILuckyDrawController>& model) {
    // Held weakly, so the subscription adds no owning reference to the controller it observes.
    std::weak_ptr<Kavo::LuckyDraw::ILuckyDrawController> weakModel = model;
    ModelSubscriptions().Add(model->ClaimedSlots()->ObserveCountChanged(true)->Subscribe(
        sys::Weakly(*this, [weakModel](LuckyDrawItemEntryPresenter& self, const std::int32_t&) {
            if (auto held = weakModel.lock()) {
                self.SetIsClaimed(held->ClaimedSlots()->Contains(self.slotIndex));
            }
        })));
    PresentRewards(*model);
}

void LuckyDrawItemEntryPresenter::PresentRewards(Kavo::LuckyDraw::ILuckyDrawController& model) {
    QuietSlotControls(clickSubscription_, button, infoLabel);
    const auto rewards = model.GetRewardsForSlot(slotIndex)->Value().Enumerate();
    // Taking the front of an empty list is undefined, so a slot without rewards throws before its
    // amount, icon or colours change.
    if (rewards.empty()) {
        throw sys::InvalidOperationException("Sequence contains no elements");
    }
    const auto& first = rewards.front();
    if (icon) {
        icon->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    // Reset ahead of the early returns, so no amount from an earlier model survives; a reward
    // without an amount counts as 1.
    activeAmount_ = 1;
    colors.Apply(model.GetRarityForSlot(slotIndex), outlineImage.get(), baseImage.get());
    auto provider = inventoryItemPresentationProvider ? inventoryItemPresentationProvider->Value() : nullptr;
    if (!provider) {
        return;
    }
    if (icon) {
        auto config = provider->GetConfig(first);
        if (config && config->Sprite()) {
            auto rect = icon->GetGameObject()->GetComponent<engine::RectTransform>();
            icon->SetSprite(config->Sprite()->GetSprite(rect ? rect->Width() : 0.0f));
        }
    }
    if (!label) {
        return;
    }
    if (auto whole = sys::As<Inventory::IReadOnlyStackableInventoryItem<std::int32_t>>(first)) {
        label->Set(sys::Any(whole->Amount()), 0);
        activeAmount_ = whole->Amount();
    } else if (auto big = sys::As<Inventory::IReadOnlyStackableInventoryItem<BigNumbers::BigNumber>>(first)) {
        const auto amount = big->Amount();
        label->Set(sys::Any(amount), 0);
        // The value is the coefficient times 1000 to the exponent, rounded down: 2.5 with exponent
        // 1 becomes 2500.
        activeAmount_ = ClampToInt(std::floor(static_cast<double>(amount.Coefficient()) *
                                              std::pow(1000.0, static_cast<double>(amount.Exponent()))));
    } else if (auto fractional = sys::As<Inventory::IReadOnlyStackableInventoryItem<float>>(first)) {
        label->Set(sys::Any(fractional->Amount()), 0);
        activeAmount_ = ClampToInt(std::trunc(static_cast<double>(fractional->Amount())));
    } else {
        // A reward of none of the stackable kinds shows its singular name, or its type id when it
        // has no config.
        auto config = provider->GetConfig(first);
        label->Set(config ? config->Singular() : first->TypeId());
    }
}

} // namespace Kavo::Marbleshot::LuckyDraw::Presentation
