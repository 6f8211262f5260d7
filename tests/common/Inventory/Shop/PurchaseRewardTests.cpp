/*
 * Checks what purchase rewards put into the inventory and how a grant reports success or failure.
 * A reward adds its item under its own source id, raises OnRewardGranted and returns a task; the
 * fixture records the adds so that tests can compare ids, sources and order. A refused add or a
 * broken reward throws out of GrantReward itself. The composite starts its rewards in list order
 * and completes once they have completed.
 */
#include "Inventory/Runtime/Shop/PurchaseRewards/CompositePurchaseReward.h"
#include "Inventory/Runtime/Shop/PurchaseRewards/CurrencyPurchaseReward.h"
#include "Inventory/Runtime/Shop/PurchaseRewards/FirstPurchaseCurrencyPurchaseReward.h"
#include "Inventory/Runtime/Shop/PurchaseRewards/SimpleInventoryItemPurchaseReward.h"
#include "common/Inventory/Shop/ShopTestSupport.h"

using namespace Kavo::Shop;
using Kavo::BigNumbers::BigNumber;
using Kavo::Inventory::InventoryItemChange;

namespace {

struct RewardTest : shoptests::ShopTest {
    // Declared before the subscription, whose callback appends to it, because members are built in
    // this order. The starting stock went in while the base fixture was built, so it does not
    // appear here.
    std::vector<std::string> adds;
    sys::Ref<rx::IDisposable> addSubscription =
        inventory->ObserveAdd()->Subscribe([this](const InventoryItemChange& change) {
            adds.push_back(change.item->Id() + " from " + change.source);
        });
    // Ends the callback before adds is destroyed; the inventory belongs to the base and goes
    // later.
    ~RewardTest() override { addSubscription->Dispose(); }
};

TEST_F(RewardTest, CurrencyRewardsOfEachAmountTypeAddWithTheirIdAsFaucet) {
    auto ints = sys::MakeRef<CurrencyPurchaseReward<>>(inventory, "gems", 25, "offer-a");
    auto floats = sys::MakeRef<CurrencyPurchaseReward<float>>(inventory, "dust", 0.5f, "offer-b");
    auto bigs =
        sys::MakeRef<CurrencyPurchaseReward<BigNumber>>(inventory, "soft", BigNumber(1.5f, 1), "offer-c");
    std::vector<std::int32_t> granted;
    auto s = ints->OnRewardGranted()->Subscribe([&](const std::int32_t& v) { granted.push_back(v); });
    EXPECT_TRUE(ints->GrantReward().IsCompletedSuccessfully());
    EXPECT_TRUE(floats->GrantReward().IsCompletedSuccessfully());
    EXPECT_TRUE(bigs->GrantReward().IsCompletedSuccessfully());
    EXPECT_EQ(Gems(), 125);
    // The starting 2.5 plus 0.5. There is no soft stack at the start, so its grant has to create
    // one, and the stored amount equals the reward.
    EXPECT_FLOAT_EQ(inventory->GetStackableItemAmount<float>("dust")->Value(), 3.0f);
    EXPECT_EQ(inventory->GetStackableItemAmount<BigNumber>("soft")->Value(), BigNumber(1.5f, 1));
    EXPECT_EQ(adds,
              (std::vector<std::string>{"gems from offer-a", "dust from offer-b", "soft from offer-c"}));
    EXPECT_EQ(granted, std::vector<std::int32_t>{25});
    s->Dispose();
}

TEST_F(RewardTest, ReactiveAmountIsReadAtTheGrant) {
    auto amount = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(5);
    CurrencyPurchaseReward<> reward(inventory, "gems", amount, "offer");
    // Changed after construction: a reward that had copied the 5 would end on 105 gems, not 112.
    amount->SetValue(12);
    reward.GrantReward();
    EXPECT_EQ(Gems(), 112);
}

TEST_F(RewardTest, RefusedAddRaisesNoSignalAndFailsTheGrant) {
    CurrencyPurchaseReward<> reward(inventory, "gems", -5, "offer");
    int signals = 0;
    auto s = reward.OnRewardGranted()->Subscribe([&](const std::int32_t&) { ++signals; });
    // The exception leaves the call itself, not the returned task, and has to come before the
    // signal, so listeners do not hear of a grant that did not happen.
    EXPECT_THROW(reward.GrantReward(), sys::ArgumentException);
    EXPECT_EQ(signals, 0);
    s->Dispose();
}

TEST_F(RewardTest, FirstPurchaseBonus) {
    struct Case {
        const char* name;
        bool initialize;
        std::vector<std::int32_t> grants; // gems added by each of three grants
    };
    // With the flag up, an initialised reward gives 10 + 5 = 15 once, clears the flag and falls
    // back to 10. Without Initialize the bonus is not added, though the grant still clears the
    // flag.
    const std::vector<Case> cases = {
        {"initialised", true, {15, 10, 10}},
        {"never initialised", false, {10, 10, 10}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto bonus = sys::MakeRef<rx::ReactiveProperty<bool>>(true);
        auto reward = sys::MakeRef<FirstPurchaseIntPurchaseReward>(inventory, "gems", 10, "offer", bonus, 5);
        if (c.initialize) {
            reward->Initialize();
        }
        std::vector<std::int32_t> added;
        for (int i = 0; i < 3; ++i) {
            // The inventory is not reset between cases, so each grant is measured as a difference.
            const std::int32_t before = Gems();
            reward->GrantReward();
            added.push_back(Gems() - before);
            EXPECT_FALSE(bonus->Value());
            // The amount is already back at 10 when the grant returns, so the reward has to use
            // the 15 before it clears the flag.
            EXPECT_EQ(reward->Amount()->Value(), 10);
        }
        EXPECT_EQ(added, c.grants);
        reward->Dispose();
    }
}

TEST_F(RewardTest, FirstPurchaseBonusComesBackWhenTheFlagIsSetAgain) {
    auto bonus = sys::MakeRef<rx::ReactiveProperty<bool>>(true);
    auto reward = sys::MakeRef<FirstPurchaseIntPurchaseReward>(inventory, "gems", 10, "offer", bonus, 5);
    reward->Initialize();
    reward->GrantReward();
    bonus->SetValue(true);
    // The amount follows the flag with no grant in between. Two bonus grants then make 100 + 15 +
    // 15 = 130.
    EXPECT_EQ(reward->Amount()->Value(), 15);
    reward->GrantReward();
    EXPECT_EQ(Gems(), 130);
}

TEST_F(RewardTest, UniqueItemRewardAlreadyHeldCountsAsGrantedWithAWarning) {
    SimpleInventoryItemPurchaseReward reward(inventory, "hero-flamer", "offer");
    int signals = 0;
    auto s = reward.OnRewardGranted()->Subscribe([&](const rx::Unit&) { ++signals; });
    EXPECT_TRUE(reward.GrantReward().IsCompletedSuccessfully());
    EXPECT_TRUE(inventory->Contains("hero-flamer"));
    // Granting a held item again still completes, so it does not fail the purchase, but it adds
    // nothing and raises no second signal. The warning is the trace it leaves.
    auto again = reward.GrantReward();
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_EQ(signals, 1);
    EXPECT_EQ(adds, std::vector<std::string>{"hero-flamer from offer"});
    EXPECT_EQ(log->Count(sys::LogLevel::Warning), 1u);
    s->Dispose();
}

TEST_F(RewardTest, CompositeGrantsInOrderAndAwaitsAll) {
    std::vector<std::string> order;
    auto first = sys::MakeRef<shoptests::StepReward>("first", &order);
    auto second = sys::MakeRef<shoptests::StepReward>("second", &order);
    second->pending = sys::MakeRef<tasks::TaskCompletionSource<>>();
    CompositePurchaseReward composite({first, second});
    auto grant = composite.GrantReward();
    // StepReward logs its name when it starts, so both names are here while the second one's open
    // task still holds up the whole grant.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    EXPECT_FALSE(grant.IsCompleted());
    second->pending->SetResult();
    EXPECT_TRUE(grant.IsCompletedSuccessfully());

    CompositePurchaseReward empty;
    EXPECT_TRUE(empty.GrantReward().IsCompletedSuccessfully());
    composite.Remove(first);
    EXPECT_EQ(composite.PurchaseRewards().size(), 1u);
}

TEST_F(RewardTest, CompositeStopsAtARewardThatFailsToStart) {
    std::vector<std::string> order;
    auto first = sys::MakeRef<shoptests::StepReward>("first", &order);
    auto broken = sys::MakeRef<shoptests::StepReward>("broken", &order);
    // Throws before StepReward writes its name, so "broken" is absent from the order; "last" is
    // absent because the composite does not reach it.
    broken->step = [] { throw sys::InvalidOperationException("no"); };
    auto last = sys::MakeRef<shoptests::StepReward>("last", &order);
    CompositePurchaseReward composite({first, broken, last});
    EXPECT_THROW(composite.GrantReward(), sys::InvalidOperationException);
    EXPECT_EQ(order, std::vector<std::string>{"first"});
}

} // namespace
