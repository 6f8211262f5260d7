// One slot of the lucky draw: its first reward's icon and amount, its rarity's colours, the mark
// of a won slot, and the highlight the spin moves over it (raising its sorting while it stands out).
#pragma once

#include "Inventory/Presentation/IInventoryItemPresentationProvider.h"
#include "LuckyDraw/ILuckyDrawController.h"
#include "LuckyDraw/Presentation/RarityColors.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "ReactiveAssets/Runtime/ReadOnlyReactiveAsset.h"
#include "UI/Text/TextView.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <vector>

namespace Kavo::Marbleshot::LuckyDraw::Presentation {

class LuckyDrawItemEntryPresenter final
    : public ReactiveAssets::ReactiveAssetReferenceComponent<Kavo::LuckyDraw::ILuckyDrawController> {
public:
    sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<Inventory::IInventoryItemPresentationProvider>>
        inventoryItemPresentationProvider;
    // LuckyDrawUIPresenter uses a position in its itemEntries as the slot number, so this index
    // must equal that position.
    std::int32_t slotIndex = 0;
    sys::Ref<engine::Image> icon;
    sys::Ref<UI::TextView> label;
    sys::Ref<engine::Button> button;
    sys::Ref<engine::GameObject> infoLabel;
    // Null images are skipped when highlighting, but IsHighlighted asks the first one alone and
    // answers false if it is null.
    std::vector<sys::Ref<engine::Image>> highlightImage;
    sys::Ref<engine::GameObject> claimedOverlay;
    sys::Ref<engine::Image> outlineImage;
    sys::Ref<engine::Image> baseImage;
    RarityColors colors;
    // Keep its length and order once sorting has been recorded, because defaultSortingOrders_ is
    // matched to it by index.
    std::vector<sys::Ref<engine::Canvas>> overrideSortingCanvases;
    std::int32_t highlightedLayerIncrease = 5;
    // Active exactly when claimedOverlay is not: hidden by a claim and shown again when the claim
    // is undone.
    std::vector<sys::Ref<engine::GameObject>> disableOnClaimed;

    // With updateSorting false the canvases keep their last order, so a raised slot can blink
    // without dropping behind its neighbours; a final call with false and true lowers it.
    void SetHighlightEnabled(bool enabled, bool updateSorting);
    void SetIsClaimed(bool isClaimed);
    // Stays 1 until a reward with an amount is presented with both a provider and a label set.
    std::int32_t ActiveAmount() const { return activeAmount_; }
    sys::Ref<engine::Sprite> ActiveIcon() const { return icon ? icon->GetSprite() : nullptr; }
    bool IsHighlighted() const;

protected:
    void Start() override;
    void OnModelChanged(const sys::Ref<Kavo::LuckyDraw::ILuckyDrawController>& model) override;

private:
    void PresentRewards(Kavo::LuckyDraw::ILuckyDrawController& model);
    void RecordDefaultSorting();

    std::vector<int> defaultSortingOrders_;
    bool sortingRecorded_ = false;
    sys::Ref<rx::IDisposable> clickSubscription_;
    std::int32_t activeAmount_ = 1;
};

} // namespace Kavo::Marbleshot::LuckyDraw::Presentation
