// The embedded part of every item view: fills its text slots, images and coloured graphics for one
// item type and amount, fixed or observed, through the item presentation provider.
#pragma once

#include "Inventory/Presentation/IInventoryItemPresentationProvider.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/IStackableInventoryItem.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReference.h"
#include "rx/Disposable.h"

#include <string>
#include <vector>

namespace Kavo::Inventory::Presentation {

class InventoryItemAmountPresenter : public rx::IDisposable {
public:
    struct TextFormatOverride {
        std::string TypeId;
        std::string Format;
    };
    struct Text {
        std::string Format;
        sys::Ref<UI::TextView> TextView;
        std::vector<TextFormatOverride> Overrides;

        // The first override for `typeId`, else Format (also for an empty type id).
        const std::string& GetFormatForType(const std::string& typeId) const;
    };

    InventoryItemAmountPresenter() = default;
    // A copy takes the designer's fields; its presentation starts idle.
    InventoryItemAmountPresenter(const InventoryItemAmountPresenter& other);
    InventoryItemAmountPresenter& operator=(const InventoryItemAmountPresenter&) = delete;

    sys::Ref<ReactiveAssets::ReactiveAssetReference<IInventoryItemPresentationProvider>>
        presentationProvider =
            sys::MakeRef<ReactiveAssets::ReactiveAssetReference<IInventoryItemPresentationProvider>>();
    std::vector<sys::Ref<ReactiveAssets::ReactiveAssetReference<FlyingIcons::IFlyingIconsController>>>
        flyingIconsControllers;
    std::vector<Text> texts;
    std::vector<sys::Ref<engine::Image>> images;
    std::vector<sys::Ref<engine::Graphic>> primaryColorImages;
    std::vector<sys::Ref<engine::Graphic>> secondaryColorImages;

    template <class TAmount> void Present(const std::string& typeId, const TAmount& amount) {
        PresentWith(typeId, [&](IInventoryItemPresentationProvider& provider, const Text& text) {
            return provider.Present<TAmount>(typeId, text.GetFormatForType(typeId), text.TextView, amount,
                                             Controllers());
        });
    }
    template <class TAmount>
    void Present(const std::string& typeId, const sys::Ref<rx::IReadOnlyReactiveProperty<TAmount>>& amount) {
        PresentWith(typeId, [&](IInventoryItemPresentationProvider& provider, const Text& text) {
            return provider.Present<TAmount>(typeId, text.GetFormatForType(typeId), text.TextView, amount,
                                             Controllers());
        });
    }
    template <class T> void Present(const sys::Ref<IStackableInventoryItem<T>>& stack) {
        Present<T>(stack->TypeId(), stack->Amount());
    }
    // A stack (int, float, BigNumber, in that order) with its amount now; anything else as 1.
    void Present(const sys::Ref<IInventoryItem>& item);

    // Ends the presentation and empties the texts; images and colours keep what they show.
    void Clear();
    void Dispose() override { Clear(); }

private:
    using TextPresentation =
        std::function<sys::Ref<rx::IDisposable>(IInventoryItemPresentationProvider&, const Text&)>;
    void PresentWith(const std::string& typeId, const TextPresentation& presentText);
    FlyingIconsControllers Controllers() const;
    IInventoryItemPresentationProvider& Provider() const;

    rx::CompositeDisposable modelSubscriptions_;
};

} // namespace Kavo::Inventory::Presentation
