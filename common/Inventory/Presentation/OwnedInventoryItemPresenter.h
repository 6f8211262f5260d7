// Shows how much of an item (the model: its id) the player owns, kept current and held back by
// flying icons in flight. An id not held yet creates nothing: the presenter waits for its first
// addition and shows it then.
#pragma once

#include "Inventory/Presentation/InventoryItemAmountPresenter.h"
#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"

#include <string>

namespace Kavo::Inventory {

class OwnedInventoryItemPresenter : public ReactiveAssets::ReactiveAssetReferenceComponent<std::string> {
public:
    OwnedInventoryItemPresenter() = default;
    OwnedInventoryItemPresenter(const OwnedInventoryItemPresenter& other)
        : sys::Object(other), ReactiveAssetReferenceComponent(other),
          inventory(other.inventory
                        ? sys::MakeRef<ReactiveAssets::ReactiveAssetReference<IInventoryItemCollection>>(
                              *other.inventory)
                        : nullptr),
          presenter(other.presenter) {}
    ENGINE_CLONEABLE(OwnedInventoryItemPresenter)

    sys::Ref<ReactiveAssets::ReactiveAssetReference<IInventoryItemCollection>> inventory =
        sys::MakeRef<ReactiveAssets::ReactiveAssetReference<IInventoryItemCollection>>();
    sys::Ref<Presentation::InventoryItemAmountPresenter> presenter =
        sys::MakeRef<Presentation::InventoryItemAmountPresenter>();

protected:
    void OnModelChanged(const std::string& id) override;

private:
    void PresentHeld(const sys::Ref<IInventoryItemCollection>& collection,
                     const sys::Ref<IInventoryItem>& item);
};

} // namespace Kavo::Inventory
