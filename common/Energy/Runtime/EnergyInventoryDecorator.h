// The player's item collection with energy in it: whole-number stacks of the energy item add,
// spend, count and observe the energy system's energy, and items whose id is the infinite-energy
// prefix followed by a number of seconds grant that much infinite energy. Everything else passes
// to the wrapped collection. The shared operations (lists, by-id forms) run through this decorator,
// so a list removal that holds energy is still all or nothing.
#pragma once

#include "Energy/Runtime/IEnergySystem.h"
#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "rx/Subject.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kavo::Energy {

class EnergyInventoryDecorator final : public Inventory::IInventoryItemCollection {
public:
    // ArgumentException for an empty prefix, which every id would begin with.
    EnergyInventoryDecorator(sys::Ref<Inventory::IInventoryItemCollection> decorated,
                             sys::Ref<IEnergySystem> energySystem, std::string energyItemId,
                             std::string infiniteEnergyItemIdPrefix);
    ~EnergyInventoryDecorator() override;

    using IInventoryItemCollection::Add;
    using IInventoryItemCollection::Contains;
    using IInventoryItemCollection::GetItem;
    using IInventoryItemCollection::TryRemove;

    // An energy stack adds energy and signals (even for 0); an infinite-energy item that is no
    // whole-number stack grants its seconds (FormatException or OverflowException for a bad
    // number) and is neither stored nor signalled.
    void Add(const sys::Ref<Inventory::IInventoryItem>& item, const std::string& faucet) override;
    // An energy stack is removed when affordable (always during infinite energy, which spends
    // nothing) and signalled; false otherwise.
    bool TryRemove(const sys::Ref<Inventory::IInventoryItem>& item, const std::string& sink) override;
    // Resets energy (the refill loop brings it back), then clears the wrapped collection.
    void Clear() override;
    sys::Ref<Inventory::IInventoryItem> GetItem(const std::string& id) const override;
    sys::Ref<rx::IObservable<Inventory::InventoryItemChange>> ObserveAdd() override;
    sys::Ref<rx::IObservable<Inventory::InventoryItemChange>> ObserveRemove() override;
    bool Contains(const std::string& key) const override;
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> ContainsAsReactiveProperty(const std::string& key) override;
    // The energy item counts while energy is above 0.
    std::int32_t Count() const override;
    // The energy item first, at any amount, then the wrapped collection's items.
    std::vector<sys::Ref<Inventory::IInventoryItem>> Items() const override;

    sys::Ref<Inventory::IStackableInventoryItem<std::int32_t>>
    StackableItemOf(Inventory::AmountTag<std::int32_t> tag, const std::string& id) const override;
    sys::Ref<Inventory::IStackableInventoryItem<float>>
    StackableItemOf(Inventory::AmountTag<float> tag, const std::string& id) const override {
        return Hooks<float>().StackableItemOf(tag, id);
    }
    sys::Ref<Inventory::IStackableInventoryItem<BigNumbers::BigNumber>>
    StackableItemOf(Inventory::AmountTag<BigNumbers::BigNumber> tag, const std::string& id) const override {
        return Hooks<BigNumbers::BigNumber>().StackableItemOf(tag, id);
    }
    std::vector<sys::Ref<Inventory::IStackableInventoryItem<std::int32_t>>>
    StackableItemsOf(Inventory::AmountTag<std::int32_t> tag) const override;
    std::vector<sys::Ref<Inventory::IStackableInventoryItem<float>>>
    StackableItemsOf(Inventory::AmountTag<float> tag) const override {
        return Hooks<float>().StackableItemsOf(tag);
    }
    std::vector<sys::Ref<Inventory::IStackableInventoryItem<BigNumbers::BigNumber>>>
    StackableItemsOf(Inventory::AmountTag<BigNumbers::BigNumber> tag) const override {
        return Hooks<BigNumbers::BigNumber>().StackableItemsOf(tag);
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>>
    StackableItemAmountOf(Inventory::AmountTag<std::int32_t> tag, const std::string& id) override;
    sys::Ref<rx::IReadOnlyReactiveProperty<float>> StackableItemAmountOf(Inventory::AmountTag<float> tag,
                                                                         const std::string& id) override {
        return Hooks<float>().StackableItemAmountOf(tag, id);
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<BigNumbers::BigNumber>>
    StackableItemAmountOf(Inventory::AmountTag<BigNumbers::BigNumber> tag, const std::string& id) override {
        return Hooks<BigNumbers::BigNumber>().StackableItemAmountOf(tag, id);
    }
    bool CanAffordOf(Inventory::AmountTag<std::int32_t> tag, const std::string& itemId,
                     const std::int32_t& amount) const override;
    bool CanAffordOf(Inventory::AmountTag<float> tag, const std::string& itemId,
                     const float& amount) const override {
        return Hooks<float>().CanAffordOf(tag, itemId, amount);
    }
    bool CanAffordOf(Inventory::AmountTag<BigNumbers::BigNumber> tag, const std::string& itemId,
                     const BigNumbers::BigNumber& amount) const override {
        return Hooks<BigNumbers::BigNumber>().CanAffordOf(tag, itemId, amount);
    }

private:
    template <class T> Inventory::IStackableItemsOf<T>& Hooks() const { return *decorated_; }
    bool IsEnergy(const std::string& id) const { return id == energyItemId_; }
    // A snapshot of the current energy as a whole-number stack.
    sys::Ref<Inventory::IStackableInventoryItem<std::int32_t>> EnergyItem() const;
    static void RequireItem(const sys::Ref<Inventory::IInventoryItem>& item);

    sys::Ref<Inventory::IInventoryItemCollection> decorated_;
    sys::Ref<IEnergySystem> energySystem_;
    std::string energyItemId_;
    std::string infiniteEnergyItemIdPrefix_;
    sys::Ref<rx::Subject<Inventory::InventoryItemChange>> addSubject_;
    sys::Ref<rx::Subject<Inventory::InventoryItemChange>> removeSubject_;
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> containsEnergyReactiveProperty_;
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> energyReactiveProperty_;
};

} // namespace Kavo::Energy

SYS_TYPE_BASES(Kavo::Energy::EnergyInventoryDecorator, Kavo::Inventory::IInventoryItemCollection,
               Kavo::Inventory::IReadOnlyInventoryItemCollection)
