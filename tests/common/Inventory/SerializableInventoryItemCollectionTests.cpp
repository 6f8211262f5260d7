/*
 * Parses four delimited strings (plain ids, then int, float and big-number amounts) into one
 * bundle, and uses that bundle to add to, check and take from an inventory collection. The items
 * come out in the order of the four strings, whatever their kind. Bad input ends the whole parse
 * with an exception.
 */
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/SerializableInventoryItemCollection.h"
#include "InventoryTestSupport.h"
#include "system/Exceptions.h"

#include <gtest/gtest.h>

using namespace Kavo::Inventory;
using namespace inventorytests;

namespace {

// Reads the ids in bundle order and keeps duplicates, so an id present as both int and big number
// appears twice.
std::vector<std::string> Ids(const SerializableInventoryItemCollection& c) {
    std::vector<std::string> ids;
    for (const auto& item : c.Items()) {
        ids.push_back(item->Id());
    }
    return ids;
}

using Lines = std::vector<std::string>;

TEST(SerializableInventoryItemCollectionTest, Parse) {
    struct Case {
        const char *simple, *ints, *floats, *bigs;
        // An empty string gives no items, but a trailing separator in the plain list gives one
        // item with an empty id.
        Lines ids;
    } cases[] = {
        {"", "", "", "", {}},
        {"a|b", "", "", "", {"a", "b"}},
        {"a|b|", "", "", "", {"a", "b", ""}},
        {"", "gems:5|coins:10", "", "", {"gems", "coins"}},
        {"h", "c:2", "f:0.5", "", {"h", "c", "f"}},
        {"", "x:1", "", "x:2", {"x", "x"}},
    };
    for (const auto& c : cases) {
        auto parsed =
            SerializableInventoryItemCollection::Parse(c.simple, c.ints, c.floats, c.bigs, ':', '|');
        EXPECT_EQ(Ids(parsed), c.ids) << c.simple << "/" << c.ints;
    }
    auto parsed = SerializableInventoryItemCollection::Parse("h", "c:2", "f:0.5", "s:1.5E+3", ':', '|');
    ASSERT_EQ(parsed.IntItems().size(), 1u);
    EXPECT_EQ(parsed.IntItems()[0].Amount(), 2);
    EXPECT_FLOAT_EQ(parsed.FloatItems()[0].Amount(), 0.5f);
    // 1.5E+3 equals 1.5 with exponent 1, so one exponent step here is a factor of 1000.
    EXPECT_EQ(parsed.BigNumberItems()[0].Amount(), BigNumber(1.5f, 1));
}

TEST(SerializableInventoryItemCollectionTest, AFailingPartEndsTheParse) {
    // The message ends with the part that failed: "gems:5|" splits into "gems:5" and an empty
    // part, so nothing follows the colon.
    struct Case {
        const char *ints, *floats, *bigs;
        const char* message;
    } cases[] = {
        {"gems:5|", "", "", "Invalid data format: "},
        {"gems", "", "", "Invalid data format: gems"},
        {"", "dust:1:2", "", "Invalid data format: dust:1:2"},
        {"", "", "a:1|b", "Invalid data format: b"},
    };
    for (const auto& c : cases) {
        try {
            SerializableInventoryItemCollection::Parse("", c.ints, c.floats, c.bigs, ':', '|');
            ADD_FAILURE() << c.message;
        } catch (const sys::ArgumentException& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    // The pair is well formed but its amount is no number, which raises a different exception type
    // from a malformed pair.
    EXPECT_THROW(SerializableInventoryItemCollection::Parse("", "gems:x", "", "", ':', '|'),
                 sys::FormatException);
}

TEST(SerializableInventoryItemCollectionTest, AddedAsABundleInBundleOrder) {
    auto bundle = SerializableInventoryItemCollection::Parse("h", "c:2", "f:0.5", "s:3", ':', '|');
    InventoryItemCollection collection;
    SignalLog log(collection);
    collection.Add(bundle.Items(), "reward");
    EXPECT_EQ(log.lines, (Lines{"+h - reward", "+c 2 reward", "+f 0.5 reward", "+s 3 reward"}));
    EXPECT_TRUE(collection.CanAfford(bundle.Items()));
    EXPECT_TRUE(collection.TryRemove(bundle.Items(), "cost"));
    // The first removal took the full amounts, so the same cost can no longer be met.
    EXPECT_FALSE(collection.TryRemove(bundle.Items(), "cost"));
}

TEST(SerializableInventoryItemCollectionTest, ACopyHasItsOwnItems) {
    auto bundle = SerializableInventoryItemCollection::Parse("", "c:2", "", "", ':', '|');
    const auto& first = bundle.Items();
    SerializableInventoryItemCollection copy = bundle;
    // Copying must leave the source's item list in place, so its address is unchanged.
    EXPECT_EQ(&bundle.Items(), &first); // built once
    ASSERT_EQ(copy.Items().size(), 1u);
    EXPECT_NE(copy.Items()[0], first[0]);
}

} // namespace
