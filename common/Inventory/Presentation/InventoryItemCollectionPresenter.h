// One item presenter per item id of a collection, as items come and go: from a fixed pool placed
// in the scene, or made by a factory asset and released with their item. A presenter stays until
// its item is gone from the collection; its subscriptions are its own, so it keeps following the
// collection while its model reference is absent, and drops them when destroyed.
#pragma once

#include "Factories/FactoryAsset.h"
#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReference.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "rx/Disposable.h"

#include <deque>
#include <string>
#include <vector>

namespace Kavo::Inventory::Presentation {

using ItemPresenter = ReactiveAssets::ReactiveAssetReferenceComponent<IInventoryItem>;
using ItemPresenterFactory = Factories::FactoryAsset<ItemPresenter>;

class InventoryItemCollectionPresenter
    : public ReactiveAssets::ReactiveAssetReferenceComponent<IInventoryItemCollection> {
public:
    InventoryItemCollectionPresenter() = default;
    InventoryItemCollectionPresenter(const InventoryItemCollectionPresenter& other)
        : sys::Object(other), ReactiveAssetReferenceComponent(other),
          itemPresenterFactory(
              other.itemPresenterFactory
                  ? sys::MakeRef<ReactiveAssets::ReactiveAssetReference<ItemPresenterFactory>>(
                        *other.itemPresenterFactory)
                  : nullptr),
          useFactory(other.useFactory), itemPresenters(other.itemPresenters) {}
    ENGINE_CLONEABLE(InventoryItemCollectionPresenter)
    ~InventoryItemCollectionPresenter() override;

    sys::Ref<ReactiveAssets::ReactiveAssetReference<ItemPresenterFactory>> itemPresenterFactory =
        sys::MakeRef<ReactiveAssets::ReactiveAssetReference<ItemPresenterFactory>>();
    bool useFactory = false;
    std::vector<sys::Ref<ItemPresenter>> itemPresenters;

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(itemPresenters); }

    // The presenter showing the item of `id`, or null.
    sys::Ref<ItemPresenter> PresenterOf(const std::string& id) const;
    std::size_t ShownCount() const { return shown_.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnModelChanged(const sys::Ref<IInventoryItemCollection>& model) override;

private:
    struct Shown {
        std::string id;
        sys::Ref<ItemPresenter> presenter;
        sys::Ref<rx::IDisposable> release;
    };

    void OnAdded(const sys::Ref<IInventoryItem>& item);
    void OnRemoved(const sys::Ref<IInventoryItem>& item);
    void ReleaseAll();
    void Release(Shown& shown);
    Shown* Find(const std::string& id);

    sys::Ref<IInventoryItemCollection> collection_;
    std::deque<sys::Ref<ItemPresenter>> pool_;
    std::vector<Shown> shown_;
    sys::Ref<rx::CompositeDisposable> ownSubscriptions_ = sys::MakeRef<rx::CompositeDisposable>();
    bool warnedFull_ = false;
};

} // namespace Kavo::Inventory::Presentation
