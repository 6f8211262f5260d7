/*
 * Presses the energy pop-up's buttons and changes the energy system in a headless scene, then
 * checks what the player would see and own. Each test builds its own Rig, so counters, currency
 * and clock start afresh. Purchases take effect during the press, while adverts and the top bar
 * need frames before their results can be read. The recording loaders and flying icons show
 * whether the offer closed, the shop opened or a burst was sent.
 */
#include "EnergyPresentationRig.h"
#include "services/ads/LocalMediationSdk.h"

#include <gtest/gtest.h>

namespace {

using energyui::Rig;
using energyui::T0;
using services::LocalMediationSdk;
using sys::TimeSpan;

// Reads through the outermost inventory, the same one the pop-up pays from.
std::int32_t HardCurrency(Rig& rig) {
    return rig.inventory->GetStackableItemAmount<std::int32_t>("hard-currency")->Value();
}

TEST(EnergyOfferPopUpTest, TheViewShowsTheEnergyTheTimeToTheNextPointAndTheFullState) {
    Rig rig(3, T0 - TimeSpan::FromMinutes(10), 100);
    EXPECT_EQ(rig.Shown(rig.popUp->settings.energyAmountTextView), "3");
    EXPECT_EQ(rig.Shown(rig.popUp->settings.buyRefillHardCurrencyCostText), "25");
    // A point takes 30 minutes and 10 have already passed, so 20 remain.
    EXPECT_EQ(rig.popUp->settings.refillTimeSpanView->CurrentContext()->timeSpan, TimeSpan::FromMinutes(20));
    EXPECT_FALSE(rig.popUp->settings.maxLivesView->ActiveSelf());

    rig.energy->Add(2);
    EXPECT_EQ(rig.Shown(rig.popUp->settings.energyAmountTextView), "5");
    EXPECT_TRUE(rig.popUp->settings.maxLivesView->ActiveSelf());
    // Energy is taken down to 0 before the infinite time is added, so the full view can only come
    // from the infinite energy and not from the amount.
    rig.energy->Remove(5);
    rig.energy->AddInfiniteEnergy(60);
    EXPECT_TRUE(rig.popUp->settings.maxLivesView->ActiveSelf()) << "infinite energy shows as full";
}

TEST(EnergyOfferPopUpTest, BuyingARefillTakesTheCurrencyOrOpensTheShop) {
    struct Case {
        const char* name;
        std::int32_t energy;
        std::int32_t currency;
        bool bought;
        std::int32_t energyAfter;
    };
    // The price is 25. 30 buys one point and leaves 5, and 24 falls one short. Starting at the cap
    // of 5 still ends at 6, so a bought point is not lost.
    const Case cases[] = {
        {"enough currency refills one", 3, 30, true, 4},
        {"a refill at full still adds one", 5, 30, true, 6},
        {"too little currency opens the shop", 3, 24, false, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig(c.energy, T0, c.currency);
        std::vector<Kavo::Inventory::InventoryItemChange> added;
        auto subscription = rig.inventory->ObserveAdd()->Subscribe(
            [&](const Kavo::Inventory::InventoryItemChange& change) { added.push_back(change); });
        // The purchase completes inside this call, so the checks follow without running a frame.
        rig.popUp->settings.buyRefillButton->Press();
        EXPECT_EQ(rig.energy->Energy()->Value(), c.energyAfter);
        EXPECT_EQ(HardCurrency(rig), c.bought ? c.currency - 25 : c.currency);
        EXPECT_EQ(rig.shopLoader->loads, c.bought ? 0 : 1);
        EXPECT_EQ(rig.popUpLoader->unloads, c.bought ? 1 : 0) << "the offer stays open when not bought";
        // An assertion rather than an expectation, because the lines below read bursts[0], which
        // does not exist if the list is empty.
        ASSERT_EQ(rig.icons->bursts.size(), c.bought ? 1u : 0u);
        if (c.bought) {
            EXPECT_EQ(rig.icons->bursts[0].count, 1);
            EXPECT_EQ(rig.icons->bursts[0].source,
                      rig.popUp->settings.buyRefillButton->GetTransform()->Position());
            ASSERT_EQ(added.size(), 1u);
            EXPECT_EQ(added[0].source, "energy-offer-pop-up");
            // With a cap of 5 the full view is off at 4 and on at 6.
            EXPECT_TRUE(rig.popUp->settings.maxLivesView->ActiveSelf() == (c.energyAfter >= 5));
        }
        subscription->Dispose();
    }
}

TEST(EnergyOfferPopUpTest, AnAdvertRefillsOneOnlyWhenItSucceeds) {
    struct Case {
        const char* name;
        LocalMediationSdk::ShowTimeline timeline;
        bool success;
    };
    const Case cases[] = {
        {"a watched advert", LocalMediationSdk::RewardThenHidden(), true},
        {"an advert closed without reward", LocalMediationSdk::HiddenWithoutReward(), false},
        {"an advert that fails to show", LocalMediationSdk::DisplayFailedThenHidden(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with no currency, so a point gained here cannot have been bought.
        Rig rig(2, T0, 0);
        // Set before the press, so the show started by the button follows this case's timeline.
        rig.sdk->SetDefaultShow(c.timeline);
        std::vector<Kavo::Inventory::InventoryItemChange> added;
        auto subscription = rig.inventory->ObserveAdd()->Subscribe(
            [&](const Kavo::Inventory::InventoryItemChange& change) { added.push_back(change); });
        rig.popUp->settings.adRefillButton->Press();
        EXPECT_TRUE(rig.popUp->IsWatchingAd());
        // Pressed again while the first advert is still running; the single ShowRewardedAd call
        // below shows that the second press started nothing.
        rig.popUp->settings.adRefillButton->Press();
        // Half a second of frames lets the advert run to its end. Until then the pop-up still
        // counts as watching, and no outcome has been applied.
        rig.Frames(30);
        EXPECT_FALSE(rig.popUp->IsWatchingAd());
        EXPECT_EQ(rig.sdk->CountOf("ShowRewardedAd"), 1) << "a click while the advert runs is ignored";
        EXPECT_EQ(rig.energy->Energy()->Value(), c.success ? 3 : 2);
        EXPECT_EQ(rig.popUpLoader->unloads, c.success ? 1 : 0);
        EXPECT_EQ(rig.icons->bursts.size(), c.success ? 1u : 0u);
        ASSERT_EQ(added.size(), c.success ? 1u : 0u);
        if (c.success) {
            EXPECT_EQ(added[0].source, "energy-offer-pop-up-ad");
        }
        subscription->Dispose();
    }
}

// The pop-up destroyed while its advert plays (a scene change, a back gesture).
TEST(EnergyOfferPopUpTest, AnAdvertThatSucceedsAfterThePopUpHasGoneStillAddsTheEnergy) {
    Rig rig(2, T0, 0);
    rig.popUp->settings.adRefillButton->Press();
    // The object is destroyed and the rig's own reference dropped, so the reward has to arrive
    // without help from a living pop-up: the energy goes from 2 to 3, but nothing is closed and no
    // icons fly.
    engine::Destroy(rig.popUp->GetGameObject());
    rig.popUp = nullptr;
    rig.Frames(30);
    EXPECT_EQ(rig.energy->Energy()->Value(), 3);
    EXPECT_TRUE(rig.icons->bursts.empty()) << "no burst from a pop-up that is gone";
    EXPECT_EQ(rig.popUpLoader->unloads, 0);
}

// Goes through the bar's states in turn: below the cap, full, infinite, then full again once the
// infinite time has run out.
TEST(EnergyTopBarPresenterTest, TheBarShowsInfiniteBelowTheCapOrFullOneFrameLater) {
    Rig rig(3, T0 - TimeSpan::FromMinutes(10), 0);
    auto& s = rig.topBar->settings;
    rig.Frames(1);
    EXPECT_FALSE(s.infiniteIndicator->ActiveSelf());
    EXPECT_TRUE(s.finiteIndicator->ActiveSelf());
    EXPECT_FALSE(s.fullIndicator->ActiveSelf());
    EXPECT_TRUE(s.timer->GetGameObject()->ActiveSelf());
    EXPECT_EQ(s.timer->CurrentContext()->timeSpan, TimeSpan::FromMinutes(20));

    // 3 + 2 reaches the cap of 5. Full and finite are then both on, and the timer is hidden
    // because no next point is due.
    rig.energy->Add(2);
    EXPECT_FALSE(s.fullIndicator->ActiveSelf()) << "not in the frame of the change";
    rig.Frames(1);
    EXPECT_TRUE(s.fullIndicator->ActiveSelf());
    EXPECT_TRUE(s.finiteIndicator->ActiveSelf());
    EXPECT_FALSE(s.timer->GetGameObject()->ActiveSelf());

    // Infinite energy takes precedence over the full state although the amount is still 5, and the
    // timer returns to count down the 90 s.
    rig.energy->AddInfiniteEnergy(90);
    rig.Frames(1);
    EXPECT_TRUE(s.infiniteIndicator->ActiveSelf());
    EXPECT_FALSE(s.finiteIndicator->ActiveSelf());
    EXPECT_FALSE(s.fullIndicator->ActiveSelf());
    EXPECT_TRUE(s.timer->GetGameObject()->ActiveSelf());
    EXPECT_EQ(s.timer->CurrentContext()->timeSpan, TimeSpan::FromSeconds(90));

    rig.Later(TimeSpan::FromSeconds(90));
    // Later has already run one frame with the clock at the end of the 90 s; this one gives the
    // bar the extra frame it needs to show the change.
    rig.Frames(1);
    EXPECT_FALSE(s.infiniteIndicator->ActiveSelf());
    EXPECT_TRUE(s.fullIndicator->ActiveSelf());
}

} // namespace
