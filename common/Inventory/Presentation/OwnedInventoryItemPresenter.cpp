/*
 * Shows the held amount of the item whose id is the model. Each model change clears the old
 * presentation, then either presents the held item at once or subscribes to the collection's
 * additions until that id appears. Both the presentation and the wait are put in the model's
 * subscriptions, so they end with the model they were made for.
 */
#include "Inventory/Presentation/OwnedInventoryItemPresenter.h"

#include "Inventory/Runtime/Items/InventoryItemKinds.h"
#include "rx/Operators.h"
#include "system/Log.h"

namespace Kavo::Inventory {

void OwnedInventoryItemPresenter::OnModelChanged(const std::string& id) {
    presenter->Clear();
    // The next model or the disabling clears this presentation.
    ModelSubscriptions().Add(presenter);
    if (id.empty()) {
        return;
    }
    auto collection = inventory ? inventory->Value() : nullptr;
    if (!collection) {
        sys::Log::Error("OwnedInventoryItemPresenter on '" + Name() + "' has no inventory to show " + id +
                        " from");
        return;
    }
    if (auto item = collection->GetItem(id)) {
        PresentHeld(collection, item);
        return;
    }
    // Asking for the amount would store an empty stack of a guessed kind; wait for the real one.
    auto waiting = sys::MakeRef<rx::SerialDisposable>();
    std::weak_ptr<engine::Component> weak = weak_from_this();
    // The collection is held weakly, so waiting for an item that may not come does not keep it
    // alive.
    std::weak_ptr<IInventoryItemCollection> weakCollection = collection;
    waiting->SetDisposable(collection->ObserveAdd()->Subscribe(
        [weak, weakCollection, waiting, id](const InventoryItemChange& change) {
            if (change.item->Id() != id) {
                return;
            }
            auto self = std::static_pointer_cast<OwnedInventoryItemPresenter>(weak.lock());
            auto held = weakCollection.lock();
            waiting->Dispose();
            if (self && held) {
                if (auto item = held->GetItem(id)) {
                    self->PresentHeld(held, item);
                }
            }
        }));
    ModelSubscriptions().Add(waiting);
}

void OwnedInventoryItemPresenter::PresentHeld(const sys::Ref<IInventoryItemCollection>& collection,
                                              const sys::Ref<IInventoryItem>& item) {
    // The amount type is taken from the held stack itself, so the amount is requested in the kind
    // already stored. An item that is not a stack is presented without an amount.
    VisitItemKind<KindOrder::IntFloatBigNumber>(
        item,
        [&](const auto& stack) {
            using T = decltype(stack->Amount());
            presenter->Present<T>(stack->Id(), collection->template GetStackableItemAmount<T>(stack->Id()));
        },
        [&](const sys::Ref<IInventoryItem>& unique) { presenter->Present(unique); });
}

} // namespace Kavo::Inventory
