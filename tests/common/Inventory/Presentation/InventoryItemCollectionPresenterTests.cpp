/*
 * Drives a collection presenter with three rows through adding, stacking, removing, disabling and
 * destroying, and checks which row shows which item. Every change is made on the inventory alone;
 * the presenter follows it through its model. Idle rows form a queue: a new item takes the row at
 * the front and a freed row joins the back. The fixture keeps the rows in the order the presenter
 * received them, so an index in a test names a known row.
 */
#include "Inventory/Presentation/InventoryItemCollectionPresenter.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "Inventory/Runtime/Items/SimpleInventoryItem.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/StackableInventoryItem.h"
#include "PresentationTestSupport.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Kavo::Inventory;
using namespace Kavo::Inventory::Presentation;

// Records the item it was last given.
class RecordingItemPresenter final : public ItemPresenter {
public:
    ENGINE_CLONEABLE(RecordingItemPresenter)
    sys::Ref<IInventoryItem> shown;
    int changes = 0;

protected:
    void OnModelChanged(const sys::Ref<IInventoryItem>& model) override {
        shown = model;
        ++changes;
    }
};

struct CollectionPresenterTest : UiTest {
    void SetUp() override {
        UiTest::SetUp();
        auto root = Object("Collection");
        // Inactive until the rows and the model are in place, so the presenter is first enabled
        // with everything it needs.
        root->SetActive(false);
        for (int i = 0; i < 3; ++i) {
            auto row = Object("Row " + std::to_string(i));
            row->GetTransform()->SetParent(root->GetTransform());
            rows.push_back(row->AddComponent<RecordingItemPresenter>());
        }
        presenter = root->AddComponent<InventoryItemCollectionPresenter>();
        for (const auto& row : rows) {
            // Same order as `rows`, which is what lets a test expect rows[0] for the first item.
            presenter->itemPresenters.push_back(row);
        }
        presenter->Model()->Set(sys::Ref<IInventoryItemCollection>(inventory));
        root->SetActive(true);
    }
    // Drops the fixture's references to scene components before the base class tears down.
    void TearDown() override {
        rows.clear();
        presenter = nullptr;
        UiTest::TearDown();
    }
    // Makes a new object on each call, so a removal in these tests passes a different instance
    // from the one added and has to match by id.
    static sys::Ref<IInventoryItem> Unique(const std::string& id) {
        return sys::MakeRef<SimpleInventoryItem>(id);
    }
    bool Active(int row) const { return rows[static_cast<std::size_t>(row)]->GetGameObject()->ActiveSelf(); }

    testsupport::LogCapture log;
    sys::Ref<InventoryItemCollection> inventory = sys::MakeRef<InventoryItemCollection>();
    std::vector<sys::Ref<RecordingItemPresenter>> rows;
    sys::Ref<InventoryItemCollectionPresenter> presenter;
};

TEST_F(CollectionPresenterTest, PresentersFollowItemsInQueueOrder) {
    inventory->Add(Unique("hat"), "");
    inventory->Add(Unique("cape"), "");
    EXPECT_EQ(presenter->PresenterOf("hat"), rows[0]);
    EXPECT_EQ(presenter->PresenterOf("cape"), rows[1]);
    EXPECT_FALSE(Active(2));
    // Row 2 is idle at this point; row 0 joins behind it, making the queue 2, 0. So boots takes
    // row 2, and the returning hat gets row 0.
    inventory->TryRemove(Unique("hat"), "");
    EXPECT_FALSE(Active(0));
    EXPECT_EQ(presenter->PresenterOf("hat"), nullptr);
    // The freed presenter waits behind the idle third.
    inventory->Add(Unique("boots"), "");
    EXPECT_EQ(presenter->PresenterOf("boots"), rows[2]);
    inventory->Add(Unique("hat"), "");
    EXPECT_EQ(presenter->PresenterOf("hat"), rows[0]);
}

TEST_F(CollectionPresenterTest, AStackKeepsOnePresenterUntilItIsGone) {
    inventory->Add<std::int32_t>("coins", 5, "");
    // Adding to a stack already held raises its amount and takes no second row: 5 + 7 = 12.
    inventory->Add<std::int32_t>("coins", 7, "");
    EXPECT_EQ(presenter->ShownCount(), 1u);
    auto shown = std::dynamic_pointer_cast<IStackableInventoryItem<std::int32_t>>(rows[0]->shown);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Amount(), 12);
    inventory->TryRemove<std::int32_t>("coins", 2, "");
    EXPECT_EQ(presenter->ShownCount(), 1u);
    EXPECT_TRUE(Active(0));
    // 12 - 2 - 10 = 0, and an empty stack gives its row back.
    inventory->TryRemove<std::int32_t>("coins", 10, "");
    EXPECT_EQ(presenter->ShownCount(), 0u);
    EXPECT_FALSE(Active(0));
}

TEST_F(CollectionPresenterTest, AFullPoolWarnsOnceAndReEnablingShowsEachItemOnce) {
    // Five items for three rows: a, b and c are shown, d and e find no row, and the two misses
    // together log a single warning.
    for (const char* id : {"a", "b", "c", "d", "e"}) {
        inventory->Add(Unique(id), "");
    }
    EXPECT_EQ(presenter->ShownCount(), 3u);
    EXPECT_EQ(log->Count(sys::LogLevel::Warning), 1u);

    presenter->GetGameObject()->SetActive(false);
    inventory->TryRemove(Unique("a"), ""); // still followed while disabled
    EXPECT_EQ(presenter->PresenterOf("a"), nullptr);
    // Enabling deals the rows out again from the collection as it stands, b, c, d, e. The first
    // three are shown, and d gets the place that a left.
    presenter->GetGameObject()->SetActive(true);
    EXPECT_EQ(presenter->ShownCount(), 3u);
    for (const char* id : {"b", "c", "d"}) {
        EXPECT_NE(presenter->PresenterOf(id), nullptr) << id;
    }
}

TEST_F(CollectionPresenterTest, ADestroyedPresenterHearsNothingMore) {
    inventory->Add(Unique("hat"), "");
    // The fixture still holds a reference, so the object itself survives while its component is
    // destroyed. The test passes if the two changes below raise nothing.
    engine::DestroyImmediate(presenter->GetGameObject());
    inventory->Add(Unique("cape"), ""); // nothing reaches the destroyed presenter
    inventory->TryRemove(Unique("hat"), "");
    SUCCEED();
}

} // namespace
