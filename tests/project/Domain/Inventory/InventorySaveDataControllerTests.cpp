/*
 * Checks that a save record keeps up with an inventory. Initialising the controller stores what is
 * already held; after that it follows additions, changes and removals and signals them.
 * Whole-number stacks, big-number stacks and unique items go to separate parts of the record. The
 * fixture makes record and inventory at once but the controller only in Start, so a test can fill
 * the inventory first.
 */
#include "Domain/Inventory/InventorySaveDataController.h"
#include "Domain/Inventory/StartingInventoryConfig.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "Inventory/Runtime/Items/SerializableSimpleInventoryItem.h"
#include "Inventory/Runtime/Items/SimpleInventoryItem.h"

#include <gtest/gtest.h>

namespace {

using Kavo::BigNumbers::BigNumber;
using Kavo::Inventory::InventoryItemCollection;
using Kavo::Template::Inventory::InventorySaveData;
using Kavo::Template::Inventory::InventorySaveDataController;

class InventorySaveDataControllerTest : public ::testing::Test {
protected:
    // Subscribes before Initialize, so the signal raised by the first storing is counted. Tests
    // that care only about later changes set the count back to 0 afterwards.
    void Start() {
        controller = sys::MakeRef<InventorySaveDataController>(record, inventory);
        subscription =
            controller->OnSaveDataChangedAsObservable()->Subscribe([this](const rx::Unit&) { ++signals; });
        controller->Initialize();
    }
    // Without a call to Start there is no subscription either, so one check covers both. A test
    // may have disposed the controller already, so its Dispose has to bear a second call.
    ~InventorySaveDataControllerTest() override {
        if (controller) {
            subscription->Dispose();
            controller->Dispose();
        }
    }

    std::shared_ptr<InventorySaveData> record = std::make_shared<InventorySaveData>();
    sys::Ref<InventoryItemCollection> inventory = sys::MakeRef<InventoryItemCollection>();
    sys::Ref<InventorySaveDataController> controller;
    sys::Ref<rx::IDisposable> subscription;
    int signals = 0;
};

TEST_F(InventorySaveDataControllerTest, StartingAmountsAreStoredAtInitialisationWithOneSignal) {
    // The grant depends on this count: at 0 it gives the items and raises it to 1, and the second
    // call finds 1 and gives nothing.
    std::int32_t sessions = 0;
    Kavo::Quarrykin::Inventory::StartingInventoryConfig config;
    config.StartingInventory = Kavo::Inventory::SerializableInventoryItemCollection::Parse(
        "", "hard-currency:5", "", "soft-currency:100", ':', '|');
    ASSERT_TRUE(Kavo::Quarrykin::Inventory::GrantStartingInventory(sessions, *inventory, config));
    EXPECT_EQ(sessions, 1);
    EXPECT_FALSE(Kavo::Quarrykin::Inventory::GrantStartingInventory(sessions, *inventory, config));
    // Started after the grant, so both amounts are stored by initialisation itself, and two stacks
    // still make a single signal.
    Start();
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(record->IntStackableItemAmounts.at("hard-currency"), 5);
    EXPECT_EQ(Kavo::BigNumbers::ToBigNumber(record->BigNumberStackableItemAmounts.at("soft-currency")),
              BigNumber(100));
}

TEST_F(InventorySaveDataControllerTest, SpendingStoresTheNewAmountWithOneSignal) {
    // Held before Start, so this stack has to be picked up and followed by initialisation, not by
    // an addition.
    inventory->Add("hard-currency", 5, "");
    Start();
    signals = 0;
    ASSERT_TRUE(inventory->TryRemove("hard-currency", 3, "shop"));
    EXPECT_EQ(record->IntStackableItemAmounts.at("hard-currency"), 2);
    EXPECT_EQ(signals, 2) << "one for the amount, one for the removal";
}

TEST_F(InventorySaveDataControllerTest, ANewStackIsFollowedOnce) {
    Start();
    signals = 0;
    inventory->Add("match-currency", 3, "level");
    EXPECT_EQ(record->IntStackableItemAmounts.at("match-currency"), 3);
    // The first addition also creates the stack, so its signals are set apart. From then on one
    // change must give one signal; a second subscription to the same stack would give two.
    int afterFirst = signals;
    inventory->Add("match-currency", 4, "level");
    EXPECT_EQ(record->IntStackableItemAmounts.at("match-currency"), 7);
    EXPECT_EQ(signals - afterFirst, 1) << "one subscription, one signal per change";
    inventory->Add("soft-currency", BigNumber(2.5f, 1), "idle");
    EXPECT_EQ(record->BigNumberStackableItemAmounts.at("soft-currency"),
              Kavo::BigNumbers::MemoryPackableBigNumber(2.5f, 1));
}

TEST_F(InventorySaveDataControllerTest, UniqueItemsAreListedOncePerItemAndOtherRemovalsOnlySignal) {
    Start();
    inventory->Add(sys::MakeRef<Kavo::Inventory::SimpleInventoryItem>("hero-flamer"), "skill");
    // A different class from the item above, yet both are listed by id in the order added.
    inventory->Add(sys::MakeRef<Kavo::Inventory::SerializableSimpleInventoryItem>("hero-gunner"), "skill");
    EXPECT_EQ(record->SimpleInventoryItemIds, (std::vector<std::string>{"hero-flamer", "hero-gunner"}));
    // A newly made item with the same id removes the held one, so items are matched by id and not
    // by object.
    ASSERT_TRUE(
        inventory->TryRemove(sys::MakeRef<Kavo::Inventory::SimpleInventoryItem>("hero-flamer"), "level"));
    EXPECT_EQ(record->SimpleInventoryItemIds, (std::vector<std::string>{"hero-gunner"}));

    inventory->Add("hero-experience", 2.5f, "enemy");
    EXPECT_TRUE(record->IntStackableItemAmounts.empty()) << "fractional stacks are not saved";
    EXPECT_TRUE(record->BigNumberStackableItemAmounts.empty());
    // This stack has no place in the record, but taking from it still signals and must leave the
    // list of unique items alone.
    int before = signals;
    ASSERT_TRUE(inventory->TryRemove("hero-experience", 1.0f, "level"));
    EXPECT_EQ(signals, before + 1);
    EXPECT_EQ(record->SimpleInventoryItemIds, (std::vector<std::string>{"hero-gunner"}));
}

TEST_F(InventorySaveDataControllerTest, DisposingStopsFollowing) {
    inventory->Add("hard-currency", 5, "");
    Start();
    controller->Dispose();
    signals = 0;
    inventory->Add("hard-currency", 1, "");
    // The inventory now holds 6, while the record stays at the 5 stored before disposal.
    EXPECT_EQ(record->IntStackableItemAmounts.at("hard-currency"), 5);
    EXPECT_EQ(signals, 0);
}

} // namespace
