/*
 * Turns inventory changes into short text lines, so a test can compare a sequence of signals in
 * order. The log subscribes on construction and appends until it is destroyed.
 */
#include "InventoryTestSupport.h"

#include "Inventory/Runtime/Items/InventoryItemKinds.h"
#include "system/NumberFormatting.h"

namespace inventorytests {

std::string Describe(const Kavo::Inventory::InventoryItemChange& change) {
    std::string amount = Kavo::Inventory::VisitItemKind(
        change.item, [](const auto& stack) { return Kavo::Inventory::AmountText(stack->Amount()); },
        [](const sys::Ref<IInventoryItem>&) { return std::string("-"); });
    return change.item->Id() + " " + amount + " " + change.source;
}

// The callbacks capture this. lines is declared before the subscriptions, so it already exists
// when they start.
SignalLog::SignalLog(Kavo::Inventory::IInventoryItemCollection& collection)
    : add_(collection.ObserveAdd()->Subscribe(
          [this](const Kavo::Inventory::InventoryItemChange& c) { lines.push_back("+" + Describe(c)); })),
      remove_(collection.ObserveRemove()->Subscribe(
          [this](const Kavo::Inventory::InventoryItemChange& c) { lines.push_back("-" + Describe(c)); })) {}

// Both subscriptions must end before lines is destroyed, or a later signal would write to a dead
// object.
SignalLog::~SignalLog() {
    add_->Dispose();
    remove_->Dispose();
}

} // namespace inventorytests
