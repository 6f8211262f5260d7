/*
 * Checks how the currency, advert and free purchase options answer TryFulfill, and what each
 * answer does to gems, adverts and requirements. Tests build an option over the fixture's
 * inventory or fake advert, call Initialize, press it, and compare the failure text with the side
 * effects. Initialize has to come before the press, since an option that skips it reports itself
 * unavailable. The fake advert is shared within a test: its answer or its pending source decides
 * whether a press ends at once or stays open.
 */
#include "Inventory/Runtime/Shop/PurchaseOptionRequirements/OnlyOncePurchaseOptionRequirement.h"
#include "Inventory/Runtime/Shop/PurchaseOptions/AdPurchaseOption.h"
#include "Inventory/Runtime/Shop/PurchaseOptions/CurrencyPurchaseOption.h"
#include "Inventory/Runtime/Shop/PurchaseOptions/FreePurchaseOption.h"
#include "common/Inventory/Shop/ShopTestSupport.h"

using namespace Kavo::Shop;
using Kavo::Ads::IRewardedAd;
using Kavo::Inventory::StackableInventoryItem;
using shoptests::FakeRequirement;
using shoptests::FlagLog;

namespace {

struct OptionTest : shoptests::ShopTest {
    sys::Ref<shoptests::FakeRewardedAd> ad = sys::MakeRef<shoptests::FakeRewardedAd>();

    sys::Ref<CurrencyPurchaseOption<std::int32_t>>
    GemsOption(std::int32_t price, std::vector<sys::Ref<IPurchaseOptionRequirement>> requirements = {}) {
        // The item passed here holds 0 gems and serves to name the currency. Affordability is
        // measured against the inventory's own stack, which is why a price of 30 can be paid from
        // the starting 100.
        return sys::MakeRef<CurrencyPurchaseOption<std::int32_t>>(
            inventory, sys::MakeRef<StackableInventoryItem<std::int32_t>>("gems", 0), price, "pack-gems",
            handlers, std::move(requirements));
    }
    // Suits presses that finish within the call. With ad->pending set an advert press stays open,
    // so tests that use it hold the task themselves and clear pending before coming back to Run.
    static IPurchaseOption::Result Run(const sys::Ref<IPurchaseOption>& option) {
        auto task = option->TryFulfill();
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }
};

// Each kind's answer, with what it did to the requirement and the payment.
TEST_F(OptionTest, EachKindAnswersWithItsResult) {
    struct Case {
        const char* name;
        // A factory, because each case needs an option built around the requirement that the loop
        // creates for it, and GemsOption needs the fixture.
        std::function<sys::Ref<IPurchaseOption>(OptionTest&, sys::Ref<FakeRequirement>)> make;
        bool requirementFulfilled;
        IRewardedAd::ShowResult adAnswer;
        std::string expected; // empty: success
        std::int32_t gemsAfter;
    };
    using S = IRewardedAd::ShowResult;
    // The inner function takes the price by value, as it is kept in the table after this call has
    // returned.
    auto gems = [](std::int32_t price) {
        return [price](OptionTest& t, sys::Ref<FakeRequirement> r) -> sys::Ref<IPurchaseOption> {
            return t.GemsOption(price, {r});
        };
    };
    auto advert = [](OptionTest& t, sys::Ref<FakeRequirement> r) -> sys::Ref<IPurchaseOption> {
        return sys::MakeRef<AdPurchaseOption>(t.ad, std::vector<sys::Ref<IPurchaseOptionRequirement>>{r});
    };
    auto free = [](OptionTest&, sys::Ref<FakeRequirement> r) -> sys::Ref<IPurchaseOption> {
        return sys::MakeRef<FreePurchaseOption>(std::vector<sys::Ref<IPurchaseOptionRequirement>>{r});
    };
    const std::vector<Case> cases = {
        {"currency paid", gems(30), true, S::Success, "", 70},
        {"currency short", gems(300), true, S::Success, "Not enough currency", 100},
        {"currency with a requirement unmet", gems(30), false, S::Success, "Requirements not fulfilled", 100},
        {"advert watched", advert, true, S::Success, "", 100},
        {"advert not shown", advert, true, S::Failure, "Ad failed to show", 100},
        {"advert unavailable", advert, false, S::Success, "Not available", 100},
        {"free", free, true, S::Success, "", 100},
        {"free unavailable", free, false, S::Success, "Not available", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture's inventory and advert live through the whole table, so each case starts
        // again from 100 gems and no shows. Otherwise the 30 gems paid in the first case would be
        // missing in the second.
        inventory->Clear();
        inventory->Add<std::int32_t>("gems", 100, "test");
        ad->answer = c.adAnswer;
        ad->shows = 0;
        auto requirement = sys::MakeRef<FakeRequirement>("r", c.requirementFulfilled);
        auto option = c.make(*this, requirement);
        option->Initialize();
        const auto result = Run(option);
        EXPECT_EQ(result.IsSuccess(), c.expected.empty());
        EXPECT_EQ(result.FailureReason(), c.expected);
        // A requirement hears of its use once on success and not at all on a refusal, so a failed
        // attempt does not eat into a limit.
        EXPECT_EQ(requirement->used, c.expected.empty() ? 1 : 0);
        EXPECT_EQ(Gems(), c.gemsAfter);
        // An unavailable option has to refuse before the advert starts, not after the player has
        // watched it.
        if (c.expected == "Not available") {
            EXPECT_EQ(ad->shows, 0);
        }
        option->Dispose();
    }
}

TEST_F(OptionTest, PaymentNamesTheOptionAsSink) {
    std::vector<std::string> sinks;
    auto subscription = inventory->ObserveRemove()->Subscribe(
        [&](const Kavo::Inventory::InventoryItemChange& change) { sinks.push_back(change.source); });
    auto option = GemsOption(10);
    option->Initialize();
    EXPECT_TRUE(Run(option).IsSuccess());
    EXPECT_EQ(sinks, std::vector<std::string>{"pack-gems"});
    // The callback writes to a local vector, while the inventory belongs to the fixture and
    // outlives it, so the subscription ends here.
    subscription->Dispose();
}

TEST_F(OptionTest, BeforeInitializeNothingIsAvailable) {
    auto currency = GemsOption(10);
    auto advert = sys::MakeRef<AdPurchaseOption>(ad);
    auto free = sys::MakeRef<FreePurchaseOption>();
    for (const sys::Ref<IPurchaseOption>& option :
         std::vector<sys::Ref<IPurchaseOption>>{currency, advert, free}) {
        EXPECT_FALSE(option->IsAvailable()->Value());
    }
    // 100 gems would cover the price of 10, yet affordability reads false until Initialize. The
    // advert's flag is true from the start, so availability alone stops its press below.
    EXPECT_FALSE(currency->CanBeFulfilled()->Value());
    EXPECT_TRUE(advert->CanBeFulfilled()->Value());
    EXPECT_EQ(Run(advert).FailureReason(), "Not available");
    EXPECT_EQ(Run(free).FailureReason(), "Not available");
    EXPECT_EQ(ad->shows, 0);
}

TEST_F(OptionTest, InitialisedWithoutRequirementsIsAvailableAtOnce) {
    auto currency = GemsOption(10);
    auto advert = sys::MakeRef<AdPurchaseOption>(ad);
    auto free = sys::MakeRef<FreePurchaseOption>();
    for (const sys::Ref<IPurchaseOption>& option :
         std::vector<sys::Ref<IPurchaseOption>>{currency, advert, free}) {
        option->Initialize();
        EXPECT_TRUE(option->IsAvailable()->Value());
    }
}

TEST_F(OptionTest, CurrencyAffordabilityFollowsTheOwnedAmountAndAvailabilityTheRequirements) {
    auto requirement = sys::MakeRef<FakeRequirement>("r", true);
    auto option = GemsOption(150, {requirement});
    option->Initialize();
    FlagLog affordable(option->CanBeFulfilled());
    FlagLog available(option->IsAvailable());
    EXPECT_EQ(option->OnCurrencyAmountChanged()->Value(), 100);
    inventory->Add<std::int32_t>("gems", 60, "test");
    requirement->flag->SetValue(false);
    // Owning 100 against a price of 150 reads false, and 160 after the add reads true. Dropping
    // the requirement then moves availability alone, so affordability gets no third entry.
    EXPECT_EQ(affordable.values, (std::vector<bool>{false, true}));
    EXPECT_EQ(available.values, (std::vector<bool>{true, false}));
    option->Dispose();
    // Dispose has detached the option from the inventory. Emptying it would otherwise turn the
    // flag false, but the last value, true, stays.
    inventory->Clear();
    EXPECT_TRUE(option->CanBeFulfilled()->Value());
}

TEST_F(OptionTest, UnaffordableCurrencyOptionStaysAvailable) {
    auto option = GemsOption(500);
    option->Initialize();
    // A price of 500 against 100 gems clears the affordable flag but not availability, so the
    // press is refused for its price and not as unavailable.
    EXPECT_FALSE(option->CanBeFulfilled()->Value());
    EXPECT_TRUE(option->IsAvailable()->Value());
    EXPECT_EQ(Run(option).FailureReason(), "Not enough currency");
}

TEST_F(OptionTest, SameRequirementTwiceFailsInitialize) {
    auto requirement = sys::MakeRef<FakeRequirement>("r", true);
    auto option = sys::MakeRef<FreePurchaseOption>(
        std::vector<sys::Ref<IPurchaseOptionRequirement>>{requirement, requirement});
    // Building the option with the duplicate is accepted; the check runs in Initialize.
    EXPECT_THROW(option->Initialize(), sys::ArgumentException);
}

TEST_F(OptionTest, OnceOnlyOptionIsUnavailableRightAfterItsPayment) {
    auto once = sys::MakeRef<OnlyOncePurchaseOptionRequirement>(false);
    auto option = GemsOption(10, {once});
    option->Initialize();
    EXPECT_TRUE(Run(option).IsSuccess());
    // No frame is pumped between the payment and this check, so the requirement must close the
    // option within the same call. The second press then takes nothing, and one price of 10 leaves
    // 90.
    EXPECT_FALSE(option->IsAvailable()->Value());
    EXPECT_EQ(Run(option).FailureReason(), "Requirements not fulfilled");
    EXPECT_EQ(Gems(), 90);
}

// Quick presses while the first advert plays: the limit holds, one payment, one use.
TEST_F(OptionTest, SecondPaymentWhileOneRunsIsRefused) {
    auto once = sys::MakeRef<OnlyOncePurchaseOptionRequirement>(false);
    auto option = sys::MakeRef<AdPurchaseOption>(ad, std::vector<sys::Ref<IPurchaseOptionRequirement>>{once});
    option->Initialize();
    ad->pending = sys::MakeRef<tasks::TaskCompletionSource<IRewardedAd::ShowResult>>();
    auto first = option->TryFulfill();
    auto second = option->TryFulfill();
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.Result().FailureReason(), "Purchase already in progress");
    EXPECT_EQ(ad->shows, 1);
    // Completing the source runs the rest of the first press inline, so its result can be read
    // straight away without pumping the loop.
    ad->pending->SetResult(IRewardedAd::ShowResult::Success);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.Result().IsSuccess());
    EXPECT_FALSE(option->IsFulfilling());
    ad->pending = nullptr;
    // This refusal comes from the used-up requirement and not from the in-progress guard, which
    // shows that the guard was released.
    EXPECT_EQ(Run(option).FailureReason(), "Not available");
}

TEST_F(OptionTest, FailedAdvertLeavesRequirementsAndTakesTheNextPress) {
    auto requirement = sys::MakeRef<FakeRequirement>("r", true);
    auto option =
        sys::MakeRef<AdPurchaseOption>(ad, std::vector<sys::Ref<IPurchaseOptionRequirement>>{requirement});
    option->Initialize();
    ad->pending = sys::MakeRef<tasks::TaskCompletionSource<IRewardedAd::ShowResult>>();
    auto first = option->TryFulfill();
    ad->pending->SetException(sys::InvalidOperationException("advert broke"));
    // The exception ends up in the task. The in-progress mark must be released on this path too,
    // or the next press would be refused as already running.
    EXPECT_TRUE(first.IsFaulted());
    EXPECT_EQ(requirement->used, 0);
    ad->pending = nullptr;
    ad->answer = IRewardedAd::ShowResult::Failure;
    EXPECT_EQ(Run(option).FailureReason(), "Ad failed to show");
    ad->answer = IRewardedAd::ShowResult::Success;
    EXPECT_TRUE(Run(option).IsSuccess());
    // Three presses, one of them successful, add up to a single use.
    EXPECT_EQ(requirement->used, 1);
}

TEST_F(OptionTest, RefusedRewardGivesTheCurrencyPaymentBack) {
    auto option = GemsOption(40);
    option->Initialize();
    EXPECT_TRUE(Run(option).IsSuccess());
    EXPECT_EQ(Gems(), 60);
    // Undoes the payment just made: 100 - 40 leaves 60, and the 40 come back.
    option->OnRewardsNotGranted();
    EXPECT_EQ(Gems(), 100);
}

} // namespace
