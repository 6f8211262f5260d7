// Shows one item with its amount at the time (a unique item as 1).
#pragma once

#include "Inventory/Presentation/InventoryItemAmountPresenter.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"

namespace Kavo::Inventory::Presentation {

// A new model and a direct Present call both clear the amount presenter before they present, so
// one presentation takes the place of the one before.
class InventoryItemPresenter : public ReactiveAssets::ReactiveAssetReferenceComponent<IInventoryItem> {
public:
    // Declaring the copy constructor removes the implicit default one, so it has to be asked for
    // here.
    InventoryItemPresenter() = default;
    InventoryItemPresenter(const InventoryItemPresenter&) = default;
    ENGINE_CLONEABLE(InventoryItemPresenter)

    InventoryItemAmountPresenter presenter;

    // Without a model.
    void Present(const std::string& typeId, std::int32_t amount) {
        presenter.Clear();
        presenter.Present<std::int32_t>(typeId, amount);
    }

protected:
    void OnModelChanged(const sys::Ref<IInventoryItem>& model) override {
        presenter.Clear();
        presenter.Present(model);
    }
};

// Shows one stack with its amount at the time; a stack without an id shows nothing.
template <class T>
class StackableInventoryItemPresenter
    : public ReactiveAssets::ReactiveAssetReferenceComponent<IStackableInventoryItem<T>> {
public:
    InventoryItemAmountPresenter presenter;

protected:
    void OnModelChanged(const sys::Ref<IStackableInventoryItem<T>>& model) override {
        // Comes before the id check, so it also runs for a stack without an id, after which
        // nothing is presented.
        presenter.Clear();
        if (!model->Id().empty()) {
            presenter.Present<T>(model);
        }
    }
};

// The cloning macro is given a concrete class, so it stands in these small classes, one for each
// amount type, and not in the template.
class IntStackableInventoryItemPresenter : public StackableInventoryItemPresenter<std::int32_t> {
public:
    ENGINE_CLONEABLE(IntStackableInventoryItemPresenter)
};
class FloatStackableInventoryItemPresenter : public StackableInventoryItemPresenter<float> {
public:
    ENGINE_CLONEABLE(FloatStackableInventoryItemPresenter)
};
class BigNumberStackableInventoryItemPresenter
    : public StackableInventoryItemPresenter<BigNumbers::BigNumber> {
public:
    ENGINE_CLONEABLE(BigNumberStackableInventoryItemPresenter)
};

} // namespace Kavo::Inventory::Presentation
