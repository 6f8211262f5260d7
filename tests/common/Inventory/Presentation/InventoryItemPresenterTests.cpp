/*
 * Checks how item presenters turn inventory items into formatted text and icon colours. The
 * fixture takes its provider from PresentationTest and adds one label; Wire connects both to an
 * amount presenter, and the tests compare the label's text after a change. Presenters are either
 * driven directly or placed on an object that stays inactive until its references and model are
 * set. The owned-item tests change the inventory or the outstanding icon count and expect the
 * label to follow at once, with no frame run in between.
 */
#include "Inventory/Presentation/InventoryItemPresenter.h"
#include "Inventory/Presentation/OwnedInventoryItemPresenter.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "Inventory/Runtime/Items/SimpleInventoryItem.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/StackableInventoryItem.h"
#include "PresentationTestSupport.h"

using namespace Kavo::Inventory;
using namespace Kavo::Inventory::Presentation;
using namespace presentationtests;

namespace {

struct ItemPresenterTest : PresentationTest {
    sys::Ref<Kavo::UI::TextView> label;
    InventoryItemAmountPresenter::Text Slot(const std::string& format) { return {format, label, {}}; }

    void SetUp() override {
        PresentationTest::SetUp();
        label = View();
    }
    // Needs SetUp to have run, since it hands over the provider and the label made there.
    // Assigning the list drops any slots the presenter had before.
    void Wire(InventoryItemAmountPresenter& presenter, const std::string& format) {
        presenter.presentationProvider->Set(provider);
        presenter.texts = {Slot(format)};
    }
};

std::string Mono(const std::string& number) {
    return "<mspace=0.56em>" + number + "</mspace>";
}

TEST_F(ItemPresenterTest, FormatOverridesByType) {
    // The null view is enough here because only the format lookup runs: a listed type id takes its
    // override and an unlisted one falls back to the slot's own format.
    InventoryItemAmountPresenter::Text slot{"own", nullptr, {{"hard-currency", "override"}}};
    EXPECT_EQ(slot.GetFormatForType("hard-currency"), "override");
    EXPECT_EQ(slot.GetFormatForType("gems"), "own");
    EXPECT_EQ(slot.GetFormatForType(""), "own");
}

TEST_F(ItemPresenterTest, ItemsAndClearing) {
    auto icon = engine::CreateUIObject("Icon")->AddComponent<engine::Image>();
    InventoryItemAmountPresenter presenter;
    Wire(presenter, "{amount} {name}");
    presenter.primaryColorImages = {icon};
    presenter.Present(sys::Ref<IInventoryItem>(sys::MakeRef<SimpleInventoryItem>("hero")));
    // A plain item carries no count of its own and is shown as 1 with the singular name.
    EXPECT_EQ(Shown(label), Mono("1") + " Hero");
    EXPECT_EQ(icon->GetColor(), engine::Color(1, 0, 0, 1));
    presenter.Present(
        sys::Ref<IInventoryItem>(sys::MakeRef<StackableInventoryItem<std::int32_t>>("gems", 4)));
    EXPECT_EQ(Shown(label), Mono("4") + " Gems");
    presenter.Clear();
    EXPECT_EQ(Shown(label), "");
    // Clearing empties the text but leaves the tint of the last item's primary colour.
    EXPECT_EQ(icon->GetColor(), engine::Color(1, 0, 0, 1));
}

TEST_F(ItemPresenterTest, AnOwnedItemFollowsTheInventoryAndTheIconsInFlight) {
    auto inventory = sys::MakeRef<InventoryItemCollection>(std::vector<sys::Ref<IInventoryItem>>{
        sys::MakeRef<StackableInventoryItem<std::int32_t>>("gems", 10)});
    auto icons = sys::MakeRef<FakeFlyingIcons>();
    auto object = Object("Counter");
    // Kept inactive so that the presenter does not start before its inventory, slots and model are
    // in place.
    object->SetActive(false);
    auto owned = object->AddComponent<OwnedInventoryItemPresenter>();
    owned->inventory->Set(inventory);
    Wire(*owned->presenter, "{amount}");
    auto iconsReference = sys::MakeRef<
        Kavo::ReactiveAssets::ReactiveAssetReference<Kavo::FlyingIcons::IFlyingIconsController>>();
    iconsReference->Set(icons);
    owned->presenter->flyingIconsControllers = {iconsReference};
    owned->Model()->Set("gems");
    object->SetActive(true);
    EXPECT_EQ(Shown(label), Mono("10"));
    inventory->Add<std::int32_t>("gems", 50, "quest");
    EXPECT_EQ(Shown(label), Mono("60"));
    // Earned with a burst of 50 icons: the counter waits for them to land.
    icons->Burst({}, 50, 0);
    inventory->Add<std::int32_t>("gems", 50, "chest");
    // 110 owned less 50 outstanding leaves the 60 shown before. Landing 20 gives 110 - 30 = 80,
    // and the last 30 bring it to 110.
    EXPECT_EQ(Shown(label), Mono("60"));
    icons->Land(20);
    EXPECT_EQ(Shown(label), Mono("80"));
    icons->Land(30);
    EXPECT_EQ(Shown(label), Mono("110"));
    owned->Model()->Set("");
    EXPECT_EQ(Shown(label), "");
}

// Asking for an amount of an id not held used to store an empty stack of a guessed kind.
TEST_F(ItemPresenterTest, AnOwnedItemNotHeldYetWaitsForItsFirstAddition) {
    auto inventory = sys::MakeRef<InventoryItemCollection>();
    auto object = Object("Counter");
    object->SetActive(false);
    auto owned = object->AddComponent<OwnedInventoryItemPresenter>();
    owned->inventory->Set(inventory);
    Wire(*owned->presenter, "{amount}");
    owned->Model()->Set("soft");
    object->SetActive(true);
    EXPECT_FALSE(inventory->Contains("soft"));
    EXPECT_EQ(Shown(label), "");
    inventory->Add<Kavo::BigNumbers::BigNumber>("soft", Kavo::BigNumbers::BigNumber(1500), "quest");
    // A BigNumber amount is shortened and carries no monospace tag, unlike the int amounts above.
    EXPECT_EQ(Shown(label), "1.5k");
    inventory->Add<Kavo::BigNumbers::BigNumber>("soft", Kavo::BigNumbers::BigNumber(500), "quest");
    EXPECT_EQ(Shown(label), "2k");
    // The first addition made the entry a BigNumber stack, so asking for it as an int finds
    // nothing.
    EXPECT_EQ(inventory->GetStackableItem<std::int32_t>("soft"), nullptr);
}

TEST_F(ItemPresenterTest, AnItemPresenterShowsItsModel) {
    auto object = Object("Row");
    object->SetActive(false);
    auto row = object->AddComponent<InventoryItemPresenter>();
    Wire(row->presenter, "{amount} {name}");
    row->Model()->Set(sys::Ref<IInventoryItem>(sys::MakeRef<StackableInventoryItem<float>>("gems", 2.5f)));
    object->SetActive(true);
    EXPECT_EQ(Shown(label), Mono("2") + " Gems");
    // Coins are configured in PresentationTest::SetUp not to present negative amounts, so -3 is
    // shown as 0.
    row->Present("coins", -3);
    EXPECT_EQ(Shown(label), Mono("0") + " Coins");
}

} // namespace
