/*
 * Keeps one presenter for each item id shown from the current collection, turning the collection's
 * add and remove signals into presenters taken and given back. Setting a model drops the old
 * subscriptions, releases what was shown, subscribes anew and then feeds the items already held
 * through the same path as a later add. In pool mode a presenter moves from the pool to the shown
 * list when its item appears and back when the item goes. Awake fills the pool, so in that mode it
 * must run before items can be shown.
 */
#include "Inventory/Presentation/InventoryItemCollectionPresenter.h"

#include "engine/GameObject.h"
#include "system/Log.h"

#include <algorithm>

namespace Kavo::Inventory::Presentation {

namespace {

// Whether a held item still holds anything: a stack emptied to 0 counts as gone.
bool IsStack(const sys::Ref<IInventoryItem>& item) {
    return dynamic_cast<const IReadOnlyStackableInventoryItem<std::int32_t>*>(item.get()) ||
           dynamic_cast<const IReadOnlyStackableInventoryItem<float>*>(item.get()) ||
           dynamic_cast<const IReadOnlyStackableInventoryItem<BigNumbers::BigNumber>*>(item.get());
}

// Null means the collection no longer has the item. A stack counts while its amount is above zero,
// so 3 gives true and 0 or -1 gives false; an item that is no stack counts by being held at all.
bool HoldsSome(const sys::Ref<IInventoryItem>& held) {
    if (!held) {
        return false;
    }
    if (const auto* s = dynamic_cast<const IReadOnlyStackableInventoryItem<std::int32_t>*>(held.get())) {
        return s->Amount() > 0;
    }
    if (const auto* s = dynamic_cast<const IReadOnlyStackableInventoryItem<float>*>(held.get())) {
        return s->Amount() > 0.0f;
    }
    if (const auto* s =
            dynamic_cast<const IReadOnlyStackableInventoryItem<BigNumbers::BigNumber>*>(held.get())) {
        return s->Amount() > BigNumbers::BigNumber(0);
    }
    return true;
}

} // namespace

// The signal handlers capture a bare this, so the subscriptions must end before the members they
// use are destroyed.
InventoryItemCollectionPresenter::~InventoryItemCollectionPresenter() {
    ownSubscriptions_->Dispose();
}

void InventoryItemCollectionPresenter::Awake() {
    ReactiveAssetReferenceComponent::Awake();
    if (useFactory) {
        return;
    }
    for (const auto& presenter : itemPresenters) {
        if (engine::Alive(presenter)) {
            presenter->GetGameObject()->SetActive(false);
            pool_.push_back(presenter);
        }
    }
}

void InventoryItemCollectionPresenter::OnDestroy() {
    ownSubscriptions_->Clear();
    ReactiveAssetReferenceComponent::OnDestroy();
}

sys::Ref<ItemPresenter> InventoryItemCollectionPresenter::PresenterOf(const std::string& id) const {
    for (const auto& shown : shown_) {
        if (shown.id == id) {
            return shown.presenter;
        }
    }
    return nullptr;
}

// The pointer leads into shown_ and holds only until the next push_back or erase there, so use it
// at once and do not keep it.
InventoryItemCollectionPresenter::Shown* InventoryItemCollectionPresenter::Find(const std::string& id) {
    for (auto& shown : shown_) {
        if (shown.id == id) {
            return &shown;
        }
    }
    return nullptr;
}

void InventoryItemCollectionPresenter::OnModelChanged(const sys::Ref<IInventoryItemCollection>& model) {
    ownSubscriptions_->Clear();
    // Releasing first puts the old pooled presenters back, so the new collection's items can take
    // them in the loop below.
    ReleaseAll();
    collection_ = model;
    ownSubscriptions_->Add(
        model->ObserveAdd()->Subscribe([this](const InventoryItemChange& change) { OnAdded(change.item); }));
    ownSubscriptions_->Add(model->ObserveRemove()->Subscribe(
        [this](const InventoryItemChange& change) { OnRemoved(change.item); }));
    for (const auto& item : model->Items()) {
        OnAdded(item);
    }
}

void InventoryItemCollectionPresenter::OnAdded(const sys::Ref<IInventoryItem>& item) {
    if (!item) {
        return;
    }
    // A stack's add signal comes again for every amount added: the id keeps its one presenter,
    // which shows the item as the collection now holds it.
    const auto held = collection_ ? collection_->GetItem(item->Id()) : nullptr;
    const auto& shownItem = held ? held : item;
    if (auto* shown = Find(item->Id())) {
        shown->presenter->Model()->Set(shownItem);
        return;
    }
    Shown shown{item->Id(), nullptr, nullptr};
    if (useFactory) {
        const auto factory = itemPresenterFactory ? itemPresenterFactory->Value() : nullptr;
        if (!factory) {
            sys::Log::Warning("No item presenter factory: the item " + item->Id() + " is not shown", this);
            return;
        }
        shown.presenter = factory->Create(shown.release);
    } else {
        if (pool_.empty()) {
            // Only the first item turned away is logged: with 3 pooled presenters and 5 items, the
            // fourth warns and the fifth is skipped silently, until Release resets the flag.
            if (!warnedFull_) {
                warnedFull_ = true;
                sys::Log::Warning("The item presenter pool is full: the item " + item->Id() + " is not shown",
                                  this);
            }
            return;
        }
        shown.presenter = pool_.front();
        pool_.pop_front();
    }
    if (!engine::Alive(shown.presenter)) {
        return;
    }
    shown.presenter->GetGameObject()->SetActive(true);
    // Listed before the model is set, so code that runs during Set already finds this presenter
    // through PresenterOf.
    shown_.push_back(shown);
    shown.presenter->Model()->Set(shownItem);
}

void InventoryItemCollectionPresenter::OnRemoved(const sys::Ref<IInventoryItem>& item) {
    if (!item) {
        return;
    }
    // A partial removal of a stack leaves the item held: its presenter stays. A unique item is
    // gone with its remove signal (it is still held while the signal is delivered).
    if (collection_ && IsStack(item)) {
        const auto held = collection_->GetItem(item->Id());
        if (HoldsSome(held)) {
            if (auto* shown = Find(item->Id())) {
                shown->presenter->Model()->Set(held);
            }
            return;
        }
    }
    auto it = std::find_if(shown_.begin(), shown_.end(), [&](const Shown& s) { return s.id == item->Id(); });
    if (it == shown_.end()) {
        return;
    }
    // Taken out of the list before Release, so PresenterOf no longer returns it while it is being
    // hidden or disposed.
    Shown shown = std::move(*it);
    shown_.erase(it);
    Release(shown);
}

void InventoryItemCollectionPresenter::Release(Shown& shown) {
    if (useFactory) {
        if (shown.release) {
            shown.release->Dispose();
        }
        return;
    }
    if (engine::Alive(shown.presenter)) {
        shown.presenter->GetGameObject()->SetActive(false);
        // Goes to the back while OnAdded takes from the front, so the presenter that has waited
        // longest is used next.
        pool_.push_back(shown.presenter);
    }
    warnedFull_ = false;
}

void InventoryItemCollectionPresenter::ReleaseAll() {
    auto shown = std::move(shown_);
    shown_.clear();
    for (auto& each : shown) {
        Release(each);
    }
}

} // namespace Kavo::Inventory::Presentation
