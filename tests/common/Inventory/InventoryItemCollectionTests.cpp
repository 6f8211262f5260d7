/*
 * Pins down the inventory collection: stacks of int, float and BigNumber amounts plus unique
 * items, each kind stored apart, so one id may exist in several kinds. Changes go through Add,
 * TryRemove and Clear, which send signals that SignalLog turns into text lines; the properties for
 * amounts and for containment follow those changes. Typed tests repeat the basic behaviour for the
 * three amount types, and the others fix ordering, affordability, refusals and error messages. The
 * last test covers the helper that totals a plain list of items.
 */
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollectionExtensions.h"
#include "InventoryTestSupport.h"
#include "system/Exceptions.h"

#include <gtest/gtest.h>

using namespace Kavo::Inventory;
using namespace inventorytests;

namespace {

using Lines = std::vector<std::string>;

// Add and remove of one stack of each amount type, with faucets and sinks.
template <class T> struct StackCase {
    // Lets the typed tests write their amounts once as floats. The int branch casts explicitly and
    // would drop a fraction, so those tests use whole numbers.
    static T N(float v) {
        if constexpr (std::is_same_v<T, std::int32_t>) {
            return static_cast<std::int32_t>(v);
        } else {
            return T(v);
        }
    }
};

// Empty, but a typed suite needs a fixture template to be instantiated with each amount type.
template <class T> class StackTest : public ::testing::Test {};
using AmountTypes = ::testing::Types<std::int32_t, float, BigNumber>;
TYPED_TEST_SUITE(StackTest, AmountTypes);

TYPED_TEST(StackTest, AddsAndRemovesWithFaucetsAndSinks) {
    using T = TypeParam;
    auto n = [](float v) { return StackCase<T>::N(v); };
    InventoryItemCollection collection;
    SignalLog log(collection);
    collection.Add<T>("x", n(10), "quest");
    collection.Add<T>("x", n(5), "shop");
    // The second add goes into the existing stack, 10 + 5 = 15, rather than making another one.
    ASSERT_EQ(collection.GetStackableItems<T>().size(), 1u);
    EXPECT_EQ(collection.GetStackableItem<T>("x")->Amount(), n(15));
    EXPECT_FALSE(collection.TryRemove<T>("x", n(16), "upgrade"));
    EXPECT_EQ(collection.GetStackableItem<T>("x")->Amount(), n(15));
    EXPECT_TRUE(collection.TryRemove<T>("x", n(15), "upgrade"));
    // A line holds the sign, id, amount and cause. The refused removal of 16 left no line, so a
    // failed attempt sends no signal.
    EXPECT_EQ(log.lines, (Lines{"+x 10 quest", "+x 5 shop", "-x 15 upgrade"}));
    // Emptied, the stack stays at 0.
    EXPECT_TRUE(collection.Contains("x"));
    EXPECT_EQ(collection.GetItem<IStackableInventoryItem<T>>("x")->Amount(), n(0));
    EXPECT_TRUE(collection.CanAfford<T>("x", n(0)));
    // An id without a stack is not affordable even at a price of 0, while the emptied stack of x
    // is.
    EXPECT_FALSE(collection.CanAfford<T>("never", n(0)));
    EXPECT_FALSE(collection.TryRemove<T>("never", n(0), "upgrade"));
}

TYPED_TEST(StackTest, TheAmountPropertyFollowsItsIdOnly) {
    using T = TypeParam;
    auto n = [](float v) { return StackCase<T>::N(v); };
    InventoryItemCollection collection({Stack<T>("x", n(15))});
    auto amount = collection.GetStackableItemAmount<T>("x");
    std::vector<T> seen;
    // Subscribing passes on the current value at once, which is where the leading 15 in the
    // expected list comes from.
    auto sub = amount->Subscribe([&](const T& v) { seen.push_back(v); });
    collection.Add<T>("x", n(5), "a");
    collection.Add<T>("y", n(5), "a");
    collection.Add(Unique("x"), "a"); // same id, other kind: amount unchanged, nothing passed on
    collection.TryRemove(Unique("x"), "b");
    collection.TryRemove<T>("x", n(20), "b");
    // 15 on subscribing, 20 after adding 5, and 0 after removing 20. The stack y and the unique x
    // leave no entry, although x shares the id.
    EXPECT_EQ(seen, (std::vector<T>{n(15), n(20), n(0)}));
    EXPECT_EQ(collection.GetStackableItemAmount<T>("x"), amount); // one property per id
    sub->Dispose();
}

TEST(InventoryItemCollectionTest, AnAmountPropertyForAnIdNotHeldMakesASilentStackOfZero) {
    InventoryItemCollection collection;
    SignalLog log(collection);
    auto contains = collection.ContainsAsReactiveProperty("gems");
    // Asking for the amount stores an empty stack as a side effect, so Contains turns true without
    // a signal. The containment property, asked for earlier, keeps its old value.
    auto amount = collection.GetStackableItemAmount<std::int32_t>("gems");
    EXPECT_EQ(amount->Value(), 0);
    EXPECT_TRUE(collection.Contains("gems"));
    EXPECT_EQ(collection.GetStackableItem<std::int32_t>("gems")->Amount(), 0);
    EXPECT_FALSE(contains->Value()); // not refreshed until the next add or remove
    EXPECT_TRUE(log.lines.empty());
    // Adding 0 changes no amount but still counts as an add, and that refreshes the containment
    // property.
    collection.Add<std::int32_t>("gems", 0, "f");
    EXPECT_TRUE(contains->Value());
}

TEST(InventoryItemCollectionTest, AnAmountPropertyKeepsTheTypeFirstAskedFor) {
    InventoryItemCollection collection;
    EXPECT_NE(collection.GetStackableItemAmount<std::int32_t>("x"), nullptr);
    // The property for x already exists with int amounts, so asking for another type gives null
    // rather than a second property.
    EXPECT_EQ(collection.GetStackableItemAmount<BigNumber>("x"), nullptr);
    try {
        // For an amount type the collection does not store there is no stack to create, so this
        // throws instead of returning null.
        collection.GetStackableItemAmount<double>("y");
        ADD_FAILURE();
    } catch (const sys::Exception& e) {
        EXPECT_EQ(e.Message(), "Could not find stackable item with id: y");
    }
}

TEST(InventoryItemCollectionTest, AnAmountPropertyAskedForDuringASignalStartsAtTheNewAmount) {
    InventoryItemCollection collection;
    std::int32_t startedAt = -1;
    auto sub = collection.ObserveAdd()->Subscribe([&](const InventoryItemChange&) {
        // The new amount must be stored before the signal goes out, so that a property created
        // inside the listener starts at 7. The initial -1 would show that the listener did not
        // run.
        startedAt = collection.GetStackableItemAmount<std::int32_t>("x")->Value();
    });
    collection.Add<std::int32_t>("x", 7, "f");
    EXPECT_EQ(startedAt, 7);
    sub->Dispose();
}

TEST(InventoryItemCollectionTest, UniqueItems) {
    InventoryItemCollection collection;
    SignalLog log(collection);
    auto contains = collection.ContainsAsReactiveProperty("hero");
    collection.Add(Unique("hero"), "skill");
    // Unique items do not pile up like stacks: a second one with the same id throws, and the log
    // below shows no signal for it.
    EXPECT_THROW(collection.Add(Unique("hero"), "skill"), sys::ArgumentException);
    EXPECT_TRUE(contains->Value());
    bool heldDuringSignal = false;
    auto sub = collection.ObserveRemove()->Subscribe(
        [&](const InventoryItemChange& c) { heldDuringSignal = collection.Contains(c.item->Id()); });
    EXPECT_TRUE(collection.TryRemove(Unique("hero"), "level"));
    EXPECT_TRUE(heldDuringSignal);
    EXPECT_FALSE(collection.Contains("hero"));
    EXPECT_FALSE(contains->Value());
    EXPECT_FALSE(collection.TryRemove(Unique("hero"), "level"));
    // A unique item has no amount, so a dash stands in its place.
    EXPECT_EQ(log.lines, (Lines{"+hero - skill", "-hero - level"}));
    sub->Dispose();
}

TEST(InventoryItemCollectionTest, RemovalLooksOnlyInTheItemsOwnKind) {
    InventoryItemCollection collection({Big("soft", BigNumber(100))});
    // The 100 soft are held as a BigNumber, and an int price does not draw on them.
    EXPECT_FALSE(collection.TryRemove<std::int32_t>("soft", 1, "s"));
    EXPECT_FALSE(collection.CanAfford<std::int32_t>("soft", 1));
    EXPECT_TRUE(collection.CanAfford(Big("soft", BigNumber(100))));
}

TEST(InventoryItemCollectionTest, GetItemLooksInKindOrderAndCastsChecked) {
    InventoryItemCollection collection({Unique("a"), Big("a", BigNumber(1)), Int("a", 2), Float("a", 3)});
    EXPECT_NE(collection.GetItem<IStackableInventoryItem<float>>("a"), nullptr);
    EXPECT_EQ(collection.GetItem<IStackableInventoryItem<float>>("none"), nullptr);
    // The float stack is found first for the id a, so asking for the int one fails the cast even
    // though an int stack with that id exists.
    EXPECT_THROW(collection.GetItem<IStackableInventoryItem<std::int32_t>>("a"), sys::InvalidCastException);
}

TEST(InventoryItemCollectionTest, EnumeratesByKindThenFirstStored) {
    InventoryItemCollection collection({Unique("u"), Int("i2", 1), Big("b", BigNumber(1)), Int("i1", 1)});
    collection.Add(Float("f", 1), "");
    std::vector<std::string> ids;
    for (const auto& item : collection.Items()) {
        ids.push_back(item->Id());
    }
    // Kinds come in the order float, int, BigNumber, unique, whatever the order of adding: f was
    // added last and is listed first. Within a kind the order of storing holds, so i2 precedes i1.
    EXPECT_EQ(ids, (Lines{"f", "i2", "i1", "b", "u"}));
}

TEST(InventoryItemCollectionTest, ConstructingFromTwoItemsOfOneKindAndIdFails) {
    // Unlike Add, the constructor does not merge two stacks of one id; it throws.
    EXPECT_THROW(InventoryItemCollection({Int("x", 1), Int("x", 2)}), sys::ArgumentException);
    EXPECT_THROW(InventoryItemCollection({Unique("x"), Unique("x")}), sys::ArgumentException);
    EXPECT_NO_THROW(InventoryItemCollection({Int("x", 1), Unique("x")}));
}

TEST(InventoryItemCollectionTest, CountsFractionsWholesAndUniquesButNotBigNumbers) {
    InventoryItemCollection collection(
        {Float("a", 0.5f), Float("b", 0.4f), Int("c", 2), Unique("d"), Big("e", BigNumber(5, 10))});
    // 0.5 + 0.4 + 2 + 1 = 3.9 is reported as 3, so the fraction is cut off and not rounded. The
    // BigNumber stack is left out entirely.
    EXPECT_EQ(collection.Count(), 3);
    EXPECT_FALSE(collection.IsReadOnly());
}

TEST(InventoryItemCollectionTest, AffordabilityOfItemsAndSets) {
    // BigNumber(2, 1) equals 2000, as the cases show: 2000 is affordable and 2001 is not.
    InventoryItemCollection collection(
        {Int("gems", 10), Float("dust", 1.5f), Big("soft", BigNumber(2, 1)), Unique("h")});
    struct Case {
        const char* name;
        std::vector<sys::Ref<IInventoryItem>> items;
        bool affordable;
    } cases[] = {
        {"empty", {}, true},
        {"each alone",
         {Int("gems", 10), Float("dust", 1.5f), Big("soft", BigNumber(2000)), Unique("h")},
         true},
        {"one short", {Int("gems", 11)}, false},
        {"fraction short", {Float("dust", 1.6f)}, false},
        {"big number short", {Big("soft", BigNumber(2001))}, false},
        {"unique not held", {Unique("other")}, false},
        // Summed per id and kind: two prices of one currency come from one balance.
        {"two prices within", {Int("gems", 4), Int("gems", 6)}, true},
        {"two prices beyond", {Int("gems", 6), Int("gems", 6)}, false},
        {"fractions beyond", {Float("dust", 1.0f), Float("dust", 1.0f)}, false},
        {"big numbers beyond", {Big("soft", BigNumber(1500)), Big("soft", BigNumber(1500))}, false},
        {"one unique twice", {Unique("h"), Unique("h")}, false},
        {"a negative amount", {Int("gems", -1)}, false},
        {"past the int range", {Int("gems", 2147483647), Int("gems", 1)}, false},
    };
    // CanAfford changes nothing, so one collection serves all the cases. In the last one the sum
    // is 2147483648; wrapped to a negative int it would look affordable, so the answer has to be
    // false.
    for (const auto& c : cases) {
        EXPECT_EQ(collection.CanAfford(c.items), c.affordable) << c.name;
    }
}

TEST(InventoryItemCollectionTest, RemovingASetIsAllOrNothing) {
    struct Case {
        const char* name;
        std::vector<sys::Ref<IInventoryItem>> items;
        bool removed;
        // Signals come one per item in the order of the set, not one per id: prices of 6 and 4
        // gems give two lines although they were checked as 10. A refused set gives none.
        Lines signals;
    } cases[] = {
        {"empty", {}, true, {}},
        {"affordable", {Int("gems", 4), Unique("h")}, true, {"-gems 4 s", "-h - s"}},
        {"an unaffordable item after an affordable one", {Int("gems", 4), Int("coins", 1)}, false, {}},
        {"summed beyond the balance", {Int("gems", 6), Int("gems", 6)}, false, {}},
        {"summed within the balance", {Int("gems", 6), Int("gems", 4)}, true, {"-gems 6 s", "-gems 4 s"}},
        {"a negative amount", {Int("gems", 12), Int("gems", -2)}, false, {}},
    };
    for (const auto& c : cases) {
        // Built anew for each case, so that every case starts from 10 gems and h.
        InventoryItemCollection collection({Int("gems", 10), Unique("h")});
        SignalLog log(collection);
        EXPECT_EQ(collection.TryRemove(c.items, "s"), c.removed) << c.name;
        EXPECT_EQ(log.lines, c.signals) << c.name;
        // 12 and -2 add up to exactly the 10 gems owned, yet the set is refused: each amount has
        // to be valid by itself, not just the sum.
        if (!c.removed) {
            EXPECT_EQ(collection.GetStackableItem<std::int32_t>("gems")->Amount(), 10) << c.name;
        }
    }
}

TEST(InventoryItemCollectionTest, NegativeAmountsAreRefused) {
    InventoryItemCollection collection({Int("gems", 10), Float("dust", 1), Big("soft", BigNumber(5))});
    SignalLog log(collection);
    EXPECT_THROW(collection.Add<std::int32_t>("gems", -5, "f"), sys::ArgumentException);
    EXPECT_THROW(collection.Add<float>("dust", -0.5f, "f"), sys::ArgumentException);
    // NaN compares false with everything, so a plain test for less than zero would let it through.
    EXPECT_THROW(collection.Add<float>("dust", NAN, "f"), sys::ArgumentException);
    EXPECT_THROW(collection.Add<BigNumber>("soft", BigNumber(-1), "f"), sys::ArgumentException);
    // Add throws on a bad amount, but TryRemove reports it with false, as it does for a price that
    // is too high.
    EXPECT_FALSE(collection.TryRemove<std::int32_t>("gems", -5, "s"));
    EXPECT_FALSE(collection.TryRemove<float>("dust", -1.0f, "s"));
    EXPECT_FALSE(collection.TryRemove<BigNumber>("soft", BigNumber(-1), "s"));
    EXPECT_EQ(collection.GetStackableItem<std::int32_t>("gems")->Amount(), 10);
    EXPECT_FLOAT_EQ(collection.GetStackableItem<float>("dust")->Amount(), 1.0f);
    EXPECT_EQ(collection.GetStackableItem<BigNumber>("soft")->Amount(), BigNumber(5));
    EXPECT_TRUE(log.lines.empty());
    try {
        // The same call once more, this time to read the message, which names the amount and the
        // id.
        collection.Add<std::int32_t>("gems", -5, "f");
    } catch (const sys::ArgumentException& e) {
        EXPECT_EQ(e.Message(), "Cannot add -5 of gems: an amount must be a number of zero or more");
    }
    // Zero is an amount like any other.
    collection.Add<std::int32_t>("gems", 0, "f");
    EXPECT_EQ(log.lines, (Lines{"+gems 0 f"}));
}

TEST(InventoryItemCollectionTest, ClearEmptiesStacksAndRemovesUniquesWithSignals) {
    InventoryItemCollection collection({Int("gems", 7), Unique("hero")});
    SignalLog log(collection);
    auto contains = collection.ContainsAsReactiveProperty("hero");
    collection.Clear();
    // The stack gives up its whole amount in one removal and stays in the collection at 0, while
    // the unique item disappears. Both go out as ordinary removals, so listeners need no special
    // case for clearing.
    EXPECT_EQ(log.lines, (Lines{"-gems 7 ", "-hero - "}));
    EXPECT_EQ(collection.GetStackableItem<std::int32_t>("gems")->Amount(), 0);
    EXPECT_FALSE(collection.Contains("hero"));
    EXPECT_FALSE(contains->Value());
}

TEST(InventoryItemCollectionTest, OtherAmountTypesAreRefusedWithTheirMessages) {
    InventoryItemCollection collection;
    // Runs a call and returns the message of its ArgumentException. Both returns must deduce one
    // type, so Message() has to yield a std::string. The fallback text makes a call that did not
    // throw fail the comparison.
    auto message = [](auto&& call) {
        try {
            call();
        } catch (const sys::ArgumentException& e) {
            return e.Message();
        }
        return std::string("no ArgumentException");
    };
    EXPECT_EQ(message([&] { collection.Add<double>("x", 1.0, "f"); }),
              "Type Double cannot be used to create a stackable item");
    EXPECT_EQ(message([&] { collection.TryRemove<std::int64_t>("x", 1, "s"); }),
              "Type Int64 cannot be used to create a stackable item");
    // Reading and affordability checks use a different wording from Add and TryRemove, so the two
    // messages must be kept apart.
    EXPECT_EQ(message([&] { collection.GetStackableItem<double>("x"); }), "Type Double is not supported");
    EXPECT_EQ(message([&] { collection.GetStackableItems<double>(); }), "Type Double is not supported");
    EXPECT_EQ(message([&] { collection.CanAfford<double>("x", 1.0); }), "Type Double is not supported");
    // The refused Add must not leave a half-made stack behind.
    EXPECT_TRUE(collection.Items().empty());
}

TEST(InventoryItemCollectionTest, ListenersMayCallBackIn) {
    InventoryItemCollection collection({Int("gems", 0)});
    auto sub = collection.ObserveAdd()->Subscribe([&](const InventoryItemChange& c) {
        // The nested Add signals again and comes back into this listener with the id bonus.
        // Without the check on the id it would go on calling itself without end.
        if (c.item->Id() == "gems") {
            collection.Add<std::int32_t>("bonus", 1, "echo");
        }
    });
    collection.Add<std::int32_t>("gems", 5, "f");
    EXPECT_EQ(collection.GetStackableItem<std::int32_t>("bonus")->Amount(), 1);
    sub->Dispose();
}

TEST(InventoryItemCollectionExtensionsTest, TotalsOneIdOfOneKind) {
    std::vector<sys::Ref<IInventoryItem>> items = {
        Big("soft-currency", BigNumber(100)), Int("soft-currency", 5), Big("soft-currency", BigNumber(250)),
        Big("other", BigNumber(9))};
    // Both id and kind have to match: 100 + 250 = 350, leaving out the int stack with the same id
    // and the 9 of other. A kind with no match totals 0, as does an empty list.
    EXPECT_EQ(InventoryItemCollectionExtensions::GetTotalAmount<BigNumber>(items, "soft-currency"),
              BigNumber(350));
    EXPECT_EQ(InventoryItemCollectionExtensions::GetTotalAmount<std::int32_t>(items, "soft-currency"), 5);
    EXPECT_EQ(InventoryItemCollectionExtensions::GetTotalAmount<float>(items, "soft-currency"), 0.0f);
    EXPECT_EQ(InventoryItemCollectionExtensions::GetTotalAmount<std::int32_t>({}, "x"), 0);
    try {
        // The helper reports an unsupported type with an InvalidOperationException, whereas the
        // collection uses ArgumentException.
        InventoryItemCollectionExtensions::GetTotalAmount<double>(items, "x");
        ADD_FAILURE();
    } catch (const sys::InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), "Unsupported type Double");
    }
    // 2147483647 + 1 does not fit an int. The total throws here, while CanAfford answers the same
    // sum with false.
    EXPECT_THROW(InventoryItemCollectionExtensions::GetTotalAmount<std::int32_t>(
                     {Int("x", 2147483647), Int("x", 1)}, "x"),
                 sys::OverflowException);
}

} // namespace
