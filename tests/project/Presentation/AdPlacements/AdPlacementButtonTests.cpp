// The advert placements' buttons over the real placements, the real provider and the mediation
// stand-in: what a player sees of an offer and of the income buff, and what a click pays.
#include "Ads/MaxAdProvider.h"
#include "Ads/RewardedAd.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "Presentation/AdPlacements/BoostIncomeButtonPresenter.h"
#include "Presentation/AdPlacements/InstantIncomeTimedAdPlacementButton.h"
#include "ProcessingPipelines/ProcessingPipeline.h"
#include "engine/Random.h"
#include "engine/ui/Slider.h"
#include "project/Presentation/Meta/MetaTestSupport.h"
#include "rx/Operators.h"
#include "services/ads/LocalMediationSdk.h"
#include "services/crashreporting/CrashReporter.h"
#include "support/CountingRewardsPopUp.h"
#include "tasks/Task.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

using namespace metatests;
using Kavo::Ads::TimedAdPlacementManager;
using Kavo::BigNumbers::BigNumber;
using Kavo::Ringfort::AdPlacements::IncomeBuffAdPlacement;
using Kavo::Ringfort::AdPlacements::IncomeBuffAdPlacementConfig;
using Kavo::Ringfort::AdPlacements::InstantIncomeTimedAdPlacement;
using Kavo::Ringfort::Presentation::BoostIncomeButtonPresenter;
using Kavo::Ringfort::Presentation::InstantIncomeTimedAdPlacementButton;
using services::LocalMediationSdk;

namespace {

// Another kind of timed placement, which the instant income button does not show.
class OtherPlacement final : public Kavo::Ads::ITimedAdPlacement {
public:
    // Eligible at all times, so the manager can pick this placement whenever it chooses an offer.
    bool CanBeActivated() const override { return true; }
    std::int32_t ShowPriority() const override { return 0; }
    float ActiveTimeInSeconds() const override { return 2.0f; }
    // Completes at once with false, and watched_ is not raised anywhere, so an offer of this kind
    // ends by its two seconds running out and not by being watched.
    tasks::Task<bool> Watch() override { return tasks::Task<bool>::FromResult(false); }
    sys::Ref<rx::IObservable<rx::Unit>> OnAdWatched() override { return watched_; }

private:
    sys::Ref<rx::Subject<rx::Unit>> watched_ = sys::MakeRef<rx::Subject<rx::Unit>>();
};

// The mediation stand-in started, the real provider over it and one advert per placement.
struct AdvertsTest : ScreenTest {
    // A fixed seed makes the random draws repeat from run to run.
    sys::Random random{11};
    // Optional so that the scope can open after the base SetUp and close before the base TearDown.
    std::optional<engine::Random::Scope> scope;
    sys::Ref<LocalMediationSdk> sdk = sys::MakeRef<LocalMediationSdk>();
    sys::Ref<Kavo::Ads::MaxAdProvider> adProvider;
    std::vector<sys::Ref<Kavo::Ads::RewardedAd>> ads;
    sys::Ref<Kavo::Inventory::InventoryItemCollection> inventory =
        sys::MakeRef<Kavo::Inventory::InventoryItemCollection>();
    // Baseline for the leak checks: tests compare the live task count with it after disposing what
    // they made.
    std::int64_t liveTasksBefore = 0;

    void SetUp() override {
        ScreenTest::SetUp();
        scope.emplace(random);
        // Taken before the provider, adverts and placements exist, so that any task one of them
        // leaves running shows as a difference.
        liveTasksBefore = tasks::LiveTaskCount();
        adProvider =
            sys::MakeRef<Kavo::Ads::MaxAdProvider>(sdk, sys::MakeRef<services::LocalCrashReporter>());
        sdk->InitializeSdk();
        Frames(2);
        adProvider->Initialize();
    }
    void TearDown() override {
        // Adverts are disposed before the provider they were built over.
        for (auto& ad : ads) {
            ad->Dispose();
        }
        adProvider->Dispose();
        ads.clear();
        adProvider = nullptr;
        scope.reset();
        ScreenTest::TearDown();
    }
    // Builds and initializes an advert for the unit, keeps it in ads for TearDown and gives it
    // three frames to load. An advert that isn't ready by then is reported here, before a click on
    // it could fail less clearly.
    sys::Ref<Kavo::Ads::RewardedAd> Advert(const std::string& unit, const std::string& name) {
        auto ad = sys::MakeRef<Kavo::Ads::RewardedAd>(unit, name, nullptr, nullptr, adProvider);
        ad->Initialize();
        ads.push_back(ad);
        Frames(3);
        EXPECT_TRUE(adProvider->IsRewardedAdReady(unit));
        return ad;
    }
    void Seconds(double seconds, double step = 1.0 / 60.0) {
        // Adding 0.5 rounds to the nearest whole number of steps: 1.1 s at 1/60 s is 66 steps, and
        // a quotient just below 66 still gives 66. With a step of 0.25, 300.2 s is 1200.8 steps
        // and runs as 1201, or 300.25 s.
        for (int i = 0; i < static_cast<int>(seconds / step + 0.5); ++i) {
            engine->Step(step);
        }
    }
    // Tests the condition before each step, so one that already holds costs no frame. The default
    // limit is 7200 frames, 120 s of engine time; after it the result is false, and the test fails
    // where it would otherwise hang.
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 60 * 120) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            engine->Step(1.0 / 60.0);
        }
        return done();
    }
    BigNumber Soft() { return inventory->GetStackableItemAmount<BigNumber>("soft-currency")->Value(); }
};

// The instant income button under a real manager. Make must run first in each test, since the
// placement, manager, presenter and views are null until then.
struct InstantIncomeButtonTest : AdvertsTest {
    sys::Ref<incometest::CountingRewardsPopUp> popUp = sys::MakeRef<incometest::CountingRewardsPopUp>();
    sys::Ref<rx::ReactiveProperty<bool>> enabled = sys::MakeRef<rx::ReactiveProperty<bool>>(true);
    sys::Ref<InstantIncomeTimedAdPlacement> placement;
    sys::Ref<TimedAdPlacementManager> manager;
    sys::Ref<InstantIncomeTimedAdPlacementButton> presenter;
    sys::Ref<engine::Button> button;
    sys::Ref<Kavo::UI::TextView> amount;

    // Offered a second after the start, for 60 s, a second apart.
    void Make(std::vector<sys::Ref<Kavo::Ads::ITimedAdPlacement>> others = {}) {
        placement = sys::MakeRef<InstantIncomeTimedAdPlacement>(Advert("unit-instant", "InstantIncome"),
                                                                inventory, popUp);
        auto config = sys::MakeRef<Kavo::Ads::TimedAdPlacementManagerConfig>();
        // Equal ends leave the random draw no room, so the delay and the interval are exactly one
        // second and the tests can count time.
        config->InitialDelayRangeInSeconds = {1.0f, 1.0f};
        config->AdFrequencyRangeInSeconds = {1.0f, 1.0f};
        // The placement under test always comes first in the list, with any others after it.
        others.insert(others.begin(), placement);
        // As the start-up builds it: the offer's time stands still while an advert plays.
        auto notWatching = rx::ToReadOnlyReactiveProperty(
            rx::Select(adProvider->IsWatchingAd(), [](bool watching) { return !watching; }), true);
        manager = sys::MakeRef<TimedAdPlacementManager>(config, others, enabled, notWatching);
        manager->Initialize();

        auto object = Child("InstantIncome");
        // Inactive while it is wired, so that the presenter is first activated with its button,
        // texts and model in place.
        object->SetActive(false);
        presenter = object->AddComponent<InstantIncomeTimedAdPlacementButton>();
        // The button is a child of the presenter's object: hiding the button leaves the presenter
        // active and able to show the next offer.
        button = NewButton("Button", object);
        amount = NewText("Amount", "", 0, button->GetGameObject());
        presenter->button = button;
        presenter->instantIncomeAmountPresenter.presentationProvider->Set(provider);
        // The placeholders are filled from the reward, so 1000 of the currency reads as a plus
        // sign, the formatted number and "soft-currency".
        presenter->instantIncomeAmountPresenter.texts.push_back({"+{amount} {name}", amount, {}});
        presenter->Model()->Set(manager);
        object->SetActive(true);
    }
    // Reads the button object's own flag, which is what the presenter switches; the parent's state
    // does not enter into it.
    bool Shown() const { return button->GetGameObject()->ActiveSelf(); }
};

} // namespace

TEST_F(InstantIncomeButtonTest, ShownExactlyWhileTheOfferStandsWithTheRewardItPays) {
    Make();
    EXPECT_FALSE(Shown()) << "nothing offered before the first delay";
    // 66 frames carry the clock past the one second delay, so the offer has stood for about 0.1 s.
    Seconds(1.1);
    ASSERT_NE(manager->ActiveTimedAd()->Value(), nullptr);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(amount->GetText(), "+" + BigNumber(1000).ToString() + " soft-currency");
    // Now 60.1 s from the start. The offer began near 1 s and lasts 60 s, so it still has almost a
    // second.
    Seconds(59.0);
    EXPECT_TRUE(Shown());
    // At 61.1 s the offer's end near 61 s has passed, while the next offer near 62 s is still to
    // come.
    Seconds(1.0);
    EXPECT_EQ(manager->ActiveTimedAd()->Value(), nullptr) << "ignored, the offer runs out";
    EXPECT_FALSE(Shown());
    EXPECT_EQ(amount->GetText(), "") << "the amount is let go with the offer";
    // At 62.2 s the one second interval is over as well.
    Seconds(1.1);
    EXPECT_TRUE(Shown()) << "offered again after the interval";
    // No one clicked, so two offers have come up without an advert or a payment.
    EXPECT_EQ(sdk->CountOf("ShowRewardedAd"), 0);
    EXPECT_EQ(Soft(), BigNumber(0));
}

TEST_F(InstantIncomeButtonTest, AClickShowsTheAdvertPaysOpensTheRewardsAndEndsTheOffer) {
    Make();
    Seconds(1.1);
    ASSERT_TRUE(Shown());
    const auto left = manager->ActiveTimeLeft();
    button->Press();
    EXPECT_EQ(sdk->CountOf("ShowRewardedAd", "unit-instant"), 1);
    EXPECT_TRUE(adProvider->IsWatchingAd()->Value());
    EXPECT_EQ(Soft(), BigNumber(0)) << "paid once the advert is watched";
    // At most 300 frames, five seconds: an advert that does not end fails the assertion below and
    // does not hang the run.
    for (int i = 0; i < 300 && adProvider->IsWatchingAd()->Value(); ++i) {
        engine->Step(1.0 / 60.0);
    }
    ASSERT_FALSE(adProvider->IsWatchingAd()->Value());
    // Payment and pop-up are checked before another frame runs, so both must be done by the time
    // the watching flag drops.
    EXPECT_EQ(Soft(), BigNumber(1000));
    EXPECT_EQ(popUp->shows, 1);
    ASSERT_EQ(popUp->Rewards().size(), 1u);
    Frames(1);
    EXPECT_FALSE(Shown()) << "a watched offer ends in the next frame";
    EXPECT_GT(manager->TotalActiveTime(), left) << "the offer's time stood still while the advert played";
    Seconds(1.1);
    ASSERT_TRUE(Shown());
    button->Press();
    // One second is enough for the whole second advert. The balance must grow from 1000 to 2000,
    // which shows that the advert can be shown again and that each watch pays once.
    Seconds(1.0);
    EXPECT_EQ(Soft(), BigNumber(2000));
    EXPECT_EQ(popUp->shows, 2);
}

TEST_F(InstantIncomeButtonTest, AFailedAdvertPaysNothingAndLeavesTheOfferOnScreen) {
    Make();
    Seconds(1.1);
    // Scripts the outcome of the unit's next show, so it has to be queued before the press.
    sdk->QueueShow("unit-instant", LocalMediationSdk::HiddenWithoutReward());
    button->Press();
    Seconds(1.0);
    EXPECT_EQ(Soft(), BigNumber(0));
    EXPECT_EQ(popUp->shows, 0);
    // Only about 2.1 s have passed, so the offer's own time is far from over; a failed advert must
    // not end it early.
    EXPECT_TRUE(Shown());
}

// Two kinds of placement compete for the offers, and the button must follow the kind of the one on
// offer, not merely that there is one.
TEST_F(InstantIncomeButtonTest, AnOfferOfAnotherKindIsNotShown) {
    Make({sys::MakeRef<OtherPlacement>()});
    std::vector<bool> seen;
    for (int i = 0; i < 4; ++i) {
        // Each round waits for an offer and then for its end. The longest wait is the 60 s of an
        // instant income offer, well inside the 120 s limit.
        ASSERT_TRUE(FramesUntil([&] { return manager->ActiveTimedAd()->Value() != nullptr; }));
        // The cast gives null for the other kind, so the comparison below covers both the shown
        // and the hidden case.
        const bool ours = std::dynamic_pointer_cast<InstantIncomeTimedAdPlacement>(
                              manager->ActiveTimedAd()->Value()) != nullptr;
        EXPECT_EQ(Shown(), ours);
        seen.push_back(ours);
        ASSERT_TRUE(FramesUntil([&] { return manager->ActiveTimedAd()->Value() == nullptr; }));
        EXPECT_FALSE(Shown());
    }
    // Both kinds must turn up among the four offers, or the loop would have tested one side only.
    EXPECT_NE(std::count(seen.begin(), seen.end(), true), 0);
    EXPECT_NE(std::count(seen.begin(), seen.end(), false), 0);
}

TEST_F(InstantIncomeButtonTest, WithoutItsManagerTheButtonStartsNothing) {
    Make();
    Seconds(1.1);
    ASSERT_TRUE(Shown());
    // The manager and its offer go on running; the presenter alone is cut off from them. The press
    // that follows calls the button directly, so it must do nothing even while an offer stands.
    presenter->Model()->Set(nullptr);
    button->Press();
    Seconds(0.5);
    EXPECT_EQ(sdk->CountOf("ShowRewardedAd"), 0);
    // Back on the manager, the offer is shown and clicks work again.
    presenter->Model()->Set(manager);
    // Checked without a frame in between: setting the model must pick up the offer that already
    // stands, not wait for the next one.
    EXPECT_TRUE(Shown());
    EXPECT_EQ(amount->GetText(), "+" + BigNumber(1000).ToString() + " soft-currency");
    button->Press();
    EXPECT_EQ(sdk->CountOf("ShowRewardedAd"), 1);
}

TEST_F(InstantIncomeButtonTest, DisposingEndsTheCycleAndNoCoroutineIsLeft) {
    Make();
    Seconds(1.1);
    ASSERT_TRUE(Shown());
    // Shows that the cycle really counts as a live task; without this the later return to the
    // baseline would prove nothing.
    EXPECT_GT(tasks::LiveTaskCount(), liveTasksBefore);
    manager->Dispose();
    EXPECT_FALSE(Shown()) << "the offer ends with its manager";
    // The offer is gone at once on disposal, but the coroutine gets a few frames to finish.
    Seconds(0.1);
    EXPECT_EQ(tasks::LiveTaskCount(), liveTasksBefore) << "the cycle's coroutine is gone";
    // Ten seconds is many times the one second interval, so a cycle still running would have made
    // a new offer.
    Seconds(10);
    EXPECT_FALSE(Shown());
    engine::Destroy(presenter->GetGameObject());
    // A frame lets the destruction take effect before the tasks are counted again.
    Frames(1);
    EXPECT_EQ(tasks::LiveTaskCount(), liveTasksBefore);
}

namespace {

// The income buff and its button over a real processing pipeline. Make takes the seconds one
// advert adds and the maximum, so that each test can choose how they relate.
struct BoostIncomeButtonTest : AdvertsTest {
    sys::Ref<IncomeBuffAdPlacementConfig> config = sys::MakeRef<IncomeBuffAdPlacementConfig>();
    sys::Ref<Kavo::ProcessingPipelines::ProcessingPipeline<BigNumber>> globalIncome =
        sys::MakeRef<Kavo::ProcessingPipelines::ProcessingPipeline<BigNumber>>();
    sys::Ref<IncomeBuffAdPlacement> buff;
    sys::Ref<BoostIncomeButtonPresenter> presenter;
    sys::Ref<engine::Button> button;
    sys::Ref<engine::Slider> slider;

    void Make(float added, float max) {
        config->AddedTimePerAdInSeconds = added;
        config->MaxActiveTimeInSeconds = max;
        config->IncomeMultiplier = 2;
        buff = sys::MakeRef<IncomeBuffAdPlacement>(Advert("unit-buff", "IncomeBuff"), config, globalIncome);
        auto object = Child("BoostIncome");
        object->SetActive(false);
        presenter = object->AddComponent<BoostIncomeButtonPresenter>();
        // Here the button shares the presenter's object, unlike the instant income button, so it
        // is not hidden with the state of the offer.
        button = object->AddComponent<engine::Button>();
        slider = Child("Slider", object)->AddComponent<engine::Slider>();
        presenter->button = button;
        presenter->slider = slider;
        presenter->Model()->Set(buff);
        object->SetActive(true);
    }
    // Clicks and lets the advert run to its end.
    void Watch() {
        button->Press();
        // A press that starts no advert leaves the flag false, so the loop ends at once and Watch
        // costs a single frame. Tests use this to try a click that must be refused.
        for (int i = 0; i < 300 && adProvider->IsWatchingAd()->Value(); ++i) {
            engine->Step(1.0 / 60.0);
        }
        Frames(1);
    }
    // Runs 10 through the pipeline: 10 comes back without the buff, 20 with the multiplier of 2.
    float Income() { return globalIncome->Process(BigNumber(10)).ToFloat(); }
};

} // namespace

TEST_F(BoostIncomeButtonTest, EachClickWatchesAnAdvertUntilTheMaximumAndTheSliderShowsTheTimeLeft) {
    Make(300, 900);
    Frames(1);
    EXPECT_EQ(slider->Value(), 0.0f);
    EXPECT_EQ(Income(), 10.0f);
    Watch();
    EXPECT_EQ(sdk->CountOf("ShowRewardedAd", "unit-buff"), 1);
    EXPECT_TRUE(buff->IsActive()->Value());
    EXPECT_EQ(Income(), 20.0f) << "income doubled while the buff runs";
    // 300 s of 900 s is a third. The tolerance of 0.001 stands for 0.9 s, which leaves room for
    // time that runs during the frames.
    EXPECT_NEAR(slider->Value(), 1.0f / 3.0f, 0.001f);
    Watch();
    Watch();
    EXPECT_EQ(sdk->CountOf("ShowRewardedAd", "unit-buff"), 3);
    EXPECT_NEAR(slider->Value(), 1.0f, 0.001f) << "the slider is full at the maximum";
    // About 900 s are left and another 300 s would go beyond the maximum, so this click must be
    // refused.
    Watch();
    EXPECT_EQ(sdk->CountOf("ShowRewardedAd", "unit-buff"), 3) << "no advert while its time does not fit";

    // The countdown: the slider falls with the time left.
    Seconds(300.2, 0.25);
    EXPECT_NEAR(slider->Value(), 600.0f / 900.0f, 0.002f);
    EXPECT_TRUE(buff->CanWatchAd()->Value());
    Watch();
    EXPECT_EQ(sdk->CountOf("ShowRewardedAd", "unit-buff"), 4);
    EXPECT_NEAR(slider->Value(), 1.0f, 0.002f);
    // Longer than the full 900 s, so the buff must have run out.
    Seconds(901.0, 0.25);
    EXPECT_FALSE(buff->IsActive()->Value());
    EXPECT_EQ(slider->Value(), 0.0f) << "empty when the buff ends";
    EXPECT_EQ(Income(), 10.0f);
}

TEST_F(BoostIncomeButtonTest, AFailedAdvertNeitherStartsTheBuffNorMovesTheSlider) {
    Make(300, 900);
    sdk->QueueShow("unit-buff", LocalMediationSdk::DisplayFailedThenHidden());
    Watch();
    // The count covers shows that were asked for, so the failed one is included.
    EXPECT_EQ(sdk->CountOf("ShowRewardedAd", "unit-buff"), 1);
    EXPECT_FALSE(buff->IsActive()->Value());
    EXPECT_EQ(slider->Value(), 0.0f);
    Watch();
    EXPECT_TRUE(buff->IsActive()->Value()) << "the next click tries again";
}

TEST_F(BoostIncomeButtonTest, OneAdvertAboveTheMaximumFillsTheSliderExactly) {
    Make(1200, 900);
    // 1200 s do not fit under 900 s, yet the first advert is allowed because no buff is running.
    // The plain ratio would be 4/3, while the slider must read exactly 1.
    Watch();
    EXPECT_EQ(slider->Value(), 1.0f);
    Watch();
    EXPECT_EQ(sdk->CountOf("ShowRewardedAd", "unit-buff"), 1);
}

TEST_F(BoostIncomeButtonTest, WithoutAMaximumTheSliderStaysEmpty) {
    Make(300, 0);
    // The maximum is the divisor of the slider's share, and dividing by zero would give infinity
    // or NaN, so zero has to be handled apart.
    Watch();
    EXPECT_EQ(slider->Value(), 0.0f);
    EXPECT_FALSE(std::isnan(slider->Value()));
}

TEST_F(BoostIncomeButtonTest, DisposingTheBuffEndsItsCountdownAndNoCoroutineIsLeft) {
    Make(300, 900);
    Watch();
    ASSERT_TRUE(buff->IsActive()->Value());
    Seconds(1.0);
    EXPECT_GT(tasks::LiveTaskCount(), liveTasksBefore);
    // The flag and the income must be back at once, with no frame in between; the coroutine has
    // half a second to end.
    buff->Dispose();
    EXPECT_FALSE(buff->IsActive()->Value());
    EXPECT_EQ(Income(), 10.0f);
    Seconds(0.5);
    EXPECT_EQ(tasks::LiveTaskCount(), liveTasksBefore) << "the countdown's coroutine is gone";
    engine::Destroy(presenter->GetGameObject());
    Frames(1);
    EXPECT_EQ(tasks::LiveTaskCount(), liveTasksBefore);
}
