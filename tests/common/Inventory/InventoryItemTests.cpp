/*
 * Checks how text such as "gems:25" becomes a stack item, and how items behave once a collection
 * holds them. The parse tests run the static Parse of the int, float and big-number kinds with ':'
 * as separator and compare the id, the amount or the exception. Parsing of fractions depends on
 * the current culture, so the tests concerned hold a CultureScope in a local for as long as they
 * parse. The remaining tests share item references with an InventoryItemCollection and look for
 * changes leaking from one side to the other.
 */
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "Inventory/Runtime/Items/SerializableSimpleInventoryItem.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/SerializableBigNumberStackableInventoryItem.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/SerializableFloatStackableInventoryItem.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/SerializableIntStackableInventoryItem.h"
#include "InventoryTestSupport.h"
#include "system/Exceptions.h"

#include <gtest/gtest.h>

using namespace Kavo::Inventory;
using namespace inventorytests;

namespace {

// An empty id is accepted, so ":5" gives id "" with amount 5, and the id is taken verbatim: " gems
// : 7 " keeps both spaces in " gems ".
TEST(SerializableStackParseTest, WholeNumbers) {
    struct Case {
        const char* text;
        const char* id;
        std::int32_t amount;
    } cases[] = {
        {"gems:25", "gems", 25},     {":5", "", 5},
        {" gems : 7 ", " gems ", 7}, // spaces around the id stay; around the amount they go
        {"gems:-3", "gems", -3},     {"gems:+4", "gems", 4},
    };
    for (const auto& c : cases) {
        auto item = SerializableIntStackableInventoryItem::Parse(c.text, ':');
        EXPECT_EQ(item.Id(), c.id) << c.text;
        EXPECT_EQ(item.Amount(), c.amount) << c.text;
        EXPECT_EQ(item.TypeId(), item.Id());
    }
}

TEST(SerializableStackParseTest, WrongPartCountsNameTheWholeInput) {
    // Exactly two parts are required. "gems" and "" give one part, "a:b:3" and "::" give three;
    // empty parts count too, so "::" fails here and not as a bad number.
    for (const char* text : {"gems", "a:b:3", "", "::"}) {
        for (int kind = 0; kind < 3; ++kind) {
            try {
                if (kind == 0) {
                    SerializableIntStackableInventoryItem::Parse(text, ':');
                } else if (kind == 1) {
                    SerializableFloatStackableInventoryItem::Parse(text, ':');
                } else {
                    SerializableBigNumberStackableInventoryItem::Parse(text, ':');
                }
                // Reached only when Parse returns. An exception of an unrelated type passes the
                // catch below and makes the test fail as well.
                ADD_FAILURE() << text << " parsed";
            } catch (const sys::ArgumentException& e) {
                EXPECT_EQ(e.Message(), std::string("Invalid data format: ") + text);
            }
        }
    }
}

// These inputs do split into two parts, so the failure comes from reading the amount. Unlike an
// empty id, an empty amount as in "gems:" is refused.
TEST(SerializableStackParseTest, UnparsableAmountsRaiseTheNumberParsersError) {
    EXPECT_THROW(SerializableIntStackableInventoryItem::Parse("gems:1.5", ':'), sys::FormatException);
    EXPECT_THROW(SerializableIntStackableInventoryItem::Parse("gems:", ':'), sys::FormatException);
    EXPECT_THROW(SerializableFloatStackableInventoryItem::Parse("dust:abc", ':'), sys::FormatException);
    EXPECT_THROW(SerializableBigNumberStackableInventoryItem::Parse("soft:1k", ':'), sys::FormatException);
}

TEST(SerializableStackParseTest, BigNumbersAreCultureIndependent) {
    // German swaps the roles of point and comma, so a parser that followed the current culture
    // would misread the "1.5E+3" below.
    CultureScope german("de-DE");
    auto plain = SerializableBigNumberStackableInventoryItem::Parse("gems:25", ':');
    EXPECT_EQ(plain.Amount(), BigNumber(25));
    auto large = SerializableBigNumberStackableInventoryItem::Parse("soft:1.5E+3", ':');
    // 1.5E+3 is 1500, which is 1.5 times 1000 to the power 1: the second constructor argument
    // counts thousands, not tens.
    EXPECT_EQ(large.Amount(), BigNumber(1.5f, 1));
}

TEST(SerializableStackParseTest, FractionsFollowTheCurrentCulture) {
    struct Case {
        const char* culture;
        const char* text;
        float amount;
    } cases[] = {
        {"", "dust:1.5", 1.5f},
        {"en-US", "dust:1,000.5", 1000.5f},
        {"de-DE", "dust:1,5", 1.5f},
        {"de-DE", "dust: 2,25 ", 2.25f},
    };
    for (const auto& c : cases) {
        // Declared inside the loop so that one case's culture does not outlast its pass.
        CultureScope scope(c.culture);
        EXPECT_FLOAT_EQ(SerializableFloatStackableInventoryItem::Parse(c.text, ':').Amount(), c.amount)
            << c.culture << " " << c.text;
    }
    // The point is skipped, so "1.5" reads as 15 without an error.
    CultureScope german("de-DE");
    // In a decimal-comma culture the point is a group separator, never a decimal one.
    EXPECT_FLOAT_EQ(SerializableFloatStackableInventoryItem::Parse("dust:1.5", ':').Amount(), 15.0f);
}

TEST(InventoryItemTest, EveryTypeIdIsTheId) {
    std::vector<sys::Ref<IInventoryItem>> items = {
        Int("a", 1),
        Float("b", 1),
        Big("c", 1),
        Unique("d"),
        sys::MakeRef<SerializableSimpleInventoryItem>("e"),
        sys::MakeRef<SerializableIntStackableInventoryItem>("f", 2),
        sys::MakeRef<SerializableFloatStackableInventoryItem>("g", 2.0f),
        sys::MakeRef<SerializableBigNumberStackableInventoryItem>("h", BigNumber(2)),
    };
    // The loop reads both ids through IInventoryItem. The list is filled by hand, so a new item
    // kind is covered only once it is added there.
    for (const auto& item : items) {
        EXPECT_EQ(item->TypeId(), item->Id());
    }
}

TEST(InventoryItemTest, AnItemObtainedEarlierKeepsItsAmount) {
    InventoryItemCollection collection({Int("x", 10)});
    // Adding must not alter an object already handed out: this reference stays at 10, while a
    // fresh lookup gives 10 + 5 = 15.
    auto before = collection.GetStackableItem<std::int32_t>("x");
    collection.Add<std::int32_t>("x", 5, "test");
    EXPECT_EQ(before->Amount(), 10);
    EXPECT_EQ(collection.GetStackableItem<std::int32_t>("x")->Amount(), 15);
}

TEST(InventoryItemTest, AConfigurationRecordChangedAfterAddingDoesNotChangeTheCollection) {
    InventoryItemCollection collection;
    auto record = sys::MakeRef<SerializableIntStackableInventoryItem>("x", 10);
    collection.Add(record, "config");
    // If the collection kept this very object, the lookup below would see 99.
    record->SetAmount(99);
    record->SetId("y");
    EXPECT_EQ(collection.GetStackableItem<std::int32_t>("x")->Amount(), 10);
    EXPECT_FALSE(collection.Contains("y"));
}

} // namespace
