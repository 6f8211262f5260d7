/*
 * Holds the player's items in four maps and tells listeners about each change. Add and TryRemove
 * sort an item by kind, change the map of that kind, refresh the contains flag of the id and raise
 * a signal that carries the item and its cause. Amount properties listen to those same signals and
 * read their value back from the map. Stored stack records are replaced by new ones instead of
 * being edited, and stack entries are never erased, which the amount properties rely on.
 */
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"

#include "Inventory/Runtime/Items/Collections/detail/ItemTotals.h"
#include "Inventory/Runtime/Items/InventoryItemKinds.h"
#include "Inventory/Runtime/Items/SerializableSimpleInventoryItem.h"
#include "Inventory/Runtime/Items/SimpleInventoryItem.h"

#include <cmath>

namespace Kavo::Inventory {

using BigNumbers::BigNumber;

namespace {

[[noreturn]] void ThrowDuplicate(const std::string& id) {
    throw sys::ArgumentException("An item with the same key has already been added. Key: " + id);
}

// A stored record never changes under the collection: configuration records, which can be
// written, are stored as run-time copies.
template <class T>
sys::Ref<IStackableInventoryItem<T>> Snapshot(const sys::Ref<IStackableInventoryItem<T>>& stack) {
    // A run-time stack is shared as it is; any other implementation is rebuilt from its id and
    // amount at this moment, so later edits to it don't reach the map.
    if (std::dynamic_pointer_cast<StackableInventoryItem<T>>(stack)) {
        return stack;
    }
    return sys::MakeRef<StackableInventoryItem<T>>(stack->Id(), stack->Amount());
}

sys::Ref<IInventoryItem> SnapshotUnique(const sys::Ref<IInventoryItem>& item) {
    if (std::dynamic_pointer_cast<SerializableSimpleInventoryItem>(item)) {
        return sys::MakeRef<SimpleInventoryItem>(item->Id());
    }
    return item;
}

} // namespace

// These specializations pick the map for an amount type at compile time. They must stay above the
// templates' first uses, since a specialization has to be declared before anything would
// instantiate it.
template <> InventoryItemCollection::StackMap<float>& InventoryItemCollection::MapOf<float>() {
    return floatStackableItems_;
}
template <> InventoryItemCollection::StackMap<std::int32_t>& InventoryItemCollection::MapOf<std::int32_t>() {
    return intStackableItems_;
}
template <> InventoryItemCollection::StackMap<BigNumber>& InventoryItemCollection::MapOf<BigNumber>() {
    return bigNumberStackableItems_;
}
template <> const InventoryItemCollection::StackMap<float>& InventoryItemCollection::MapOf<float>() const {
    return floatStackableItems_;
}
template <>
const InventoryItemCollection::StackMap<std::int32_t>& InventoryItemCollection::MapOf<std::int32_t>() const {
    return intStackableItems_;
}
template <>
const InventoryItemCollection::StackMap<BigNumber>& InventoryItemCollection::MapOf<BigNumber>() const {
    return bigNumberStackableItems_;
}

InventoryItemCollection::InventoryItemCollection()
    : collectionAdd_(sys::MakeRef<rx::Subject<InventoryItemChange>>()),
      collectionRemove_(sys::MakeRef<rx::Subject<InventoryItemChange>>()) {}

// Delegating first creates both signals, which AmountProperty needs for its subscriptions.
InventoryItemCollection::InventoryItemCollection(const std::vector<sys::Ref<IInventoryItem>>& items)
    : InventoryItemCollection() {
    for (const auto& item : items) {
        detail::RequireItem(item);
        VisitItemKind(
            item,
            [this](const auto& stack) {
                using T = decltype(stack->Amount());
                // Store must come before AmountProperty: the other way round, AmountProperty would
                // put in a stack of 0 and Store would then throw for a duplicate. If one id comes
                // in two kinds, the amount property belongs to the kind listed first.
                Store<T>(stack);
                AmountProperty<T>(stack->Id());
            },
            [this](const sys::Ref<IInventoryItem>& unique) { StoreUnique(unique); });
    }
}

InventoryItemCollection::~InventoryItemCollection() {
    // The amount callbacks hold a plain pointer to this collection, while a caller may keep a
    // signal alive for longer. Ending the subscriptions here stops a later signal from reaching a
    // destroyed object.
    amountSubscriptions_.Dispose();
}

template <class T> void InventoryItemCollection::Store(const sys::Ref<IStackableInventoryItem<T>>& stack) {
    if (!MapOf<T>().insert(stack->Id(), Snapshot(stack))) {
        ThrowDuplicate(stack->Id());
    }
}

// Used by the constructor and by Add. A duplicate throws here, before Add has refreshed a flag or
// raised a signal.
void InventoryItemCollection::StoreUnique(const sys::Ref<IInventoryItem>& item) {
    if (!uniqueItems_.insert(item->Id(), SnapshotUnique(item))) {
        ThrowDuplicate(item->Id());
    }
}

// The first kind that holds the id wins: an id held both as a float and as an int stack gives the
// float one.
sys::Ref<IInventoryItem> InventoryItemCollection::GetItem(const std::string& id) const {
    if (auto* stack = floatStackableItems_.find(id)) {
        return *stack;
    }
    if (auto* stack = intStackableItems_.find(id)) {
        return *stack;
    }
    if (auto* stack = bigNumberStackableItems_.find(id)) {
        return *stack;
    }
    if (auto* unique = uniqueItems_.find(id)) {
        return *unique;
    }
    return nullptr;
}

sys::Ref<rx::IObservable<InventoryItemChange>> InventoryItemCollection::ObserveAdd() {
    return collectionAdd_;
}

sys::Ref<rx::IObservable<InventoryItemChange>> InventoryItemCollection::ObserveRemove() {
    return collectionRemove_;
}

// Counts presence, not amount: a stack emptied to 0 still gives true, and so does one made by
// AmountProperty.
bool InventoryItemCollection::Contains(const std::string& key) const {
    return floatStackableItems_.contains(key) || intStackableItems_.contains(key) ||
           bigNumberStackableItems_.contains(key) || uniqueItems_.contains(key);
}

sys::Ref<rx::IReadOnlyReactiveProperty<bool>>
InventoryItemCollection::ContainsAsReactiveProperty(const std::string& key) {
    // One property is kept per key, so all who ask share it and RefreshContains has a single one
    // to update.
    if (auto* found = containsReactiveProperties_.find(key)) {
        return *found;
    }
    auto property = sys::MakeRef<rx::ReactiveProperty<bool>>(Contains(key));
    containsReactiveProperties_.insert(key, property);
    return property;
}

void InventoryItemCollection::RefreshContains(const std::string& id) {
    if (auto* property = containsReactiveProperties_.find(id)) {
        // Held: a listener of the property may reach back into the collection.
        auto held = *property;
        held->SetValue(Contains(id));
    }
}

// BigNumber stacks are left out. Fractions are added up before the floor: float stacks of 0.5 and
// 0.5, an int stack of 3 and one unique item give 5.
std::int32_t InventoryItemCollection::Count() const {
    float total = 0.0f;
    for (const auto& [id, stack] : floatStackableItems_) {
        total += stack->Amount();
    }
    float wholes = 0.0f;
    for (const auto& [id, stack] : intStackableItems_) {
        wholes += static_cast<float>(stack->Amount());
    }
    total += wholes;
    total += static_cast<float>(uniqueItems_.size());
    return static_cast<std::int32_t>(std::floor(total));
}

std::vector<sys::Ref<IInventoryItem>> InventoryItemCollection::Items() const {
    std::vector<sys::Ref<IInventoryItem>> items;
    items.reserve(floatStackableItems_.size() + intStackableItems_.size() + bigNumberStackableItems_.size() +
                  uniqueItems_.size());
    for (const auto& [id, stack] : floatStackableItems_) {
        items.push_back(stack);
    }
    for (const auto& [id, stack] : intStackableItems_) {
        items.push_back(stack);
    }
    for (const auto& [id, stack] : bigNumberStackableItems_) {
        items.push_back(stack);
    }
    for (const auto& [id, unique] : uniqueItems_) {
        items.push_back(unique);
    }
    return items;
}

// Checks the amount before touching the map, so a refused add changes nothing. Adding 5 to a stack
// of 7 stores a new record of 12; a record handed out earlier still says 7.
template <class T> void InventoryItemCollection::AddStack(const sys::Ref<IStackableInventoryItem<T>>& stack) {
    const T amount = stack->Amount();
    if (IsNegativeOrNaN(amount)) {
        throw sys::ArgumentException("Cannot add " + AmountText(amount) + " of " + stack->Id() +
                                     ": an amount must be a number of zero or more");
    }
    auto& map = MapOf<T>();
    if (auto* stored = map.find(stack->Id())) {
        *stored = sys::MakeRef<StackableInventoryItem<T>>(stack->Id(), (*stored)->Amount() + amount);
    } else {
        map.insert(stack->Id(), Snapshot(stack));
    }
}

void InventoryItemCollection::Add(const sys::Ref<IInventoryItem>& item, const std::string& faucet) {
    detail::RequireItem(item);
    VisitItemKind(
        item, [this](const auto& stack) { AddStack(stack); },
        [this](const sys::Ref<IInventoryItem>& unique) { StoreUnique(unique); });
    // The flag is refreshed before the signal, so add listeners find it up to date. Amount
    // properties follow the signal, so a listener of the flag can still see the old amount there,
    // though the map has the new one.
    RefreshContains(item->Id());
    collectionAdd_->OnNext(InventoryItemChange{item, faucet});
}

template <class T>
bool InventoryItemCollection::RemoveStack(const sys::Ref<IStackableInventoryItem<T>>& stack,
                                          const std::string& sink) {
    const T amount = stack->Amount();
    // NaN has to be caught here: it compares false in the balance test below, which would let it
    // through and store NaN.
    if (IsNegativeOrNaN(amount)) {
        return false;
    }
    auto& map = MapOf<T>();
    auto* stored = map.find(stack->Id());
    // The whole balance may be taken: 5 of 5 leaves 0 and succeeds, 6 of 5 fails. Taking 0 from a
    // held stack also succeeds and raises the signal.
    if (!stored || (*stored)->Amount() < amount) {
        return false;
    }
    *stored = sys::MakeRef<StackableInventoryItem<T>>(stack->Id(), (*stored)->Amount() - amount);
    collectionRemove_->OnNext(InventoryItemChange{stack, sink});
    // The entry stays in the map, so this sets the flag to true. That matters for a stack
    // AmountProperty made silently, whose flag may still be false.
    RefreshContains(stack->Id());
    return true;
}

bool InventoryItemCollection::TryRemove(const sys::Ref<IInventoryItem>& item, const std::string& sink) {
    detail::RequireItem(item);
    return VisitItemKind(
        item, [this, &sink](const auto& stack) { return RemoveStack(stack, sink); },
        [this, &sink](const sys::Ref<IInventoryItem>& unique) {
            // Matched by id alone: the item passed in may be a different object, and the signal
            // carries the stored one.
            auto* stored = uniqueItems_.find(unique->Id());
            if (!stored) {
                return false;
            }
            // The item is still held while the signal is delivered.
            auto held = *stored;
            collectionRemove_->OnNext(InventoryItemChange{held, sink});
            uniqueItems_.erase(held->Id());
            // The flag stays true if a stack is held under the same id.
            RefreshContains(held->Id());
            return true;
        });
}

void InventoryItemCollection::Clear() {
    // StacksOf returns a separate vector, so replacing map entries does not disturb the loop. Each
    // record holds its own full amount, so removing 12 from a stack of 12 leaves 0; a stack
    // already at 0 signals too.
    for (const auto& stack : StacksOf<float>()) {
        TryRemove(stack, "");
    }
    for (const auto& stack : StacksOf<std::int32_t>()) {
        TryRemove(stack, "");
    }
    for (const auto& stack : StacksOf<BigNumber>()) {
        TryRemove(stack, "");
    }
    // Unique items leave as a removal of each would, so their listeners and contains flags follow.
    for (const auto& unique : uniqueItems_.values()) {
        TryRemove(unique, "");
    }
}

template <class T>
std::vector<sys::Ref<IStackableInventoryItem<T>>> InventoryItemCollection::StacksOf() const {
    return MapOf<T>().values();
}

template <class T>
sys::Ref<rx::IReadOnlyReactiveProperty<T>> InventoryItemCollection::AmountProperty(const std::string& id) {
    // Properties are keyed by id alone. Once an id has an int property, asking for it as float
    // fails the cast and gives null, and no float stack is made.
    if (auto* existing = stackableItemAmountObservables_.find(id)) {
        return std::dynamic_pointer_cast<rx::IReadOnlyReactiveProperty<T>>(*existing);
    }
    auto& map = MapOf<T>();
    if (!map.contains(id)) {
        // Silent: no signal and no contains refresh.
        map.insert(id, sys::MakeRef<StackableInventoryItem<T>>(id, ZeroAmount<T>()));
    }
    auto property = sys::MakeRef<rx::ReactiveProperty<T>>(map.at(id)->Amount());
    // Reads the total from the map because the signal carries only the difference: adding 5 to 7
    // signals 5 and sets 12. The at() lookup finds its entry since stacks are never erased. A
    // signal for the same id in another kind just sets the current amount again.
    auto follow = [this, id, property](const InventoryItemChange& change) {
        if (change.item->Id() == id) {
            property->SetValue(MapOf<T>().at(id)->Amount());
        }
    };
    amountSubscriptions_.Add(collectionAdd_->Subscribe(follow));
    amountSubscriptions_.Add(collectionRemove_->Subscribe(follow));
    stackableItemAmountObservables_.insert(id, property);
    return property;
}

// Looks in the map of T alone, so an int stack cannot pay a float price. Asking for 0 gives false
// for an id not held and true for an emptied stack.
template <class T>
bool InventoryItemCollection::CanAffordStack(const std::string& itemId, const T& amount) const {
    auto* stored = MapOf<T>().find(itemId);
    return stored && (*stored)->Amount() >= amount;
}

// Virtual functions cannot be templates, so the overloads below are told apart by their AmountTag,
// and each passes its call to the lookup for that type.
sys::Ref<IStackableInventoryItem<std::int32_t>>
InventoryItemCollection::StackableItemOf(AmountTag<std::int32_t>, const std::string& id) const {
    auto* found = intStackableItems_.find(id);
    return found ? *found : nullptr;
}
sys::Ref<IStackableInventoryItem<float>>
InventoryItemCollection::StackableItemOf(AmountTag<float>, const std::string& id) const {
    auto* found = floatStackableItems_.find(id);
    return found ? *found : nullptr;
}
sys::Ref<IStackableInventoryItem<BigNumber>>
InventoryItemCollection::StackableItemOf(AmountTag<BigNumber>, const std::string& id) const {
    auto* found = bigNumberStackableItems_.find(id);
    return found ? *found : nullptr;
}

std::vector<sys::Ref<IStackableInventoryItem<std::int32_t>>>
InventoryItemCollection::StackableItemsOf(AmountTag<std::int32_t>) const {
    return StacksOf<std::int32_t>();
}
std::vector<sys::Ref<IStackableInventoryItem<float>>>
InventoryItemCollection::StackableItemsOf(AmountTag<float>) const {
    return StacksOf<float>();
}
std::vector<sys::Ref<IStackableInventoryItem<BigNumber>>>
InventoryItemCollection::StackableItemsOf(AmountTag<BigNumber>) const {
    return StacksOf<BigNumber>();
}

// Not const, unlike the lookups above: the first request may add a stack, a property and two
// subscriptions.
sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>>
InventoryItemCollection::StackableItemAmountOf(AmountTag<std::int32_t>, const std::string& id) {
    return AmountProperty<std::int32_t>(id);
}
sys::Ref<rx::IReadOnlyReactiveProperty<float>>
InventoryItemCollection::StackableItemAmountOf(AmountTag<float>, const std::string& id) {
    return AmountProperty<float>(id);
}
sys::Ref<rx::IReadOnlyReactiveProperty<BigNumber>>
InventoryItemCollection::StackableItemAmountOf(AmountTag<BigNumber>, const std::string& id) {
    return AmountProperty<BigNumber>(id);
}

bool InventoryItemCollection::CanAffordOf(AmountTag<std::int32_t>, const std::string& itemId,
                                          const std::int32_t& amount) const {
    return CanAffordStack(itemId, amount);
}
bool InventoryItemCollection::CanAffordOf(AmountTag<float>, const std::string& itemId,
                                          const float& amount) const {
    return CanAffordStack(itemId, amount);
}
bool InventoryItemCollection::CanAffordOf(AmountTag<BigNumber>, const std::string& itemId,
                                          const BigNumber& amount) const {
    return CanAffordStack(itemId, amount);
}

} // namespace Kavo::Inventory
