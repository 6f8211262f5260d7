/*
 * Spreads one item type and amount over text slots, images and coloured graphics. The forms of
 * Present all end in PresentWith, which replaces the previous presentation and keeps the text
 * subscriptions until the next Present or Clear. The provider and flying-icons controllers are
 * reached through asset references, whose values are read when needed rather than stored.
 */
#include "Inventory/Presentation/InventoryItemAmountPresenter.h"

#include "Inventory/Runtime/Items/InventoryItemKinds.h"
#include "system/Exceptions.h"

namespace Kavo::Inventory::Presentation {

const std::string& InventoryItemAmountPresenter::Text::GetFormatForType(const std::string& typeId) const {
    // An empty id leaves here, so an override with an empty TypeId is never chosen.
    if (Overrides.empty() || typeId.empty()) {
        return Format;
    }
    for (const auto& entry : Overrides) {
        if (entry.TypeId == typeId) {
            return entry.Format;
        }
    }
    return Format;
}

// The copy gets a provider reference object of its own, while controller references, views and
// graphics stay shared with the original. Leaving out modelSubscriptions_ means clearing the copy
// does not end the original's subscriptions.
InventoryItemAmountPresenter::InventoryItemAmountPresenter(const InventoryItemAmountPresenter& other)
    : sys::Object(other),
      presentationProvider(
          other.presentationProvider
              ? sys::MakeRef<ReactiveAssets::ReactiveAssetReference<IInventoryItemPresentationProvider>>(
                    *other.presentationProvider)
              : nullptr),
      flyingIconsControllers(other.flyingIconsControllers), texts(other.texts), images(other.images),
      primaryColorImages(other.primaryColorImages), secondaryColorImages(other.secondaryColorImages) {}

IInventoryItemPresentationProvider& InventoryItemAmountPresenter::Provider() const {
    auto provider = presentationProvider ? presentationProvider->Value() : nullptr;
    if (!provider) {
        throw sys::NullReferenceException("The item amount presenter has no item presentation provider.");
    }
    return *provider;
}

FlyingIconsControllers InventoryItemAmountPresenter::Controllers() const {
    // Captured by copy, so the returned function does not depend on this presenter's lifetime.
    auto references = flyingIconsControllers;
    return [references] {
        std::vector<sys::Ref<FlyingIcons::IFlyingIconsController>> controllers;
        for (const auto& reference : references) {
            if (reference) {
                controllers.push_back(reference->Value());
            }
        }
        return controllers;
    };
}

void InventoryItemAmountPresenter::PresentWith(const std::string& typeId,
                                               const TextPresentation& presentText) {
    // Old subscriptions end before new text is written, so a previous amount cannot overwrite it.
    // They are gone even if Provider throws.
    modelSubscriptions_.Clear();
    auto& p = Provider();
    for (const auto& text : texts) {
        if (text.TextView) {
            modelSubscriptions_.Add(presentText(p, text));
        }
    }
    for (const auto& image : images) {
        if (image) {
            p.Present(typeId, *image);
        }
    }
    p.Present(typeId, &primaryColorImages, &secondaryColorImages);
}

void InventoryItemAmountPresenter::Present(const sys::Ref<IInventoryItem>& item) {
    VisitItemKind<KindOrder::IntFloatBigNumber>(
        item, [this](const auto& stack) { Present(stack); },
        [this](const sys::Ref<IInventoryItem>& unique) { Present<std::int32_t>(unique->TypeId(), 1); });
}

void InventoryItemAmountPresenter::Clear() {
    // Ended first, or a later amount change could fill the emptied texts again.
    modelSubscriptions_.Clear();
    for (const auto& text : texts) {
        if (text.TextView && engine::Alive(text.TextView)) {
            text.TextView->Set("");
        }
    }
}

} // namespace Kavo::Inventory::Presentation
