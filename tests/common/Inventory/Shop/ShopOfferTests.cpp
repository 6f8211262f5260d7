/*
 * Checks a whole purchase through ShopOfferController, and how ShopController indexes offers and
 * relays their purchases. TryPurchase fulfils the chosen option first, then starts the rewards in
 * order, waits for them, and finally raises OnPurchased followed by OnPurchasedObservable. A
 * refused option returns its own result and nothing is announced, while a reward that throws after
 * payment makes the offer give the currency back and fail. Step rewards and offer signals write to
 * one event list, so a single comparison fixes their order.
 */
#include "Inventory/Runtime/Shop/PurchaseOptionRequirements/OnlyOncePurchaseOptionRequirement.h"
#include "Inventory/Runtime/Shop/PurchaseOptions/AdPurchaseOption.h"
#include "Inventory/Runtime/Shop/PurchaseOptions/CurrencyPurchaseOption.h"
#include "Inventory/Runtime/Shop/PurchaseOptions/FreePurchaseOption.h"
#include "Inventory/Runtime/Shop/PurchaseRewards/CurrencyPurchaseReward.h"
#include "Inventory/Runtime/Shop/ShopController.h"
#include "common/Inventory/Shop/ShopTestSupport.h"

using namespace Kavo::Shop;
using Kavo::Ads::IRewardedAd;
using Kavo::Inventory::StackableInventoryItem;
using shoptests::StepReward;

namespace {

struct OfferTest : shoptests::ShopTest {
    // Shared by the step rewards and by the signals of every offer built with Offer, so a test
    // with several offers sees their entries mixed.
    std::vector<std::string> events;
    sys::Ref<shoptests::FakeRewardedAd> ad = sys::MakeRef<shoptests::FakeRewardedAd>();

    sys::Ref<IPurchaseOption> GemsOption(std::int32_t price,
                                         std::vector<sys::Ref<IPurchaseOptionRequirement>> r = {}) {
        auto option = sys::MakeRef<CurrencyPurchaseOption<std::int32_t>>(
            inventory, sys::MakeRef<StackableInventoryItem<std::int32_t>>("gems", 0), price, "gems-option",
            handlers, std::move(r));
        // Initialised here so that an offer can sell the option straight away; a case that needs
        // an uninitialised option builds it itself.
        option->Initialize();
        return option;
    }
    sys::Ref<ShopOfferController> Offer(std::vector<sys::Ref<IPurchaseReward>> rewards,
                                        std::vector<sys::Ref<IPurchaseOption>> options,
                                        std::string category = "Currency", std::int32_t index = 0) {
        // With the defaults the id is Currency_0, which tests repeat as the source of their
        // currency rewards. The category is used twice in this call, so it is passed without a
        // move, while the two lists are used once and moved.
        auto offer =
            sys::MakeRef<ShopOfferController>(ShopOfferController::GetDefaultId(category, index), "Title",
                                              category, index, std::move(rewards), std::move(options));
        handler_ = sys::MakeRef<rx::Handler<sys::Ref<IReadOnlyPurchaseOption>>>(
            [this](const sys::Ref<IReadOnlyPurchaseOption>&) { events.push_back("OnPurchased"); });
        // Both ways of listening are attached and write different names, so a test can tell which
        // one is raised first.
        offer->AddOnPurchased(handler_);
        subscriptions_.push_back(offer->OnPurchasedObservable()->Subscribe(
            [this](const sys::Ref<IReadOnlyPurchaseOption>&) { events.push_back("OnPurchasedObservable"); }));
        return offer;
    }
    ~OfferTest() override {
        // The callbacks hold a raw this and write to events, so they are cut off before the
        // members are destroyed.
        for (auto& s : subscriptions_) {
            s->Dispose();
        }
    }

private:
    sys::Ref<rx::Handler<sys::Ref<IReadOnlyPurchaseOption>>> handler_;
    std::vector<sys::Ref<rx::IDisposable>> subscriptions_;
};

TEST_F(OfferTest, DefaultIdJoinsCategoryAndIndex) {
    EXPECT_EQ(ShopOfferController::GetDefaultId("Currency", 3), "Currency_3");
}

TEST_F(OfferTest, SuccessRunsPaymentRewardsInOrderThenBothSignals) {
    auto first = sys::MakeRef<StepReward>("reward 1", &events);
    auto second = sys::MakeRef<StepReward>("reward 2", &events);
    // Runs before the reward writes its own name, so the log shows the balance as the rewards
    // begin: 100 - 30 = 70, with the payment already taken.
    first->step = [this] { events.push_back("gems " + std::to_string(Gems())); };
    auto option = GemsOption(30);
    auto offer = Offer({first, second}, {option});
    auto result = offer->TryPurchase(offer->PurchaseOptions()[0]);
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_TRUE(result.Result().IsSuccess());
    EXPECT_EQ(events, (std::vector<std::string>{"gems 70", "reward 1", "reward 2", "OnPurchased",
                                                "OnPurchasedObservable"}));
}

TEST_F(OfferTest, RewardsGrantedWithTheOfferIdAsFaucetAndAwaitedTogether) {
    std::vector<std::string> sources;
    auto s = inventory->ObserveAdd()->Subscribe(
        [&](const Kavo::Inventory::InventoryItemChange& change) { sources.push_back(change.source); });
    auto slow = sys::MakeRef<StepReward>("slow", &events);
    slow->pending = sys::MakeRef<tasks::TaskCompletionSource<>>();
    auto gems = sys::MakeRef<CurrencyPurchaseReward<>>(inventory, "gems", 50, "Currency_0");
    auto offer = Offer({slow, gems}, {GemsOption(10)});
    auto result = offer->TryPurchase(offer->PurchaseOptions()[0]);
    // The second reward started before the first completed; the purchase waits for both.
    EXPECT_EQ(Gems(), 140);
    EXPECT_FALSE(result.IsCompleted());
    EXPECT_EQ(events, std::vector<std::string>{"slow"});
    // The purchase finishes inside this call, so no frame has to be pumped before reading its
    // result.
    slow->pending->SetResult();
    ASSERT_TRUE(result.IsCompleted());
    EXPECT_TRUE(result.Result().IsSuccess());
    // The payment is a removal, so the add stream carries the reward alone.
    EXPECT_EQ(sources, std::vector<std::string>{"Currency_0"});
    s->Dispose();
}

TEST_F(OfferTest, FailedOptionReturnsItsResultAndRaisesNothing) {
    struct Case {
        const char* name;
        // Builds the option inside the loop, because some cases also change the fixture, such as
        // the advert's answer, and that must not happen before their turn.
        std::function<sys::Ref<IPurchaseOption>(OfferTest&)> make;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"short of gems", [](OfferTest& t) { return t.GemsOption(1000); }, "Not enough currency"},
        {"requirement unmet",
         [](OfferTest& t) {
             // Passing true makes the requirement count as already used.
             return t.GemsOption(10, {sys::MakeRef<OnlyOncePurchaseOptionRequirement>(true)});
         },
         "Requirements not fulfilled"},
        {"advert failed",
         [](OfferTest& t) {
             // Stays set for the rest of the table, which is harmless here because the case that
             // follows uses no advert.
             t.ad->answer = IRewardedAd::ShowResult::Failure;
             auto o = sys::MakeRef<AdPurchaseOption>(t.ad);
             o->Initialize();
             return sys::Ref<IPurchaseOption>(o);
         },
         "Ad failed to show"},
        {"free, not initialised",
         [](OfferTest&) { return sys::Ref<IPurchaseOption>(sys::MakeRef<FreePurchaseOption>()); },
         "Not available"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        auto reward = sys::MakeRef<StepReward>("reward", &events);
        auto offer = Offer({reward}, {c.make(*this)});
        // The shop listens on top of the offer, so a refusal is checked at both levels: no offer
        // signal and no shop event.
        ShopController shop({offer});
        int shopEvents = 0;
        auto s = shop.OnShopOfferPurchased()->Subscribe([&](const ShopOfferPurchase&) { ++shopEvents; });
        auto result = offer->TryPurchase(offer->PurchaseOptions()[0]);
        ASSERT_TRUE(result.IsCompleted());
        EXPECT_EQ(result.Result().FailureReason(), c.reason);
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(shopEvents, 0);
        // Nothing is reset between cases: a refused option must not spend, so 100 holds throughout
        // the table.
        EXPECT_EQ(Gems(), 100);
        s->Dispose();
    }
}

TEST_F(OfferTest, OptionOfAnotherOfferFailsTheTask) {
    auto mine = Offer({}, {GemsOption(10)});
    // Both options carry the same id and price, so neither of these can be what the offer tells
    // them apart by.
    auto other = Offer({}, {GemsOption(10)}, "Currency", 1);
    auto result = mine->TryPurchase(other->PurchaseOptions()[0]);
    // The wrong option is reported through the task rather than thrown by the call, and before any
    // payment is taken.
    EXPECT_TRUE(result.IsFaulted());
    EXPECT_THROW(result.GetResult(), sys::ArgumentException);
    EXPECT_EQ(Gems(), 100);
    EXPECT_TRUE(events.empty());
}

TEST_F(OfferTest, NoRewardsStillRaisesBothSignals) {
    auto offer = Offer({}, {GemsOption(10)});
    // An empty reward list makes a valid offer: the payment alone completes the purchase.
    EXPECT_TRUE(offer->TryPurchase(offer->PurchaseOptions()[0]).Result().IsSuccess());
    EXPECT_EQ(events, (std::vector<std::string>{"OnPurchased", "OnPurchasedObservable"}));
}

TEST_F(OfferTest, SameOptionTwiceFailsConstruction) {
    auto option = GemsOption(10);
    // The offer checks for duplicates in its constructor, whereas a purchase option reports a
    // repeated requirement in Initialize.
    EXPECT_THROW(ShopOfferController("o", "t", "c", 0, std::vector<sys::Ref<IPurchaseReward>>{},
                                     std::vector<sys::Ref<IPurchaseOption>>{option, option}),
                 sys::ArgumentException);
}

// A reward that cannot be granted after payment: logged, the gems come back, nothing announced.
TEST_F(OfferTest, GrantFailureAfterPaymentGivesTheCurrencyBackAndFails) {
    // Listed first so that it is granted before the broken one throws: 100 - 30 + 5 + 30 = 105.
    // Taking the reward back as well would give 100.
    auto good = sys::MakeRef<CurrencyPurchaseReward<>>(inventory, "gems", 5, "Currency_0");
    auto broken = sys::MakeRef<StepReward>("broken", &events);
    broken->step = [] { throw sys::InvalidOperationException("inventory refused"); };
    auto offer = Offer({good, broken}, {GemsOption(30)});
    auto result = offer->TryPurchase(offer->PurchaseOptions()[0]);
    ASSERT_TRUE(result.IsCompleted());
    // The failure arrives as a result with a reason, not as a faulted task, even though the reward
    // threw.
    EXPECT_FALSE(result.Result().IsSuccess());
    EXPECT_EQ(result.Result().FailureReason(), "Rewards could not be granted");
    // The reward granted before the failure stays; the price is given back.
    EXPECT_EQ(Gems(), 105);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(log->Contains(sys::LogLevel::Error,
                              "Shop offer Currency_0: a reward could not be granted after payment"));
}

// Two presses before the first advert ends: one payment, one grant, one announcement.
TEST_F(OfferTest, TwoRapidPurchasesOfAOnceOnlyOptionGrantOnce) {
    ad->pending = sys::MakeRef<tasks::TaskCompletionSource<IRewardedAd::ShowResult>>();
    auto option =
        sys::MakeRef<AdPurchaseOption>(ad, std::vector<sys::Ref<IPurchaseOptionRequirement>>{
                                               sys::MakeRef<OnlyOncePurchaseOptionRequirement>(false)});
    option->Initialize();
    auto reward = sys::MakeRef<CurrencyPurchaseReward<>>(inventory, "gems", 50, "Daily_0");
    auto offer = Offer({reward}, {option}, "Daily");
    auto first = offer->TryPurchase(option);
    auto second = offer->TryPurchase(option);
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.Result().FailureReason(), "Purchase already in progress");
    ad->pending->SetResult(IRewardedAd::ShowResult::Success);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.Result().IsSuccess());
    // The pending source is still set and has already succeeded, so another show would be answered
    // with success. The single show counted below proves that this press did not get that far.
    EXPECT_EQ(offer->TryPurchase(option).Result().FailureReason(), "Not available");
    EXPECT_EQ(Gems(), 150);
    EXPECT_EQ(ad->shows, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"OnPurchased", "OnPurchasedObservable"}));
}

TEST_F(OfferTest, ShopIndexesOffersByCategoryAndIndex) {
    auto a = Offer({}, {GemsOption(1)}, "Currency", 0);
    auto b = Offer({}, {GemsOption(1)}, "Currency", 1);
    auto c = Offer({}, {GemsOption(1)}, "Daily", 0);
    ShopController shop({a, b, c});
    // The outer key is the category and the inner one the offer's index within it, so index 0 can
    // appear under both Currency and Daily.
    EXPECT_EQ(shop.ShopOffersByCategoryId().at("Currency").at(1), b);
    EXPECT_EQ(shop.ShopOffersByCategoryId().at("Daily").at(0), c);
    EXPECT_EQ(shop.FindOffer("Currency", 0), a);
    // An unknown category and an unknown index both give null rather than an exception.
    EXPECT_EQ(shop.FindOffer("SpecialOffers", 0), nullptr);
    EXPECT_EQ(shop.FindOffer("Currency", 7), nullptr);
    // A different offer in the same place as c. Accepting both would leave FindOffer("Daily", 0)
    // with two answers.
    auto clash = Offer({}, {GemsOption(1)}, "Daily", 0);
    EXPECT_THROW(ShopController({a, c, clash}), sys::ArgumentException);
}

TEST_F(OfferTest, EachShopSubscriptionHearsEveryPurchaseUntilDisposed) {
    auto a = Offer({}, {GemsOption(1)}, "Currency", 0);
    auto b = Offer({}, {GemsOption(1)}, "Currency", 1);
    ShopController shop({a, b});
    std::vector<std::string> first, second;
    auto s1 = shop.OnShopOfferPurchased()->Subscribe(
        [&](const ShopOfferPurchase& p) { first.push_back(p.offer->Id()); });
    auto s2 = shop.OnShopOfferPurchased()->Subscribe([&](const ShopOfferPurchase& p) {
        EXPECT_EQ(p.purchaseOption, p.offer->PurchaseOptions()[0]);
        second.push_back(p.offer->Id());
    });
    // Both listeners hear this purchase. The first is disposed before the next one, which must not
    // disturb the second.
    a->TryPurchase(a->PurchaseOptions()[0]);
    s1->Dispose();
    b->TryPurchase(b->PurchaseOptions()[0]);
    EXPECT_EQ(first, std::vector<std::string>{"Currency_0"});
    EXPECT_EQ(second, (std::vector<std::string>{"Currency_0", "Currency_1"}));
    s2->Dispose();
}

} // namespace
