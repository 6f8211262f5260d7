/*
 * Presses the buttons of the idle reward pop-up and of the generator upgrade view, with fakes in
 * place of their models, and reads back texts, slider, icon bursts and counters. The pop-up's
 * fixture wires its presenter while the object is inactive and then activates it. The fake income
 * and the icon recorder write to one list of events, so the order of burst and claim can be
 * checked. Adverts stay pending until a test settles them. The upgrade view is driven by a
 * reactive level that the fake upgrade raises.
 */
#include "Domain/IdleIncome/IIdleIncomeController.h"
#include "Domain/IncomeGenerators/IIncomeGenerator.h"
#include "Inventory/Runtime/Items/StackableInventoryItems/StackableInventoryItem.h"
#include "Presentation/Meta/IdlePopUpPresenter.h"
#include "Presentation/Meta/IncomeGeneratorUpgradePresenter.h"
#include "engine/ui/Slider.h"
#include "project/Presentation/Meta/MetaTestSupport.h"
#include "rx/Subject.h"
#include "tasks/TaskCompletionSource.h"

#include <limits>

using namespace metatests;
using Kavo::BigNumbers::BigNumber;
using Kavo::Ringfort::Presentation::IdlePopUpPresenter;
using Kavo::Ringfort::Presentation::IncomeGeneratorUpgradePresenter;

namespace {

// Time away is fixed at 30 minutes out of 2 hours. The reward can be changed by a test at any
// moment, even while an advert is pending, and claiming does not reset it.
class FakeIdleIncome final : public Kavo::Ringfort::IdleIncome::IIdleIncomeController {
public:
    BigNumber reward = BigNumber(120.0f);
    // Points at the fixture's list and is not owned. It is null until Build sets it, and a claim
    // made before that is counted but not listed.
    std::vector<std::string>* events = nullptr;
    int claims = 0;
    int adverts = 0;
    std::vector<tasks::TaskCompletionSource<bool>> pendingAdverts;

    sys::Ref<rx::IReadOnlyReactiveProperty<sys::DateTimeOffset>> LastClaimedTime() const override {
        return last;
    }
    BigNumber LastIdleReward() const override { return reward; }
    sys::TimeSpan CurrentIdleTime() const override { return sys::TimeSpan::FromMinutes(30); }
    sys::TimeSpan MaxIdleTime() const override { return sys::TimeSpan::FromHours(2); }
    void ClaimIdleReward() override {
        ++claims;
        if (events) {
            events->push_back("claim");
        }
    }
    tasks::Task<bool> WatchDoubleIncomeAd() override {
        ++adverts;
        // Every call opens its own pending advert and settles nothing, so a test picks one by the
        // order of the calls: the first is pendingAdverts[0].
        pendingAdverts.emplace_back();
        return pendingAdverts.back().Task();
    }

private:
    sys::Ref<rx::ReactiveProperty<sys::DateTimeOffset>> last =
        sys::MakeRef<rx::ReactiveProperty<sys::DateTimeOffset>>(sys::DateTimeOffset());
};

struct IdlePopUpTest : ScreenTest {
    // An advert still showing ends unwatched: its wait holds the model that holds it.
    ~IdlePopUpTest() override {
        // TrySetResult leaves an advert that a test has already settled as it is, so the loop can
        // go over all of them.
        for (auto& advert : model->pendingAdverts) {
            advert.TrySetResult(false);
        }
    }

    sys::Ref<FakeIdleIncome> model = sys::MakeRef<FakeIdleIncome>();
    sys::Ref<RecordingFlyingIcons> icons = sys::MakeRef<RecordingFlyingIcons>();
    sys::Ref<IdlePopUpPresenter> presenter;
    sys::Ref<engine::Button> claim;
    sys::Ref<engine::Button> advert;
    sys::Ref<Kavo::UI::TextView> timer;
    sys::Ref<engine::Slider> slider;
    std::vector<std::string> events;

    void Build() {
        auto object = Child("IdlePopUp");
        // The object stays inactive until the fields and the model are set, so that the presenter
        // does not start with half of them missing.
        object->SetActive(false);
        presenter = object->AddComponent<IdlePopUpPresenter>();
        claim = NewButton("Claim", object);
        advert = NewButton("Double", object);
        timer = NewText("Timer", "{0} / {1}", 2, object);
        slider = Child("Slider", object)->AddComponent<engine::Slider>();
        auto source = Child("Source", object);
        // A position away from the origin lets a test tell the real source of a burst from a
        // default one.
        source->GetTransform()->SetPosition({3.0f, 4.0f, 0.0f});
        // Claim is registered as a close button, so closing the pop-up this way is also what
        // collects the reward.
        presenter->closeButtons = {claim};
        presenter->watchAdButton = advert;
        presenter->timerText = timer;
        presenter->idleTimeSlider = slider;
        presenter->flyingIconsSource = source->GetTransform();
        presenter->flyingIconsController->Set(icons);
        presenter->rewardPresenter.presentationProvider->Set(provider);
        presenter->rewardPresenter.texts.push_back({"+{amount}", NewText("Reward", "", 0, object), {}});
        // From here both the model and the icons write to the same list, which makes their order
        // visible.
        model->events = &events;
        icons->onBurst = [this] { events.push_back("burst"); };
        presenter->Model()->Set(model);
        object->SetActive(true);
    }
};

} // namespace

TEST_F(IdlePopUpTest, ShowsTheTimeAwayOutOfTheMostAndTheBar) {
    Build();
    EXPECT_EQ(timer->GetText(), "30m 0s / 2h 0m");
    // 30 minutes of 120 is 0.25.
    EXPECT_FLOAT_EQ(slider->Value(), 0.25f);
    EXPECT_NE(presenter->rewardPresenter.texts[0].TextView->GetText().find("120"), std::string::npos)
        << presenter->rewardPresenter.texts[0].TextView->GetText();
}

TEST_F(IdlePopUpTest, ClaimingBurstsTheRewardsIconsBeforeTheRewardIsPaid) {
    Build();
    claim->Press();
    // Comparing the whole list checks the order and also that each happened exactly once.
    EXPECT_EQ(events, (std::vector<std::string>{"burst", "claim"}));
    ASSERT_EQ(icons->bursts.size(), 1u);
    EXPECT_EQ(icons->bursts[0].count, 120);
    EXPECT_EQ(icons->bursts[0].maxParticles, 50);
    EXPECT_FLOAT_EQ(icons->bursts[0].source.x, 3.0f);
}

TEST_F(IdlePopUpTest, ADoubledRewardBurstsTwiceTheAmountOnlyAfterTheAdvertSucceeds) {
    Build();
    advert->Press();
    EXPECT_TRUE(icons->bursts.empty());
    // The reward offered when the click came counts, whatever it is when the advert ends.
    model->reward = BigNumber(5.0f);
    // The burst is expected as soon as this call returns: no frame is stepped, so the code waiting
    // on the advert has to continue inside it.
    model->pendingAdverts[0].TrySetResult(true);
    ASSERT_EQ(icons->bursts.size(), 1u);
    // Twice the 120 offered at the click. Reading the reward again after the advert would give 2 x
    // 5 = 10.
    EXPECT_EQ(icons->bursts[0].count, 240);
    EXPECT_EQ(icons->bursts[0].maxParticles, 100);
    // The pop-up makes no separate claim after an advert, so the reward is not collected a second
    // time through the normal path.
    EXPECT_EQ(model->claims, 0);
}

TEST_F(IdlePopUpTest, AFailedAdvertShowsNothingAndTheButtonWorksAgain) {
    Build();
    advert->Press();
    model->pendingAdverts[0].TrySetResult(false);
    EXPECT_TRUE(icons->bursts.empty());
    advert->Press();
    // A second advert can start only if the failed one also cleared the mark that blocks further
    // taps.
    EXPECT_EQ(model->adverts, 2);
}

TEST_F(IdlePopUpTest, ASecondTapWhileTheAdvertShowsIsIgnored) {
    Build();
    advert->Press();
    advert->Press();
    advert->Press();
    EXPECT_EQ(model->adverts, 1);
    EXPECT_TRUE(presenter->IsWatchingAd());
}

TEST_F(IdlePopUpTest, AnAdvertThatEndsAfterThePopUpWasUnloadedTouchesNothing) {
    Build();
    advert->Press();
    engine::Destroy(presenter->GetGameObject());
    // Gives the engine a frame to carry out the destruction before the advert ends.
    Frames(1);
    // The fixture's own reference is dropped as well, so it does not keep the presenter alive when
    // the result arrives.
    presenter = nullptr;
    model->pendingAdverts[0].TrySetResult(true);
    EXPECT_TRUE(icons->bursts.empty());
}

TEST_F(IdlePopUpTest, ClicksAreTakenOnlyWhileThePopUpsSceneTakesInput) {
    Build();
    // The buttons still exist and can be pressed after this; what must stop is the effect of the
    // presses on the model.
    root->OnBeforeSceneUnload();
    claim->Press();
    advert->Press();
    EXPECT_EQ(model->claims, 0);
    EXPECT_EQ(model->adverts, 0);
}

TEST(IdlePopUpIconCount, ARewardBecomesACountClampedBeforeItIsAnInteger) {
    // This is 2147483647. The case of 2.0e9 lies below it and is held exactly by a float, so its
    // count must come out exact, while 3.0e9 lies above and is cut to the limit.
    constexpr auto Largest = std::numeric_limits<std::int32_t>::max();
    struct Case {
        const char* name;
        BigNumber reward;
        std::int32_t expected;
    } cases[] = {
        {"a whole reward", BigNumber(120.0f), 120},
        {"a fraction is floored", BigNumber(7.9f), 7},
        {"nothing", BigNumber(0.0f), 0},
        {"a negative reward flies nothing", BigNumber(-5.0f), 0},
        {"just below the integers", BigNumber(2.0e9f), 2000000000},
        // A plain float-to-int conversion of these wraps to a negative count.
        {"past the integers", BigNumber(3.0e9f), Largest},
        {"far past the integers", BigNumber(1.0f, 40), Largest},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IdlePopUpPresenter::IconCount(c.reward), c.expected) << c.name;
    }
}

TEST_F(IdlePopUpTest, TwiceARewardNearTheTopOfTheIntegersFliesTheLargestCount) {
    // 1.5e9 fits a 32-bit integer but its double, 3.0e9 does not. The doubling therefore has to
    // happen on the big number, with the clamp after it; doubling the finished count would
    // overflow.
    model->reward = BigNumber(1.5e9f);
    Build();
    advert->Press();
    model->pendingAdverts[0].TrySetResult(true);
    ASSERT_EQ(icons->bursts.size(), 1u);
    EXPECT_EQ(icons->bursts[0].count, std::numeric_limits<std::int32_t>::max());
}

namespace {

// Starts at level 1 of 3, so two upgrades succeed and a third is refused.
class FakeUpgrade final : public Kavo::Ringfort::LevelUpgrades::ILevelUpgrade {
public:
    sys::Ref<rx::ReactiveProperty<std::int32_t>> level = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(1);
    sys::Ref<rx::ReactiveProperty<std::int32_t>> max = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(3);
    // Counts refused attempts as well as successful ones.
    int tries = 0;

    const std::string& Id() const override { return id; }
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> CurrentLevel() const override { return level; }
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> MaxLevel() const override { return max; }
    // The price is 100 times the level asked for, so the text on screen tells which level the
    // presenter requested: 200 means level 2.
    std::vector<sys::Ref<Kavo::Inventory::IInventoryItem>>
    GetCostForLevel(std::int32_t target) const override {
        return {sys::MakeRef<Kavo::Inventory::StackableInventoryItem<BigNumber>>(
            "soft-currency", BigNumber(static_cast<float>(target * 100)))};
    }
    bool TryUpgrade() override {
        ++tries;
        // At the maximum the level is left alone, so its observers are not notified by a refused
        // upgrade.
        if (level->Value() >= max->Value()) {
            return false;
        }
        level->SetValue(level->Value() + 1);
        return true;
    }
    void Reset() override { level->SetValue(0); }

private:
    std::string id = "mine";
};

class FakeGenerator final : public Kavo::Ringfort::IncomeGenerators::IIncomeGenerator {
public:
    sys::Ref<FakeUpgrade> upgrade = sys::MakeRef<FakeUpgrade>();
    sys::Ref<rx::ReactiveProperty<BigNumber>> income =
        sys::MakeRef<rx::ReactiveProperty<BigNumber>>(BigNumber(5.0f));
    // Half a tick per second, chosen apart from 1 so that a rate and an interval cannot be
    // mistaken for each other.
    sys::Ref<rx::ReactiveProperty<BigNumber>> frequency =
        sys::MakeRef<rx::ReactiveProperty<BigNumber>>(BigNumber(0.5f));

    const std::string& Id() const override { return id; }
    sys::Ref<Kavo::Ringfort::LevelUpgrades::ILevelUpgrade> LevelUpgrade() const override { return upgrade; }
    sys::TimeSpan TimeSinceLastIncomeTick() const override { return {}; }
    sys::Ref<rx::IObservable<BigNumber>> OnIncomeTick() override { return ticks; }
    sys::Ref<rx::IReadOnlyReactiveProperty<BigNumber>> IncomePerTick() const override { return income; }
    sys::Ref<rx::IReadOnlyReactiveProperty<BigNumber>> IncomeTicksPerSecond() const override {
        return frequency;
    }

private:
    std::string id = "mine";
    sys::Ref<rx::Subject<BigNumber>> ticks = sys::MakeRef<rx::Subject<BigNumber>>();
};

} // namespace

TEST_F(ScreenTest, TheUpgradePresenterFollowsTheLevelAndAtTheMaximumShowsNoCostAndBuysNothing) {
    auto generator = sys::MakeRef<FakeGenerator>();
    auto object = Child("Generator");
    // As with the pop-up, the object is activated only after its fields and model are set.
    object->SetActive(false);
    auto presenter = object->AddComponent<IncomeGeneratorUpgradePresenter>();
    presenter->incomeText = NewText("Income", "+{0}", 1, object);
    presenter->incomeFrequencyText = NewText("Frequency", "every {0}s", 1, object);
    presenter->upgradeCostText = NewText("Cost", "{0}", 1, object);
    presenter->levelText = NewText("Level", "Lv {0}", 1, object);
    presenter->upgradeButton = NewButton("Upgrade", object);
    presenter->Model()->Set(generator);
    object->SetActive(true);

    EXPECT_EQ(presenter->incomeText->GetText(), "+5");
    // The text shows the time between ticks, 1 / 0.5 = 2 s, and not the rate itself.
    EXPECT_EQ(presenter->incomeFrequencyText->GetText(), "every 2s");
    EXPECT_EQ(presenter->levelText->GetText(), "Lv 1");
    // At level 1 the cost shown is that of the next level, (1 + 1) x 100.
    EXPECT_EQ(presenter->upgradeCostText->GetText(), "200");

    presenter->upgradeButton->Press();
    EXPECT_EQ(presenter->levelText->GetText(), "Lv 2");
    EXPECT_EQ(presenter->upgradeCostText->GetText(), "300");
    presenter->upgradeButton->Press();
    EXPECT_EQ(presenter->levelText->GetText(), "Lv 3");
    // There is no level 4 to buy, so the text reads 0 and not the 400 that the fake would still
    // quote for it.
    EXPECT_EQ(presenter->upgradeCostText->GetText(), "0");
    presenter->upgradeButton->Press();
    // The last press must change neither the level nor the cost.
    EXPECT_EQ(generator->upgrade->level->Value(), 3);
    EXPECT_EQ(presenter->upgradeCostText->GetText(), "0");
}
