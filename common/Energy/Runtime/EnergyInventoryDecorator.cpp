/*
 * Puts the energy system's amount into an item collection as if it were an ordinary whole-number
 * stack. Calls that name the energy item are answered from the energy system and the live property
 * taken from it at construction; other ids go to the wrapped collection, except that adding an
 * infinite-energy item starts or extends a period. Listings and change streams join both sides.
 * Energy that changes outside this collection, such as by a refill, shows in the amounts but not
 * in the add and remove streams.
 */
#include "Energy/Runtime/EnergyInventoryDecorator.h"

#include "Inventory/Runtime/Items/StackableInventoryItems/StackableInventoryItem.h"
#include "rx/Operators.h"
#include "rx/ReactiveProperty.h"
#include "system/Exceptions.h"
#include "system/Parse.h"

#include <utility>

namespace Kavo::Energy {

using Inventory::IInventoryItem;
using Inventory::InventoryItemChange;
using Inventory::IStackableInventoryItem;

EnergyInventoryDecorator::EnergyInventoryDecorator(sys::Ref<Inventory::IInventoryItemCollection> decorated,
                                                   sys::Ref<IEnergySystem> energySystem,
                                                   std::string energyItemId,
                                                   std::string infiniteEnergyItemIdPrefix)
    : decorated_(std::move(decorated)), energySystem_(std::move(energySystem)),
      energyItemId_(std::move(energyItemId)),
      infiniteEnergyItemIdPrefix_(std::move(infiniteEnergyItemIdPrefix)),
      addSubject_(sys::MakeRef<rx::Subject<InventoryItemChange>>()),
      removeSubject_(sys::MakeRef<rx::Subject<InventoryItemChange>>()) {
    // The checks read the members because the initializer list has already moved the parameters
    // out.
    if (!decorated_) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'decorated')");
    }
    if (!energySystem_) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'energySystem')");
    }
    if (infiniteEnergyItemIdPrefix_.empty()) {
        // Every id begins with the empty text: each unique, fractional and big-number item would be
        // read as infinite energy and fail to parse.
        throw sys::ArgumentException("The infinite energy item id prefix must not be empty. "
                                     "(Parameter 'infiniteEnergyItemIdPrefix')");
    }
    energyReactiveProperty_ = energySystem_->Energy();
    // Seeded with the current state, so the flag is right before the first change of the amount
    // arrives.
    containsEnergyReactiveProperty_ = rx::ToReadOnlyReactiveProperty(
        rx::Select(energyReactiveProperty_, [](const std::int32_t& energy) { return energy > 0; }),
        energyReactiveProperty_->Value() > 0);
}

EnergyInventoryDecorator::~EnergyInventoryDecorator() = default;

void EnergyInventoryDecorator::RequireItem(const sys::Ref<IInventoryItem>& item) {
    if (!item) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'item')");
    }
}

// Builds a new stack on each call, also at 0 energy, so a caller that needs a live amount has to
// use the reactive property instead.
sys::Ref<IStackableInventoryItem<std::int32_t>> EnergyInventoryDecorator::EnergyItem() const {
    return sys::MakeRef<Inventory::StackableInventoryItem<std::int32_t>>(energyItemId_,
                                                                         energyReactiveProperty_->Value());
}

// The stack test comes first: a whole-number stack is judged by the energy id alone and never read
// as infinite energy, even if its id begins with the prefix. Fractional and big-number stacks fail
// the cast and do reach the prefix test.
void EnergyInventoryDecorator::Add(const sys::Ref<IInventoryItem>& item, const std::string& faucet) {
    RequireItem(item);
    if (auto stack = std::dynamic_pointer_cast<IStackableInventoryItem<std::int32_t>>(item)) {
        if (!IsEnergy(stack->Id())) {
            decorated_->Add(item, faucet);
            return;
        }
        // Energy is added before the signal, so observers already read the new amount, and a throw
        // here leaves no signal behind.
        energySystem_->Add(stack->Amount());
        addSubject_->OnNext(InventoryItemChange{item, faucet});
        return;
    }
    const std::string& id = item->Id();
    if (id.starts_with(infiniteEnergyItemIdPrefix_)) {
        // With the prefix "inf_", the id "inf_300" leaves "300" and grants 300 seconds. Parsing
        // comes before the grant, so a bad number changes nothing.
        std::int32_t seconds =
            sys::ParseInt32(std::string_view(id).substr(infiniteEnergyItemIdPrefix_.size()));
        energySystem_->AddInfiniteEnergy(seconds);
        return;
    }
    decorated_->Add(item, faucet);
}

// Only whole-number energy stacks are handled here; infinite-energy items go to the wrapped
// collection like the rest.
bool EnergyInventoryDecorator::TryRemove(const sys::Ref<IInventoryItem>& item, const std::string& sink) {
    RequireItem(item);
    auto stack = std::dynamic_pointer_cast<IStackableInventoryItem<std::int32_t>>(item);
    if (!stack || !IsEnergy(stack->Id())) {
        return decorated_->TryRemove(item, sink);
    }
    const std::int32_t amount = stack->Amount();
    // Asked first because the energy system's Remove throws when energy is short, while this
    // method has to answer false. With 3 energy a stack of 5 is refused; during infinite energy it
    // is accepted and the 3 stay.
    if (!CanAfford<std::int32_t>(stack->Id(), amount)) {
        return false;
    }
    energySystem_->Remove(amount);
    removeSubject_->OnNext(InventoryItemChange{item, sink});
    return true;
}

// Sends nothing on this class's own remove stream for the energy that is lost.
void EnergyInventoryDecorator::Clear() {
    energySystem_->Reset();
    decorated_->Clear();
}

// For the energy id this gives a stack even at 0 energy, when Contains says false; test the
// amount, not the pointer.
sys::Ref<IInventoryItem> EnergyInventoryDecorator::GetItem(const std::string& id) const {
    if (IsEnergy(id)) {
        return EnergyItem();
    }
    return decorated_->GetItem(id);
}

sys::Ref<rx::IObservable<InventoryItemChange>> EnergyInventoryDecorator::ObserveAdd() {
    return rx::Merge(addSubject_, decorated_->ObserveAdd());
}

sys::Ref<rx::IObservable<InventoryItemChange>> EnergyInventoryDecorator::ObserveRemove() {
    return rx::Merge(removeSubject_, decorated_->ObserveRemove());
}

// Looks at the amount alone: with 0 energy during an infinite period this is false although
// CanAfford accepts any amount.
bool EnergyInventoryDecorator::Contains(const std::string& key) const {
    if (IsEnergy(key)) {
        return energyReactiveProperty_->Value() > 0;
    }
    return decorated_->Contains(key);
}

sys::Ref<rx::IReadOnlyReactiveProperty<bool>>
EnergyInventoryDecorator::ContainsAsReactiveProperty(const std::string& key) {
    if (IsEnergy(key)) {
        return containsEnergyReactiveProperty_;
    }
    return decorated_->ContainsAsReactiveProperty(key);
}

// Can be smaller than the size of Items(): with 0 energy and 3 wrapped items this gives 3, while
// the list also holds the empty energy stack.
std::int32_t EnergyInventoryDecorator::Count() const {
    return (energyReactiveProperty_->Value() > 0 ? 1 : 0) + decorated_->Count();
}

std::vector<sys::Ref<IInventoryItem>> EnergyInventoryDecorator::Items() const {
    std::vector<sys::Ref<IInventoryItem>> items{EnergyItem()};
    auto rest = decorated_->Items();
    items.insert(items.end(), rest.begin(), rest.end());
    return items;
}

sys::Ref<IStackableInventoryItem<std::int32_t>>
EnergyInventoryDecorator::StackableItemOf(Inventory::AmountTag<std::int32_t> tag,
                                          const std::string& id) const {
    if (IsEnergy(id)) {
        return EnergyItem();
    }
    return Hooks<std::int32_t>().StackableItemOf(tag, id);
}

std::vector<sys::Ref<IStackableInventoryItem<std::int32_t>>>
EnergyInventoryDecorator::StackableItemsOf(Inventory::AmountTag<std::int32_t> tag) const {
    std::vector<sys::Ref<IStackableInventoryItem<std::int32_t>>> items{EnergyItem()};
    auto rest = Hooks<std::int32_t>().StackableItemsOf(tag);
    items.insert(items.end(), rest.begin(), rest.end());
    return items;
}

// Hands out the energy system's own property, so subscribers also see refills and spending that
// bypass this collection.
sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>>
EnergyInventoryDecorator::StackableItemAmountOf(Inventory::AmountTag<std::int32_t> tag,
                                                const std::string& id) {
    if (IsEnergy(id)) {
        return energyReactiveProperty_;
    }
    return Hooks<std::int32_t>().StackableItemAmountOf(tag, id);
}

// Has to agree with the energy system's Remove, which spends nothing during infinite energy and
// otherwise needs at least the amount: 5 energy affords 5 but not 6.
bool EnergyInventoryDecorator::CanAffordOf(Inventory::AmountTag<std::int32_t> tag, const std::string& itemId,
                                           const std::int32_t& amount) const {
    if (IsEnergy(itemId)) {
        return energySystem_->HasInfiniteEnergy()->Value() || energyReactiveProperty_->Value() >= amount;
    }
    return Hooks<std::int32_t>().CanAffordOf(tag, itemId, amount);
}

} // namespace Kavo::Energy
