/*
 * Checks an inventory decorator that presents the energy system as one more item beside a wrapped
 * collection. Calls go in through the decorator, and the tests then look at three places: the
 * energy system, the wrapped collection and the add and remove signals. Whole-number stacks with
 * the energy id reach the energy system, ids made of the prefix and a number grant that many
 * seconds of infinite energy, and the rest goes to the collection. The rig has to start the energy
 * system before it builds the decorator around it.
 */
#include "Energy/Runtime/EnergyInventoryDecorator.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "Inventory/Runtime/Items/SimpleInventoryItem.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/StackableInventoryItem.h"
#include "common/Energy/EnergyRig.h"
#include "system/Exceptions.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using energytest::T0;
using Kavo::BigNumbers::BigNumber;
using Kavo::Energy::EnergyInventoryDecorator;
using Kavo::Inventory::IInventoryItem;
using Kavo::Inventory::InventoryItemChange;
using Kavo::Inventory::InventoryItemCollection;
using Kavo::Inventory::SimpleInventoryItem;
using Kavo::Inventory::StackableInventoryItem;
using sys::TimeSpan;

const std::string Prefix = "infinite-energy-";

// The amount type matters as much as the id: the decorator treats an int32 stack differently from
// a float or BigNumber stack with the same id.
template <class T> sys::Ref<IInventoryItem> Stack(const std::string& id, T amount) {
    return sys::MakeRef<StackableInventoryItem<T>>(id, amount);
}

struct DecoratorRig : energytest::Rig {
    // These 20 units are the baseline of the Count checks below, since the collection counts a
    // stack by its amount.
    sys::Ref<InventoryItemCollection> inner = sys::MakeRef<InventoryItemCollection>(
        std::vector<sys::Ref<IInventoryItem>>{Stack<std::int32_t>("hard-currency", 20)});
    sys::Ref<EnergyInventoryDecorator> inventory;
    std::vector<InventoryItemChange> added;
    std::vector<InventoryItemChange> removed;
    rx::CompositeDisposable subscriptions;

    // The refill clock starts at T0, which is also the fake now, so no point falls due until a
    // test moves the clock. The parameter hides the member of the same name, hence this->energy
    // below.
    explicit DecoratorRig(std::int32_t energy) {
        Start(energy, T0);
        inventory = sys::MakeRef<EnergyInventoryDecorator>(inner, this->energy, "energy", Prefix);
        subscriptions.Add(
            inventory->ObserveAdd()->Subscribe([this](const InventoryItemChange& c) { added.push_back(c); }));
        subscriptions.Add(inventory->ObserveRemove()->Subscribe(
            [this](const InventoryItemChange& c) { removed.push_back(c); }));
    }
    // The callbacks capture this and write to the two vectors, so they are detached before any
    // member is destroyed. The base destructor disposes the energy system after that.
    ~DecoratorRig() { subscriptions.Clear(); }
};

TEST(EnergyInventoryDecoratorTest, EnergyAtZeroIsNotCountedYetIsStillHandedOut) {
    DecoratorRig rig(0);
    EXPECT_EQ(rig.inventory->Count(), 20);
    EXPECT_FALSE(rig.inventory->Contains("energy"));
    EXPECT_FALSE(rig.inventory->ContainsAsReactiveProperty("energy")->Value());

    auto items = rig.inventory->Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->Id(), "energy");
    auto item = rig.inventory->GetItem<Kavo::Inventory::IStackableInventoryItem<std::int32_t>>("energy");
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Amount(), 0);
    auto stacks = rig.inventory->GetStackableItems<std::int32_t>();
    ASSERT_EQ(stacks.size(), 2u);
    EXPECT_EQ(stacks[0]->Id(), "energy");
    EXPECT_EQ(stacks[0]->Amount(), 0);
    EXPECT_EQ(stacks[1]->Id(), "hard-currency");
    EXPECT_EQ(rig.inventory->GetStackableItems<float>().size(), 0u) << "only whole numbers hold energy";

    rig.energy->Add(2);
    // Energy adds one to the count whatever its amount: 20 units of currency and 2 energy give 21,
    // not 22.
    EXPECT_EQ(rig.inventory->Count(), 21);
    EXPECT_TRUE(rig.inventory->Contains("energy"));
    EXPECT_TRUE(rig.inventory->ContainsAsReactiveProperty("energy")->Value());
    EXPECT_EQ(item->Amount(), 0) << "a handed-out item is a snapshot";
    EXPECT_EQ(rig.inventory->GetStackableItem<std::int32_t>("energy")->Amount(), 2);
}

TEST(EnergyInventoryDecoratorTest, EnergyStacksAddAndSpendEnergyWithTheirSignals) {
    struct Case {
        const char* name;
        std::int32_t energy;
        bool infinite;
        bool add;
        std::int32_t amount;
        bool result; // of a removal
        std::int32_t after;
        std::size_t signals;
    };
    // The cap is 5 and the clock never moves, so the expected energy comes from the call alone: 3
    // + 5 = 8 shows that an addition is not cut at the cap. A removal of 3 from 2 succeeds only
    // during infinite energy, and then it still signals although the 2 stay.
    const Case cases[] = {
        {"+5 goes above the cap", 3, false, true, 5, true, 8, 1},
        {"+0 changes nothing but signals", 3, false, true, 0, true, 3, 1},
        {"-3 at 2 is refused", 2, false, false, 3, false, 2, 0},
        {"-3 at 2 during infinite energy spends nothing", 2, true, false, 3, true, 2, 1},
        {"-2 at 3 spends", 3, false, false, 2, true, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DecoratorRig rig(c.energy);
        if (c.infinite) {
            rig.energy->AddInfiniteEnergy(60);
        }
        auto item = Stack<std::int32_t>("energy", c.amount);
        if (c.add) {
            rig.inventory->Add(item, "quest");
        } else {
            EXPECT_EQ(rig.inventory->TryRemove(item, "level"), c.result);
        }
        EXPECT_EQ(rig.Energy(), c.after);
        auto& signals = c.add ? rig.added : rig.removed;
        ASSERT_EQ(signals.size(), c.signals);
        if (c.signals) {
            // This compares references, so the signal has to carry the very item passed in, not a
            // copy with the same id and amount.
            EXPECT_EQ(signals[0].item, item);
            EXPECT_EQ(signals[0].source, c.add ? "quest" : "level");
        }
        EXPECT_EQ(rig.inner->Count(), 20) << "the wrapped collection is untouched";
        EXPECT_EQ(rig.inner->GetItem("energy"), nullptr);
    }
}

TEST(EnergyInventoryDecoratorTest, NegativeEnergyAmountsFailWithTheSystemsErrorAndNoSignal) {
    DecoratorRig rig(3);
    // Both directions must reject the amount before they change energy or signal, which the checks
    // after the loop confirm for the two calls together.
    for (bool add : {true, false}) {
        SCOPED_TRACE(add ? "add" : "remove");
        try {
            if (add) {
                rig.inventory->Add(Stack<std::int32_t>("energy", -1), "x");
            } else {
                rig.inventory->TryRemove(Stack<std::int32_t>("energy", -1), "x");
            }
            FAIL() << "no error";
        } catch (const sys::ArgumentException& e) {
            EXPECT_STREQ(e.what(), "Energy amount must be positive");
        }
    }
    EXPECT_EQ(rig.Energy(), 3);
    EXPECT_TRUE(rig.added.empty());
    EXPECT_TRUE(rig.removed.empty());
}

TEST(EnergyInventoryDecoratorTest, ARemovalOfSeveralItemsStaysAllOrNothing) {
    DecoratorRig rig(2);
    // Only the energy is short, 3 wanted against 2 held, while the 10 currency could be paid. The
    // currency must therefore still be 20 after the refusal, even though energy and currency live
    // in different places.
    std::vector<sys::Ref<IInventoryItem>> price{Stack<std::int32_t>("energy", 3),
                                                Stack<std::int32_t>("hard-currency", 10)};
    EXPECT_FALSE(rig.inventory->CanAfford(price));
    EXPECT_FALSE(rig.inventory->TryRemove(price, "level"));
    EXPECT_EQ(rig.Energy(), 2);
    EXPECT_EQ(rig.inner->GetStackableItemAmount<std::int32_t>("hard-currency")->Value(), 20);
    EXPECT_TRUE(rig.removed.empty());

    // With the energy price lowered to 2 both parts can be paid: energy goes to 0, currency from
    // 20 to 10, and each item gets its own removal signal.
    price[0] = Stack<std::int32_t>("energy", 2);
    EXPECT_TRUE(rig.inventory->TryRemove(price, "level"));
    EXPECT_EQ(rig.Energy(), 0);
    EXPECT_EQ(rig.inner->GetStackableItemAmount<std::int32_t>("hard-currency")->Value(), 10);
    EXPECT_EQ(rig.removed.size(), 2u);
}

TEST(EnergyInventoryDecoratorTest, InfiniteEnergyItemsGrantTheirSecondsUnlessTheyAreWholeNumberStacks) {
    struct Case {
        const char* name;
        sys::Ref<IInventoryItem> item;
        bool grants;
    };
    // The first three items share the id that grants 600 seconds and differ only in kind. The
    // int32 stack has that id too, but it lands in the wrapped collection with its amount of 2 and
    // starts nothing.
    const Case cases[] = {
        {"a fractional stack", Stack<float>(Prefix + "600", 1.0f), true},
        {"a unique item", sys::MakeRef<SimpleInventoryItem>(Prefix + "600"), true},
        {"a big-number stack", Stack<BigNumber>(Prefix + "600", BigNumber(1)), true},
        {"a whole-number stack is stored", Stack<std::int32_t>(Prefix + "600", 2), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DecoratorRig rig(3);
        rig.inventory->Add(c.item, "reward");
        EXPECT_EQ(rig.energy->HasInfiniteEnergy()->Value(), c.grants);
        if (c.grants) {
            EXPECT_EQ(rig.energy->GetTimeUntilInfiniteEnergyEnds(), TimeSpan::FromSeconds(600));
            EXPECT_FALSE(rig.inner->Contains(Prefix + "600")) << "not stored";
            EXPECT_TRUE(rig.added.empty()) << "not signalled";
            // A second grant extends the first, 600 + 600 = 1200 seconds, which holds exactly
            // because the clock stands still between the two calls.
            rig.inventory->Add(c.item, "reward");
            EXPECT_EQ(rig.energy->GetTimeUntilInfiniteEnergyEnds(), TimeSpan::FromSeconds(1200));
        } else {
            EXPECT_EQ(rig.inner->GetStackableItemAmount<std::int32_t>(Prefix + "600")->Value(), 2);
            EXPECT_EQ(rig.added.size(), 1u);
        }
    }
}

TEST(EnergyInventoryDecoratorTest, ABadInfiniteEnergyNumberFailsAndGrantsNothing) {
    struct Case {
        const char* name;
        std::string rest;
        // Selects the expected error: overflow for a well-formed number that does not fit, a
        // format error for text that is no whole number. 2147483648 is one more than the largest
        // int32.
        bool range;
    };
    const Case cases[] = {
        {"no number", "", false},
        {"letters", "ten", false},
        {"a fraction", "1.5", false},
        {"past the 32-bit range", "2147483648", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DecoratorRig rig(3);
        auto item = sys::MakeRef<SimpleInventoryItem>(Prefix + c.rest);
        if (c.range) {
            EXPECT_THROW(rig.inventory->Add(item, "reward"), sys::OverflowException);
        } else {
            EXPECT_THROW(rig.inventory->Add(item, "reward"), sys::FormatException);
        }
        // The failure must leave no half-done work: no grant, and no fallback that stores the item
        // in the collection.
        EXPECT_FALSE(rig.energy->HasInfiniteEnergy()->Value());
        EXPECT_FALSE(rig.inner->Contains(item));
    }
}

TEST(EnergyInventoryDecoratorTest, AnEmptyPrefixIsRefused) {
    // The plain rig is used because DecoratorRig's constructor passes the normal prefix. The
    // refusal comes from the decorator's constructor, so no item has to be added to see it.
    energytest::Rig rig;
    rig.Start(3, T0);
    auto inner = sys::MakeRef<InventoryItemCollection>();
    EXPECT_THROW(EnergyInventoryDecorator(inner, rig.energy, "energy", ""), sys::ArgumentException);
}

TEST(EnergyInventoryDecoratorTest, TheEnergyAmountFollowsTheRefillLoop) {
    DecoratorRig rig(3);
    // The property is fetched once and read again after the clock moves, so it has to follow the
    // energy system rather than hold the amount of this moment.
    auto amount = rig.inventory->GetStackableItemAmount<std::int32_t>("energy");
    EXPECT_EQ(amount->Value(), 3);
    // Ten minutes are one full 600-second period, so exactly one point arrives and 3 becomes 4.
    rig.Later(TimeSpan::FromMinutes(10));
    EXPECT_EQ(amount->Value(), 4);
    EXPECT_TRUE(rig.inventory->CanAfford<std::int32_t>("energy", 4));
    EXPECT_FALSE(rig.inventory->CanAfford<std::int32_t>("energy", 5));
    EXPECT_EQ(rig.inventory->GetStackableItemAmount<float>("energy")->Value(), 0.0f)
        << "another amount type goes to the wrapped collection";
    EXPECT_TRUE(rig.added.empty()) << "refills are not inventory additions";
}

TEST(EnergyInventoryDecoratorTest, ClearEmptiesTheCollectionAndResetsEnergyToRefill) {
    DecoratorRig rig(2);
    rig.inventory->Clear();
    // Energy reads 0 here only because no frame has run since Clear. The next frame refills it to
    // the cap of 5, so a frame before this check would break it.
    EXPECT_EQ(rig.Energy(), 0);
    EXPECT_EQ(rig.inner->GetStackableItemAmount<std::int32_t>("hard-currency")->Value(), 0);
    rig.Frames(1);
    EXPECT_EQ(rig.Energy(), 5);
}

} // namespace
