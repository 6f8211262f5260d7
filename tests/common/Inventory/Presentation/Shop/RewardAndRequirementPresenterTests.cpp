/*
 * Tests the presenters that show shop rewards and purchase requirements. For rewards, a fixture
 * builds an inventory, a provider and a recording icons controller; a presenter is set up with a
 * reward, the reward is granted, and the test reads the label and the recorded bursts. For
 * requirements, a fake clock is moved by hand and the test checks which objects are active and
 * what time is shown. Both halves also check that a second SetUp on the same presenter lets go of
 * the first model.
 */
#include "Inventory/Presentation/InventoryItemPresentationProvider.h"
#include "Inventory/Presentation/Shop/PurchaseOptionRequirements/DailyPurchaseOptionRequirementPresenter.h"
#include "Inventory/Presentation/Shop/PurchaseOptionRequirements/TimedPurchaseOptionRequirementPresenter.h"
#include "Inventory/Presentation/Shop/PurchaseRewards/ShopOfferCurrencyPurchaseRewardPresenter.h"
#include "Inventory/Presentation/Shop/PurchaseRewards/ShopOfferFirstPurchaseCurrencyRewardPresenter.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "TimeProvider/TimeProvider.h"
#include "TimeProvider/TimeProviderReactiveAsset.h"
#include "common/Inventory/Shop/ShopTestSupport.h"
#include "common/UI/UiTest.h"

#include <limits>

using namespace Kavo::Shop;
using namespace Kavo::Shop::Presentation;
using Kavo::Inventory::StackableInventoryItem;
using sys::DateTimeOffset;
using sys::TimeSpan;

namespace {

// Flying icons that record every burst.
class RecordingFlyingIcons final : public Kavo::FlyingIcons::IFlyingIconsController {
public:
    struct BurstCall {
        engine::Vector3 source;
        std::int32_t count;
        std::int32_t maxParticles;
    };
    std::vector<BurstCall> bursts;

    // Bursts do not raise this count, which stays at 0, so no amount in these tests is held back
    // for icons in flight.
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> OutstandingCount() const override {
        return outstanding_;
    }
    void AddConsumer(const sys::Ref<Kavo::FlyingIcons::IFlyingIconsBurstConsumer>&) override {}
    void RemoveConsumer(const sys::Ref<Kavo::FlyingIcons::IFlyingIconsBurstConsumer>&) override {}
    void Burst(engine::Vector3 source, std::int32_t count, std::int32_t max) override {
        bursts.push_back({source, count, max});
    }
    // Goes through Burst so that both ways of asking end up in the same list, and returns a
    // finished task so that a caller awaiting it does not wait.
    tasks::Task<> BurstAsync(engine::Vector3 source, std::int32_t count, std::int32_t max) override {
        Burst(source, count, max);
        return tasks::Task<>::CompletedTask();
    }
    sys::Ref<rx::IDisposable> IncreaseOutstandingCount(std::int32_t) override {
        return rx::Disposable::Empty();
    }

private:
    sys::Ref<rx::ReactiveProperty<std::int32_t>> outstanding_ =
        sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(0);
};

using IconsReference =
    Kavo::ReactiveAssets::ReactiveAssetReference<Kavo::FlyingIcons::IFlyingIconsController>;

std::string Amount(const std::string& digits) {
    return "<mspace=0.56em>" + digits + "</mspace>";
}

struct RewardPresenterTest : UiTest {
    testsupport::LogCapture log;
    sys::Ref<Kavo::Inventory::InventoryItemPresentationProvider> provider;
    // The element type of each stack has to match the reward type used with it: int for gems,
    // float for soft. Both start at 0, so the amount afterwards is the sum of the grants.
    sys::Ref<Kavo::Inventory::InventoryItemCollection> inventory =
        sys::MakeRef<Kavo::Inventory::InventoryItemCollection>(
            std::vector<sys::Ref<Kavo::Inventory::IInventoryItem>>{
                sys::MakeRef<StackableInventoryItem<std::int32_t>>("gems", 0),
                sys::MakeRef<StackableInventoryItem<float>>("soft", 0.0f)});
    sys::Ref<RecordingFlyingIcons> icons = sys::MakeRef<RecordingFlyingIcons>();

    // Declared as a member so that it covers SetUp, the test body and TearDown; 12.3k below is
    // expected with a decimal point.
    testsupport::CultureScope invariantCulture{""};

    void SetUp() override {
        UiTest::SetUp();
        provider = sys::MakeRef<Kavo::Inventory::InventoryItemPresentationProvider>(
            std::vector<sys::Ref<Kavo::Inventory::InventoryItemPresentationConfig>>{
                Kavo::Inventory::InventoryItemPresentationConfig::Builder()
                    .SetTypeId("gems")
                    .SetSingular("Gem")
                    .SetPlural("Gems")
                    .Build(),
                Kavo::Inventory::InventoryItemPresentationConfig::Builder()
                    .SetTypeId("soft")
                    .SetSingular("Soft")
                    .SetPlural("Softs")
                    .Build()});
    }
    void TearDown() override {
        provider = nullptr;
        UiTest::TearDown();
    }
    sys::Ref<Kavo::UI::TextView> View(const std::string& name = "Label") {
        auto object = Object(name);
        object->AddComponent<engine::Text>();
        return object->AddComponent<Kavo::UI::TextView>();
    }
    static std::string Shown(const sys::Ref<Kavo::UI::TextView>& view) { return view->GetText(); }
    // Each call makes a new reference, but all of them are bound to the one recorder in icons.
    sys::Ref<IconsReference> IconsRef() {
        auto reference = sys::MakeRef<IconsReference>();
        reference->Set(icons);
        return reference;
    }
    // Returns a presenter wired to one amount slot but without a reward; the test calls SetUp
    // itself. With withIcons false the controller field is left as it was created, which is the
    // case of a presenter without flying icons.
    template <class P>
    sys::Ref<P> CurrencyPresenter(const sys::Ref<Kavo::UI::TextView>& text, bool withIcons = true) {
        auto object = Object("Reward");
        // A position away from the origin, so that a burst's source can be told from a default
        // vector.
        object->GetTransform()->SetPosition({3, 4, 0});
        auto presenter = object->AddComponent<P>();
        presenter->rewardPresenter->presentationProvider->Set(provider);
        presenter->rewardPresenter->texts.push_back({"{amount}", text, {}});
        if (withIcons) {
            presenter->flyingIconsController = IconsRef();
        }
        return presenter;
    }
};

TEST_F(RewardPresenterTest, CurrencyRewardShowsItsAmountFollowsItAndBurstsOnGrant) {
    auto text = View("Amount");
    auto presenter = CurrencyPresenter<ShopOfferIntCurrencyPurchaseRewardPresenter>(text);
    auto amount = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(250);
    auto reward = sys::MakeRef<CurrencyPurchaseReward<>>(inventory, "gems", amount, "Offers_0");
    presenter->SetUp(reward);
    EXPECT_EQ(Shown(text), Amount("250"));

    reward->GrantReward();
    ASSERT_EQ(icons->bursts.size(), 1u);
    EXPECT_EQ(icons->bursts[0].count, 250);
    // Nothing in the test sets a limit, so 20 is the presenter's own: 250 gems still ask for no
    // more than 20 particles.
    EXPECT_EQ(icons->bursts[0].maxParticles, 20);
    // The burst starts at the presenter's own position, set in CurrencyPresenter.
    EXPECT_FLOAT_EQ(icons->bursts[0].source.x, 3.0f);
    EXPECT_FLOAT_EQ(icons->bursts[0].source.y, 4.0f);

    amount->SetValue(300);
    EXPECT_EQ(Shown(text), Amount("300"));
    EXPECT_EQ(presenter->CurrencyToString(12345), "<mspace=0.56em>12.3k</mspace>");
}

TEST_F(RewardPresenterTest, FloatRewardBurstsWholeUnitsClampedToTheIntRange) {
    struct Case {
        float amount;
        std::int32_t units;
    };
    // 2.75 rounds down to 2, and 0.5 to 0, which still makes a burst call with count 0. 3e9
    // exceeds the int maximum of 2147483647 and infinity has no int value, so both are clamped;
    // converting them directly would be undefined behaviour.
    const Case cases[] = {{2.75f, 2},
                          {0.5f, 0},
                          {3e9f, std::numeric_limits<std::int32_t>::max()},
                          {std::numeric_limits<float>::infinity(), std::numeric_limits<std::int32_t>::max()}};
    for (const auto& c : cases) {
        // Emptied each round so that index 0 is this case's burst. The size of 1 also shows that
        // presenters from earlier rounds do not react to this reward.
        icons->bursts.clear();
        auto presenter = CurrencyPresenter<ShopOfferFloatCurrencyPurchaseRewardPresenter>(View());
        auto reward = sys::MakeRef<CurrencyPurchaseReward<float>>(inventory, "soft", c.amount, "Offers_1");
        presenter->SetUp(reward);
        reward->GrantReward();
        ASSERT_EQ(icons->bursts.size(), 1u) << c.amount;
        EXPECT_EQ(icons->bursts[0].count, c.units) << c.amount;
    }
}

// The inventory refuses a reward that is not a number, so its burst is never asked for; the
// rounding still gives 0 for it.
TEST(RewardIconsTest, NotANumberIsNoUnits) {
    // NaN compares false with every bound, so range checks such as less-than or greater-than would
    // not catch it.
    EXPECT_EQ(detail::WholeUnits(std::numeric_limits<float>::quiet_NaN()), 0);
    // Rounding goes towards negative infinity: -2.5 gives -3, where cutting off the fraction would
    // give -2. -3e9 lies below the int minimum of -2147483648 and is clamped to it.
    EXPECT_EQ(detail::WholeUnits(-2.5f), -3);
    EXPECT_EQ(detail::WholeUnits(-3e9f), std::numeric_limits<std::int32_t>::min());
}

TEST_F(RewardPresenterTest, WithoutFlyingIconsAGrantShowsNothingAndRaisesNoError) {
    auto presenter = CurrencyPresenter<ShopOfferIntCurrencyPurchaseRewardPresenter>(View(), false);
    auto reward = sys::MakeRef<CurrencyPurchaseReward<>>(inventory, "gems", 250, "Offers_0");
    presenter->SetUp(reward);
    EXPECT_NO_THROW(reward->GrantReward());
    // A reference bound to nothing is no controller either.
    presenter->flyingIconsController = sys::MakeRef<IconsReference>();
    EXPECT_NO_THROW(reward->GrantReward());
    EXPECT_TRUE(icons->bursts.empty());
    EXPECT_EQ(log->Count(sys::LogLevel::Error), 0u);
    // Two grants of 250 on a stack that began at 0: the reward is paid in full although no icons
    // are shown.
    EXPECT_EQ(inventory->GetStackableItemAmount<std::int32_t>("gems")->Value(), 500);
}

// Set up again, the presenter lets the first reward go: neither its amount nor its grant reach it.
TEST_F(RewardPresenterTest, ASecondSetUpReleasesTheFirstReward) {
    auto text = View("Amount");
    auto presenter = CurrencyPresenter<ShopOfferIntCurrencyPurchaseRewardPresenter>(text);
    auto firstAmount = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(10);
    auto first = sys::MakeRef<CurrencyPurchaseReward<>>(inventory, "gems", firstAmount, "Offers_0");
    auto second = sys::MakeRef<CurrencyPurchaseReward<>>(inventory, "gems", 20, "Offers_1");
    presenter->SetUp(first);
    presenter->SetUp(second);
    // Both events come from the released reward: a grant that would burst 10 icons and an amount
    // that would turn the text to 11.
    first->GrantReward();
    firstAmount->SetValue(11);
    EXPECT_TRUE(icons->bursts.empty());
    EXPECT_EQ(Shown(text), Amount("20"));
    second->GrantReward();
    ASSERT_EQ(icons->bursts.size(), 1u);
    EXPECT_EQ(icons->bursts[0].count, 20);
}

TEST_F(RewardPresenterTest, DestroyedCurrencyPresenterClearsItsTextAndHearsNoGrant) {
    auto text = View("Amount");
    auto presenter = CurrencyPresenter<ShopOfferIntCurrencyPurchaseRewardPresenter>(text);
    auto reward = sys::MakeRef<CurrencyPurchaseReward<>>(inventory, "gems", 250, "Offers_0");
    presenter->SetUp(reward);
    // Destroys at once, not at the end of the frame, so the text can be checked on the next line.
    // The label sits on an object of its own and outlives the presenter.
    engine::DestroyImmediate(presenter->GetGameObject());
    EXPECT_EQ(Shown(text), "");
    reward->GrantReward();
    EXPECT_TRUE(icons->bursts.empty());
}

// Adds a reward of 100 gems with a bonus of 50 that applies while bonusActive is true. The reward,
// both views and the presenter are made anew for each test, and calling the presenter's SetUp is
// left to the test.
struct FirstPurchaseTest : RewardPresenterTest {
    sys::Ref<rx::ReactiveProperty<bool>> bonusActive = sys::MakeRef<rx::ReactiveProperty<bool>>(true);
    sys::Ref<FirstPurchaseIntPurchaseReward> reward;
    sys::Ref<Kavo::UI::TextView> standard;
    sys::Ref<Kavo::UI::TextView> bonus;
    sys::Ref<ShopOfferFirstPurchaseIntCurrencyRewardPresenter> presenter;

    void SetUp() override {
        RewardPresenterTest::SetUp();
        standard = View("Standard");
        bonus = View("Bonus");
        reward =
            sys::MakeRef<FirstPurchaseIntPurchaseReward>(inventory, "gems", 100, "Offers_2", bonusActive, 50);
        reward->Initialize();
        presenter = Object("FirstPurchase")->AddComponent<ShopOfferFirstPurchaseIntCurrencyRewardPresenter>();
        presenter->standardRewardTextView = standard;
        presenter->firstPurchaseBonusTextView = bonus;
        presenter->flyingIconsController = IconsRef();
    }
    void TearDown() override {
        reward->Dispose();
        presenter = nullptr;
        standard = bonus = nullptr;
        RewardPresenterTest::TearDown();
    }
};

TEST_F(FirstPurchaseTest, BonusShowsUntilTheFirstGrantAndTheStandardAmountStays) {
    presenter->SetUp(reward);
    EXPECT_EQ(Shown(bonus), "50");
    EXPECT_EQ(Shown(standard), "100");
    EXPECT_TRUE(bonus->GetGameObject()->ActiveSelf());

    reward->GrantReward();
    // Granting uses up the bonus: the flag goes to false and the bonus view is hidden by the time
    // GrantReward returns.
    EXPECT_FALSE(bonusActive->Value());
    EXPECT_FALSE(bonus->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Shown(standard), "100");
    ASSERT_EQ(icons->bursts.size(), 1u);
    // Standard and bonus go out as one burst of 100 + 50 = 150. The bonus is counted although the
    // flag is already false when the grant returns.
    EXPECT_EQ(icons->bursts[0].count, 150);
    EXPECT_EQ(icons->bursts[0].maxParticles, 20);

    // Set from outside again, the bonus comes back.
    bonusActive->SetValue(true);
    EXPECT_TRUE(bonus->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Shown(standard), "100");
}

// Set up twice, the presenter still bursts once per grant.
TEST_F(FirstPurchaseTest, ASecondSetUpAttachesTheGrantOnce) {
    presenter->SetUp(reward);
    presenter->SetUp(reward);
    reward->GrantReward();
    // A subscription left over from the first call would make this 2.
    EXPECT_EQ(icons->bursts.size(), 1u);
}

struct RequirementPresenterTest : UiTest {
    testsupport::LogCapture log;
    // Midnight depends on the zone, so it is fixed to UTC, matching the zero offset that At uses.
    shoptests::ZoneScope zone{"UTC"};
    sys::Ref<Kavo::TimeProviders::FakeTimeProvider> clock =
        sys::MakeRef<Kavo::TimeProviders::FakeTimeProvider>();
    sys::Ref<Kavo::TimeProviders::TimeProviderReactiveAsset> clockAsset =
        sys::MakeRef<Kavo::TimeProviders::TimeProviderReactiveAsset>();
    sys::Ref<engine::GameObject> available;
    sys::Ref<engine::GameObject> unavailable;
    sys::Ref<Kavo::UI::TimeSpanView> timeLeft;

    void SetUp() override {
        UiTest::SetUp();
        clockAsset->OnLoaded();
        clockAsset->SetValue(clock);
        available = Object("Available");
        unavailable = Object("Unavailable");
        auto timeObject = Object("TimeLeft");
        timeObject->AddComponent<engine::Text>();
        timeLeft = timeObject->AddComponent<Kavo::UI::TimeSpanView>();
    }
    void TearDown() override {
        available = unavailable = nullptr;
        timeLeft = nullptr;
        UiTest::TearDown();
    }
    // A moment on one fixed day with zero offset. The arguments cannot reach into the next day, so
    // later moments are made by adding a TimeSpan.
    static DateTimeOffset At(int hour, int minute, int second = 0) {
        return DateTimeOffset(2024, 6, 15, hour, minute, second, TimeSpan::Zero());
    }
    std::string TimeShown() const { return timeLeft->GetText(); }
};

TEST_F(RequirementPresenterTest, DailyRequirementUsedAt2130ShowsTheTimeUntilMidnight) {
    clock->SetFakeNow(At(21, 30));
    // With the minimum date as its last use, the requirement starts out fulfilled.
    auto requirement = sys::MakeRef<DailyPurchaseOptionRequirement>(clock, DateTimeOffset::MinValue());
    requirement->Initialize();
    auto presenter = Object("Daily")->AddComponent<DailyPurchaseOptionRequirementPresenter>();
    presenter->isAvailableText = available;
    presenter->isUnavailableObject = unavailable;
    presenter->timeUntilAvailableText = timeLeft;
    presenter->timeProvider = clockAsset;
    presenter->SetUp(requirement);
    EXPECT_TRUE(available->ActiveSelf());
    EXPECT_FALSE(unavailable->ActiveSelf());
    EXPECT_FALSE(timeLeft->GetGameObject()->ActiveSelf());

    // Used at 21:30, it opens again at 00:00, which is 2h 30m away.
    requirement->OnPurchaseOptionUsed();
    EXPECT_FALSE(available->ActiveSelf());
    EXPECT_TRUE(unavailable->ActiveSelf());
    EXPECT_TRUE(timeLeft->GetGameObject()->ActiveSelf());
    EXPECT_EQ(TimeShown(), "2h 30m");

    // Past midnight the requirement is fulfilled again.
    clock->SetFakeNow(At(21, 30) + TimeSpan::FromHours(3));
    // The clock now reads 00:30 on the next day; frames are run so that the change can reach the
    // presenter.
    Frames(2);
    EXPECT_TRUE(available->ActiveSelf());
    EXPECT_FALSE(unavailable->ActiveSelf());
    requirement->Dispose();
}

TEST_F(RequirementPresenterTest, TimedRequirementShowsItsCoolDownAndThenTheAvailableObject) {
    clock->SetFakeNow(At(10, 0));
    // The time left runs to the last argument: from 10:00:00 to 10:01:30 is 1m 30s.
    auto requirement = sys::MakeRef<TimedPurchaseOptionRequirement>(clock, 5.0f, At(10, 1, 30));
    requirement->Initialize();
    auto presenter = Object("Timed")->AddComponent<TimedPurchaseOptionRequirementPresenter>();
    presenter->isAvailableText = available;
    presenter->timeUntilAvailableText = timeLeft;
    presenter->timeProvider = clockAsset;
    presenter->SetUp(requirement);
    EXPECT_FALSE(available->ActiveSelf());
    EXPECT_TRUE(timeLeft->GetGameObject()->ActiveSelf());
    EXPECT_EQ(TimeShown(), "1m 30s");

    // One second past the end, so the check does not hang on how the exact moment itself is
    // treated.
    clock->SetFakeNow(At(10, 1, 31));
    Frames(2);
    EXPECT_TRUE(available->ActiveSelf());
    EXPECT_FALSE(timeLeft->GetGameObject()->ActiveSelf());
    requirement->Dispose();
}

// Set up again, a requirement presenter follows only the new requirement.
TEST_F(RequirementPresenterTest, ASecondSetUpReleasesTheFirstRequirement) {
    clock->SetFakeNow(At(21, 30));
    auto first = sys::MakeRef<DailyPurchaseOptionRequirement>(clock, DateTimeOffset::MinValue());
    auto second = sys::MakeRef<DailyPurchaseOptionRequirement>(clock, DateTimeOffset::MinValue());
    first->Initialize();
    second->Initialize();
    auto presenter = Object("Daily")->AddComponent<DailyPurchaseOptionRequirementPresenter>();
    // isUnavailableObject is left unset here; the presenter is expected to work with the other two
    // objects alone.
    presenter->isAvailableText = available;
    presenter->timeUntilAvailableText = timeLeft;
    presenter->timeProvider = clockAsset;
    presenter->SetUp(first);
    presenter->SetUp(second);
    // Only the first requirement is used. The second is still fulfilled, so the presenter has to
    // go on showing the available object.
    first->OnPurchaseOptionUsed();
    EXPECT_TRUE(available->ActiveSelf());
    EXPECT_FALSE(timeLeft->GetGameObject()->ActiveSelf());
    first->Dispose();
    second->Dispose();
}

TEST_F(RequirementPresenterTest, WithoutATimeProviderTheStateShowsAndAnErrorIsLogged) {
    clock->SetFakeNow(At(21, 30));
    // Last used at 21:00 on the same day, so at 21:30 it is unavailable from the start.
    auto requirement = sys::MakeRef<DailyPurchaseOptionRequirement>(clock, At(21, 0));
    requirement->Initialize();
    auto presenter = Object("Daily")->AddComponent<DailyPurchaseOptionRequirementPresenter>();
    presenter->isAvailableText = available;
    presenter->timeUntilAvailableText = timeLeft;
    presenter->SetUp(requirement);
    EXPECT_FALSE(available->ActiveSelf());
    EXPECT_TRUE(timeLeft->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(
        log->Contains(sys::LogLevel::Error,
                      "DailyPurchaseOptionRequirementPresenter on 'Daily' has no time provider; the time "
                      "left is not shown"));
    requirement->Dispose();
}

} // namespace
