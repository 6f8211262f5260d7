// A line of the probabilities pop-up: the reward's icon, amount and name, its chance as a whole
// percentage, its rarity's colours, and the mark of a slot already won.
#pragma once

#include "Inventory/Presentation/IInventoryItemPresentationProvider.h"
#include "LuckyDraw/Presentation/LuckyDrawProbabilityEntry.h"
#include "LuckyDraw/Presentation/RarityColors.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "ReactiveAssets/Runtime/ReadOnlyReactiveAsset.h"
#include "UI/Text/TextView.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Kavo::Marbleshot::LuckyDraw::Presentation {

// The designer-set fields of LuckyDrawItemProbabilityPresenter, copied whole with its object.
struct LuckyDrawItemProbabilityPresenterSettings {
    sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<Inventory::IInventoryItemPresentationProvider>>
        inventoryItemPresentationProvider;
    sys::Ref<engine::Image> icon;
    sys::Ref<UI::TextView> amountLabel;
    sys::Ref<UI::TextView> nameLabel;
    sys::Ref<UI::TextView> probabilityLabel;
    sys::Ref<engine::Button> button;
    sys::Ref<engine::GameObject> infoLabel;
    sys::Ref<engine::GameObject> claimedOverlay;
    sys::Ref<engine::Image> outlineImage;
    sys::Ref<engine::Image> baseImage;
    RarityColors colors;
    // References compare by the object they point to, so two settings are equal only when they
    // share the same widgets, not when the widgets look alike.
    bool operator==(const LuckyDrawItemProbabilityPresenterSettings&) const = default;
};

// Keeping the settings in a base class lets them be read, replaced and compared as one value,
// while the presenter still uses the fields directly.
class LuckyDrawItemProbabilityPresenter final
    : public ReactiveAssets::ReactiveAssetReferenceComponent<LuckyDrawProbabilityEntry>,
      public LuckyDrawItemProbabilityPresenterSettings {
public:
    LuckyDrawItemProbabilityPresenter() = default;
    // Written out so that clickSubscription_ is left out: the copy starts with none, instead of
    // sharing the original's. The virtual base sys::Object has to be initialised here, by the most
    // derived class.
    LuckyDrawItemProbabilityPresenter(const LuckyDrawItemProbabilityPresenter& other)
        : sys::Object(other), ReactiveAssetReferenceComponent(other),
          LuckyDrawItemProbabilityPresenterSettings(other) {}
    ENGINE_CLONEABLE(LuckyDrawItemProbabilityPresenter)
    const LuckyDrawItemProbabilityPresenterSettings& Settings() const { return *this; }
    void SetSettings(const LuckyDrawItemProbabilityPresenterSettings& settings) {
        // The cast limits the assignment to the settings part, so the model and the click
        // subscription stay as they were.
        static_cast<LuckyDrawItemProbabilityPresenterSettings&>(*this) = settings;
    }
    // A copy first holds the same references as its original, so the widgets listed here are
    // handed to the clone map. A new widget field has to be added to this list too; the provider
    // is not in it and stays shared with the original.
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(icon, amountLabel, nameLabel, probabilityLabel, button, infoLabel, claimedOverlay,
                  outlineImage, baseImage);
    }

protected:
    void OnModelChanged(const LuckyDrawProbabilityEntry& entry) override;

private:
    sys::Ref<rx::IDisposable> clickSubscription_;
};

} // namespace Kavo::Marbleshot::LuckyDraw::Presentation
