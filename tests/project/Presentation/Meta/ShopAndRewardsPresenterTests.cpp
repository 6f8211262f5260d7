/*
 * Checks shop offer cards, the no-ads bubble and the rewards pop-up by running their presenters on
 * a headless screen. The tests build each object inactive, wire its references and model, and only
 * then activate it, so the presenter starts with its data in place. Button presses, changed offer
 * lists and replaced models then drive it, and the checks read texts, active flags, inventory
 * amounts and the calls recorded by the fakes. Shop tests use a real shop controller and
 * inventory, with only the store product and the flying icons faked.
 */
#include "Domain/Shop/NoAdsOfferController.h"
#include "Inventory/Presentation/InventoryItemPresentationProviderReactiveAsset.h"
#include "Inventory/Presentation/InventoryItemPresenter.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/StackableInventoryItem.h"
#include "Inventory/Runtime/Shop/PurchaseOptions/FreePurchaseOption.h"
#include "Inventory/Runtime/Shop/PurchaseOptions/InAppPurchasePurchaseOption.h"
#include "Inventory/Runtime/Shop/PurchaseRewards/CurrencyPurchaseReward.h"
#include "Inventory/Runtime/Shop/ShopController.h"
#include "PlayerPrefs/PlayerPrefsController.h"
#include "Presentation/Meta/HardCurrencyShopOfferPresenter.h"
#include "Presentation/Meta/HighlightableOffersBubbleCollectionPresenter.h"
#include "Presentation/Meta/RewardsPopUpPresenter.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/PooledReactiveAssetReferenceComponentsManager.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/PooledReactiveAssetReferenceComponentsManagerReactiveAsset.h"
#include "project/Presentation/Meta/MetaTestSupport.h"
#include "rx/Subject.h"

using namespace metatests;
using namespace Kavo::Shop;
using Kavo::Inventory::IInventoryItem;
using Kavo::Inventory::StackableInventoryItem;
using Kavo::Ringfort::Presentation::HardCurrencyShopOfferPresenter;
using Kavo::Ringfort::Presentation::HighlightableOffersBubbleCollectionPresenter;
using Kavo::Ringfort::Presentation::RewardsPopUpPresenter;
namespace TemplateShop = Kavo::Template::Shop;

namespace {

struct ShopTest : ScreenTest {
    // The balance starts at 0, so after a purchase it equals exactly what was granted.
    sys::Ref<Kavo::Inventory::InventoryItemCollection> inventory =
        sys::MakeRef<Kavo::Inventory::InventoryItemCollection>(std::vector<sys::Ref<IInventoryItem>>{
            sys::MakeRef<StackableInventoryItem<std::int32_t>>("hard-currency", 0)});
    sys::Ref<RecordingFlyingIcons> icons = sys::MakeRef<RecordingFlyingIcons>();
    // Only store offers add a product here. Positions match offer indices as long as a test
    // creates its store offers in index order, starting from 0.
    std::vector<sys::Ref<FakeProduct>> products;
    std::vector<sys::Ref<IPurchaseOption>> options;

    // Builds an offer whose names and price all come from its arguments. GemOffer(1, 500) gives
    // product gems.1 priced $500, reward gems-1 and offer gems_1. With inApp false the option is
    // free and no product is added.
    sys::Ref<ShopOfferController> GemOffer(std::int32_t index, std::int32_t gems, bool inApp = true) {
        sys::Ref<IPurchaseOption> option;
        if (inApp) {
            products.push_back(
                sys::MakeRef<FakeProduct>("gems." + std::to_string(index), "$" + std::to_string(gems)));
            option = sys::MakeRef<InAppPurchasePurchaseOption>(products.back());
        } else {
            option = sys::MakeRef<FreePurchaseOption>();
        }
        option->Initialize();
        // The offer receives the same option, but this list is what lets TearDown dispose it.
        options.push_back(option);
        auto reward = sys::MakeRef<CurrencyPurchaseReward<std::int32_t>>(inventory, "hard-currency", gems,
                                                                         "gems-" + std::to_string(index));
        return sys::MakeRef<ShopOfferController>("gems_" + std::to_string(index), "Gems",
                                                 "HardCurrencyOffers", index,
                                                 std::vector<sys::Ref<IPurchaseReward>>{reward}, option);
    }
    // Options are disposed while the engine is still running; the base version destroys it and so
    // has to come last.
    void TearDown() override {
        for (const auto& option : options) {
            option->Dispose();
        }
        ScreenTest::TearDown();
    }

    struct Card {
        sys::Ref<HardCurrencyShopOfferPresenter> presenter;
        sys::Ref<Presentation::ShopOfferInAppPurchasePurchaseOptionPresenter> option;
        sys::Ref<Kavo::UI::TextView> price;
        sys::Ref<Kavo::UI::TextView> amount;
    };
    Card NewCard(const sys::Ref<IShopController>& shop, std::int32_t index) {
        Card card;
        auto object = Child("Offer" + std::to_string(index));
        // Held inactive until the fields and the model are set, so that the presenters do not
        // start half wired.
        object->SetActive(false);
        // Each card gets its own x, ten times its index, so the source of a burst tells which card
        // sent it: card 1 stands at 10.
        object->GetTransform()->SetPosition({10.0f * static_cast<float>(index), 0.0f, 0.0f});
        card.presenter = object->AddComponent<HardCurrencyShopOfferPresenter>();
        card.presenter->index = index;
        card.amount = NewText("Amount", "{0} gems", 1, object);
        card.presenter->amountText = card.amount;
        auto buy = NewButton("Buy", object);
        card.option =
            buy->GetGameObject()->AddComponent<Presentation::ShopOfferInAppPurchasePurchaseOptionPresenter>();
        // The option presenter sits on the button's own object, yet it still has to be told which
        // button to use.
        card.option->SetButton(buy);
        card.price = NewText("Price", "", 0, buy->GetGameObject());
        card.option->costText = card.price;
        card.presenter->inAppPurchasePurchaseOptionPresenter = card.option;
        // All cards share one recorder, so a burst from the wrong card would show up as an extra
        // entry.
        card.presenter->flyingIconsController->Set(icons);
        card.presenter->Model()->Set(shop);
        object->SetActive(true);
        return card;
    }
};

} // namespace

// Two cards follow the same shop, so each of them could react to the other's purchase; the test
// buys from one and expects the other to stay quiet.
TEST_F(ShopTest, AnOfferCardShowsTheStoresPriceAndItsGemsAndFliesThemOnlyForItsOwnPurchase) {
    auto shop = sys::MakeRef<ShopController>(
        std::vector<sys::Ref<ShopOfferController>>{GemOffer(0, 80), GemOffer(1, 500)});
    auto small = NewCard(shop, 0);
    auto large = NewCard(shop, 1);
    // The price is the product's own string, built from the gem amount, while the amount text
    // comes from the reward through the card's format.
    EXPECT_EQ(small.price->GetText(), "$80");
    EXPECT_EQ(small.amount->GetText(), "80 gems");
    EXPECT_EQ(large.amount->GetText(), "500 gems");

    large.option->Button()->Press();
    // The press starts an asynchronous purchase; the frames let its remaining steps run before the
    // results are read.
    Frames(2);
    // Had the small offer been granted as well, the balance would be 580.
    EXPECT_EQ(inventory->GetStackableItemAmount<std::int32_t>("hard-currency")->Value(), 500);
    // Only the card of the offer bought flies its icons, from where it stands.
    ASSERT_EQ(icons->bursts.size(), 1u);
    // The burst carries the full reward of 500, not a fixed number of icons.
    EXPECT_EQ(icons->bursts[0].count, 500);
    EXPECT_FLOAT_EQ(icons->bursts[0].source.x, 10.0f);
    // Index 1 is the large offer's product, because a braced list evaluates its elements from left
    // to right. Exactly one confirmation is expected for the one purchase.
    EXPECT_EQ(products[1]->confirmations, 1);
}

// The free option is not a store purchase, so the card has nothing to give its option presenter.
// The gem amount does not depend on that and still has to appear.
TEST_F(ShopTest, AnOfferWhoseFirstOptionIsNotAStorePurchaseLeavesTheOptionPresenterUnset) {
    auto shop =
        sys::MakeRef<ShopController>(std::vector<sys::Ref<ShopOfferController>>{GemOffer(0, 80, false)});
    auto card = NewCard(shop, 0);
    EXPECT_EQ(card.amount->GetText(), "80 gems");
    EXPECT_EQ(card.option->PurchaseOption(), nullptr);
    card.option->Button()->Press();
    // The button stays pressable but has no option behind it, so the 80 gems must not be granted.
    EXPECT_EQ(inventory->GetStackableItemAmount<std::int32_t>("hard-currency")->Value(), 0);
}

TEST_F(ShopTest, AnIndexTheShopDoesNotHaveIsReportedAndShowsNothing) {
    auto shop = sys::MakeRef<ShopController>(std::vector<sys::Ref<ShopOfferController>>{GemOffer(0, 80)});
    // The shop's only offer has index 0, so 3 finds nothing. The card must survive this and log it
    // rather than throw during activation.
    auto card = NewCard(shop, 3);
    EXPECT_TRUE(Logged("has no offer 3 in HardCurrencyOffers"));
    // The view already has its format, so an empty text shows that no amount was ever put into it.
    EXPECT_EQ(card.amount->GetText(), "");
}

namespace {

// An offer of a type the bubble presenter has no object for. It reports itself available, so only
// its type can be the reason it gets no bubble.
class OtherOffer final : public TemplateShop::IHighlightableOffer {
public:
    std::int32_t HighlightPriority() const override { return 10; }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsOfferBubbleHighlightAvailable() const override {
        return on;
    }
    sys::Ref<rx::IObservable<rx::Unit>> OnOfferPopUpTriggerRequested() const override { return never; }
    tasks::Task<> ShowPopUp() override { return tasks::Task<>::CompletedTask(); }

private:
    sys::Ref<rx::ReactiveProperty<bool>> on = sys::MakeRef<rx::ReactiveProperty<bool>>(true);
    sys::Ref<rx::Subject<rx::Unit>> never = sys::MakeRef<rx::Subject<rx::Unit>>();
};

// Fixed session data for building the no-ads offer: session count 1, first session of the day, and
// a default start time.
class OneSession final : public Kavo::Sessions::ISessionProvider {
public:
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> SessionCount() const override { return count; }
    sys::Ref<rx::IReadOnlyReactiveProperty<sys::DateTimeOffset>> SessionStartTimestamp() const override {
        return start;
    }
    bool IsFirstSessionOfTheDay() const override { return true; }

private:
    sys::Ref<rx::ReactiveProperty<std::int32_t>> count = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(1);
    sys::Ref<rx::ReactiveProperty<sys::DateTimeOffset>> start =
        sys::MakeRef<rx::ReactiveProperty<sys::DateTimeOffset>>(sys::DateTimeOffset());
};

// The test edits the list and then raises changed itself. Assigning offers alone notifies nobody,
// so a presenter would keep showing the previous list.
class ListedOffers final : public TemplateShop::IOfferHighlightController {
public:
    std::vector<sys::Ref<TemplateShop::IHighlightableOffer>> offers;
    sys::Ref<rx::Subject<rx::Unit>> changed = sys::MakeRef<rx::Subject<rx::Unit>>();

    std::vector<sys::Ref<TemplateShop::IHighlightableOffer>> HighlightedOfferBubbles() const override {
        return offers;
    }
    sys::Ref<rx::IObservable<rx::Unit>> OnHighlightedOfferBubblesChanged() const override { return changed; }
    void SetIsPaused(bool) override {}
};

} // namespace

TEST_F(ScreenTest, TheNoAdsBubbleShowsFirstWhileListedAndAnUnknownOfferIsLeftOutWithAWarning) {
    auto highlights = sys::MakeRef<ListedOffers>();
    auto noAds = sys::MakeRef<TemplateShop::NoAdsOfferController>(
        sys::MakeRef<CountingLoader>(), sys::MakeRef<OneSession>(),
        sys::MakeRef<Kavo::PlayerPrefs::PlayerPrefsController>(),
        sys::MakeRef<rx::ReactiveProperty<bool>>(false), sys::MakeRef<rx::ReactiveProperty<bool>>(true));
    auto bubbles = Child("Bubbles");
    bubbles->SetActive(false);
    // Created first, this sibling takes index 0 and pushes the bubble to 1, so the later index
    // check proves that the presenter moved the bubble.
    Child("SomethingElse", bubbles);
    auto bubble = Child("NoAdsBubble", bubbles);
    auto presenter = bubbles->AddComponent<HighlightableOffersBubbleCollectionPresenter>();
    presenter->noAdsGameObject = bubble;
    presenter->Model()->Set(highlights);
    bubbles->SetActive(true);
    // An empty list hides the bubble.
    EXPECT_FALSE(bubble->ActiveSelf());

    // The unknown offer stands ahead of the known one, so the bubble appears only if the presenter
    // carries on past the entry it cannot show.
    highlights->offers = {sys::MakeRef<OtherOffer>(), noAds};
    highlights->changed->OnNext(rx::Unit{});
    EXPECT_TRUE(bubble->ActiveSelf());
    EXPECT_EQ(bubble->GetTransform()->GetSiblingIndex(), 0u);
    // Throwing here would stop the presenter following the list; the bubble stays right.
    EXPECT_TRUE(Logged("Unsupported offer type."));

    // With only the unknown offer listed, the bubble has to hide again; a list that is merely not
    // empty is not enough.
    highlights->offers = {sys::MakeRef<OtherOffer>()};
    highlights->changed->OnNext(rx::Unit{});
    EXPECT_FALSE(bubble->ActiveSelf());
    // Two lists with an unknown offer have gone by, so a visible bubble here shows that the
    // subscription is still alive.
    highlights->offers = {noAds};
    highlights->changed->OnNext(rx::Unit{});
    EXPECT_TRUE(bubble->ActiveSelf());
}

namespace {

// A pop-up model filled directly by the test. Show leaves the title and rewards alone, and closing
// only raises a counter, so the open flag stays true throughout.
class ListedRewards final : public Kavo::Inventory::IRewardsPopUpController {
public:
    std::optional<std::string> title;
    std::vector<sys::Ref<IInventoryItem>> rewards;
    int closes = 0;

    const std::optional<std::string>& Title() const override { return title; }
    const std::vector<sys::Ref<IInventoryItem>>& Rewards() const override { return rewards; }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsPopUpOpen() const override { return open; }
    tasks::Task<> Show(std::vector<sys::Ref<IInventoryItem>>, std::optional<std::string>,
                       tasks::CancellationToken) override {
        return tasks::Task<>::CompletedTask();
    }
    void ClosePopUp() override { ++closes; }

private:
    sys::Ref<rx::ReactiveProperty<bool>> open = sys::MakeRef<rx::ReactiveProperty<bool>>(true);
};

// Builds the pop-up with two pooled lists. The rewards are a plain vector without a change signal,
// so a test fills them before calling Build.
struct RewardsTest : ScreenTest {
    sys::Ref<Kavo::ReactiveAssets::PooledReactiveAssetReferenceComponentsManagerReactiveAsset> managerAsset =
        sys::MakeRef<Kavo::ReactiveAssets::PooledReactiveAssetReferenceComponentsManagerReactiveAsset>();
    sys::Ref<ListedRewards> model = sys::MakeRef<ListedRewards>();
    sys::Ref<RewardsPopUpPresenter> presenter;
    sys::Ref<engine::GameObject> plain;
    sys::Ref<engine::GameObject> scrolling;
    sys::Ref<engine::Button> close;

    using Pool = Kavo::ReactiveAssets::PooledReactiveAssetReferenceComponents<IInventoryItem>;

    void Configure(Pool& pool, const sys::Ref<engine::GameObject>& list, const std::string& key) {
        auto templ = Child("Item", list);
        // The template lives inside the list it is copied for; being inactive, it does not show up
        // as a reward itself.
        templ->SetActive(false);
        auto item = templ->AddComponent<Kavo::Inventory::Presentation::InventoryItemPresenter>();
        // Copies keep an asset binding, not a value set on the reference.
        item->presenter.presentationProvider->SetAsset(providerAsset);
        // The key keeps the two pools apart in the manager they share.
        pool.Configure(managerAsset, item, list->GetTransform(), false, 0, key);
    }

    sys::Ref<Kavo::Inventory::InventoryItemPresentationProviderReactiveAsset> providerAsset =
        sys::MakeRef<Kavo::Inventory::InventoryItemPresentationProviderReactiveAsset>();

    // Can be called repeatedly in one test: each call makes a new pop-up and points presenter,
    // plain, scrolling and close at it.
    void Build() {
        // Both assets receive their values before the pop-up is activated, because filling the
        // lists relies on the item presentations and the pool manager.
        providerAsset->OnLoaded();
        providerAsset->SetValue(provider);
        managerAsset->OnLoaded();
        // A new manager for each build means pools from an earlier pop-up are not carried over
        // under the same keys.
        managerAsset->SetValue(
            sys::MakeRef<Kavo::ReactiveAssets::PooledReactiveAssetReferenceComponentsManager>());
        auto object = Child("RewardsPopUp");
        object->SetActive(false);
        presenter = object->AddComponent<RewardsPopUpPresenter>();
        plain = Child("Plain", object);
        scrolling = Child("Scrolling", object);
        close = NewButton("Collect", object);
        presenter->closeButtons = {close};
        presenter->titleView = NewText("Title", "{0}", 1, object);
        presenter->defaultItemView = plain;
        presenter->scrollableDefaultItemView = scrolling;
        Configure(presenter->defaultItemPresenters, plain, "plain");
        Configure(presenter->scrollableDefaultItemPresenters, scrolling, "scrolling");
        presenter->Model()->Set(model);
        object->SetActive(true);
    }
    // Appends stacks with amounts 1 up to count and does not clear the old ones: Rewards(3) adds
    // amounts 1, 2 and 3.
    void Rewards(int count) {
        for (int i = 0; i < count; ++i) {
            model->rewards.push_back(
                sys::MakeRef<StackableInventoryItem<std::int32_t>>("hard-currency", i + 1));
        }
    }
};

} // namespace

TEST_F(RewardsTest, EightRewardsUseThePlainListAndNineTheScrollingOne) {
    // The rows sit on the edges: none shows neither list, 1 and 8 are the ends of the plain range,
    // and 9 is the first count that scrolls. The item counts also check that the unused pool stays
    // empty.
    struct Case {
        int rewards;
        bool plain;
        bool scrolling;
        std::size_t plainItems;
        std::size_t scrollingItems;
    } cases[] = {
        {0, false, false, 0, 0}, {1, true, false, 1, 0}, {8, true, false, 8, 0}, {9, false, true, 0, 9}};
    for (const auto& c : cases) {
        // Rewards only appends, so without this the second row would have leftovers from the
        // first.
        model->rewards.clear();
        Rewards(c.rewards);
        Build();
        EXPECT_EQ(plain->ActiveSelf(), c.plain) << c.rewards;
        EXPECT_EQ(scrolling->ActiveSelf(), c.scrolling) << c.rewards;
        EXPECT_EQ(presenter->defaultItemPresenters.FilledActiveComponents().size(), c.plainItems)
            << c.rewards;
        EXPECT_EQ(presenter->scrollableDefaultItemPresenters.FilledActiveComponents().size(),
                  c.scrollingItems)
            << c.rewards;
        // The old pop-up is destroyed and given a frame to go, so the next row does not build
        // beside it on the same screen.
        engine::Destroy(presenter->GetGameObject());
        Frames(1);
    }
}

TEST_F(RewardsTest, TheTitleAndTheCloseButtonAndAClearedPoolWhenTheModelGoes) {
    model->title = "Level up!";
    Rewards(2);
    Build();
    // The title view's format is just its argument, so the text equals the model's title
    // unchanged.
    EXPECT_EQ(presenter->titleView->GetText(), "Level up!");
    close->Press();
    EXPECT_EQ(model->closes, 1);
    // The object stays active while its model is removed, so the two filled items must be released
    // by the model change itself, not by disabling or destroying the pop-up.
    presenter->Model()->Set(nullptr);
    EXPECT_TRUE(presenter->defaultItemPresenters.FilledActiveComponents().empty());
}
