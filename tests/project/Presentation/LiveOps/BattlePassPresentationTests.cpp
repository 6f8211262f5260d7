// The battle pass page, its ladder and bar, the unlock button and the premium pop-up, built by the
// game's own scene builders over a pass of five levels.
#include "BattlePass/Presentation/BattlePassLadderLayout.h"
#include "BattlePass/Presentation/BattlePassLevelEntryPresenter.h"
#include "BattlePass/Presentation/BattlePassMainMenuButtonPresenter.h"
#include "BattlePass/Presentation/BattlePassNextLevelProgressPresenter.h"
#include "BattlePass/Presentation/BattlePassPagePresenter.h"
#include "BattlePass/Presentation/PremiumBattlePassOfferPopUpPresenter.h"
#include "Bootstrapping/SceneKit.h"
#include "LiveOpsRig.h"
#include "UI/Text/TextView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

namespace {

using namespace liveops;
namespace BP = Kavo::Template::BattlePass::Presentation;
const std::string Page = boot::Scenes::BattlePassPage;
const std::string PopUp = boot::Scenes::PremiumBattlePassPopUp;

TEST(BattlePassLadderLayout, OverlayHeightsWorkedByHand) {
    // H 1000, T 20, B 30, S 10, N 5: entry (1000 - 50 - 40) / 5 = 182.
    const BP::LadderMetrics m{1000.0f, 20.0f, 30.0f, 10.0f, 5};
    struct Case {
        std::int32_t reached;
        float overlay;
    };
    // E = 30 + 192 per level from the reached one to 4; the overlay is E - 10.
    for (const Case& c : {Case{0, 980.0f}, Case{2, 596.0f}, Case{4, 212.0f}, Case{5, 20.0f}}) {
        // For level 2 reached, E is 30 + 3 * 192 = 606, so the overlay is 596 and the bar takes
        // the other 404. With all five reached just the bottom margin less the spacing is left, 30
        // - 10 = 20.
        const auto heights = BP::ComputeLevelOverlay(m, c.reached);
        ASSERT_TRUE(heights.has_value()) << c.reached;
        EXPECT_FLOAT_EQ(heights->levelOverlay, c.overlay) << c.reached;
        EXPECT_FLOAT_EQ(heights->progressBar, 1000.0f - c.overlay) << c.reached;
    }
    // Without levels there is no entry height to compute, as the division would be by zero, so the
    // result is empty and callers must check it before use.
    EXPECT_FALSE(BP::ComputeLevelOverlay({1000.0f, 20.0f, 30.0f, 10.0f, 0}, 0).has_value());
}

TEST(BattlePassLadderLayout, ScrollTargetIsClampedToTheScrollableRange) {
    struct Case {
        const char* name;
        std::int32_t level;
        float offset, content, viewport, expected;
    };
    // Level L's top: 20 + 192 (L - 1).
    for (const Case& c : {Case{"first level", 1, 0.0f, 1000.0f, 400.0f, 20.0f},
                          Case{"third level less the offset", 3, 10.0f, 1000.0f, 400.0f, 394.0f},
                          Case{"past the end", 5, 0.0f, 1000.0f, 400.0f, 600.0f},
                          Case{"offset above the top", 1, 50.0f, 1000.0f, 400.0f, 0.0f},
                          Case{"content shorter than the viewport", 3, 0.0f, 300.0f, 400.0f, 0.0f}}) {
        // The target is the level's top less the offset, held between 0 and content less viewport.
        // Level 3 gives 20 + 384 - 10 = 394; level 5 gives 788, cut to 1000 - 400 = 600; an offset
        // of 50 at level 1 gives -30, raised to 0. Content shorter than the viewport leaves no
        // range at all, so the answer is 0.
        EXPECT_FLOAT_EQ(
            BP::ComputeScrollPosition(20.0f, 182.0f, 10.0f, c.level, c.offset, c.content, c.viewport),
            c.expected)
            << c.name;
    }
}

TEST(BattlePassNextLevelBar, ShowsTheNextLevelItsProgressAndFraction) {
    struct Case {
        std::vector<std::int32_t> r;
        std::int32_t progress;
        std::int32_t next;
        std::int32_t requirement;
        float fraction;
        bool max;
    };
    // The fraction runs from the last reached requirement to the next: 15 lies halfway from 10 to
    // 20. A requirement met exactly counts as reached, so 20 already points to level 3 at fraction
    // 0, and a progress of 10 passes two levels that both ask for 10. Past the last level the next
    // level and requirement are 0 and the fraction is 1.
    for (const Case& c :
         {Case{{0, 10, 20, 30}, 0, 1, 10, 0.0f, false}, Case{{0, 10, 20, 30}, 15, 2, 20, 0.5f, false},
          Case{{0, 10, 20, 30}, 20, 3, 30, 0.0f, false}, Case{{0, 10, 10, 30}, 10, 3, 30, 0.0f, false},
          Case{{0, 0, 10}, 0, 2, 10, 0.0f, false}, Case{{0, 10, 20, 30}, 30, 0, 0, 1.0f, true},
          Case{{0, 10, 20, 30}, 99, 0, 0, 1.0f, true}}) {
        const auto shown = BP::BattlePassNextLevelProgressPresenter::Compute(c.r, c.progress);
        EXPECT_EQ(shown.isMax, c.max) << c.progress;
        EXPECT_EQ(shown.nextLevel, c.next) << c.progress;
        EXPECT_EQ(shown.nextRequirement, c.requirement) << c.progress;
        EXPECT_FLOAT_EQ(shown.fraction, c.fraction) << c.progress;
    }
    // Two equal requirements in a row: the step has no length, and the bar shows none of it.
    const auto flat = BP::BattlePassNextLevelProgressPresenter::Compute({0, 10, 10}, 5);
    // Progress 5 lies below both equal requirements, so level 1 is still the next one and the bar
    // stands at 5 / 10.
    EXPECT_EQ(flat.nextLevel, 1);
    EXPECT_FLOAT_EQ(flat.fraction, 0.5f);
}

// gtest builds the fixture anew for each test, so no pass, inventory or loaded scene carries over.
// Make has to come before Open, because the page takes its pass from the asset that Make fills.
struct BattlePassPage : ::testing::Test {
    Rig rig;
    // The presenter is looked up again on each call and is null while the scene is not loaded,
    // which is why tests assert it before reading through it.
    sys::Ref<BP::BattlePassPagePresenter> page() const {
        return rig.Find<BP::BattlePassPagePresenter>(Page, "BattlePassPage");
    }
    // Collects the ladder's active entries in level order, so index 0 is level 1. The cast is
    // unchecked and relies on the ladder's pool holding level entries alone.
    std::vector<sys::Ref<BP::BattlePassLevelEntryPresenter>> entries() const {
        std::vector<sys::Ref<BP::BattlePassLevelEntryPresenter>> shown;
        for (const auto& view : page()->levelEntryPresenters.FilledActiveComponents()) {
            shown.push_back(std::static_pointer_cast<BP::BattlePassLevelEntryPresenter>(view));
        }
        return shown;
    }
};

TEST_F(BattlePassPage, ShowsTheLadderReachedLevelsClaimsAndTheNextLevel) {
    // With 10 progress per level, 25 reaches level 2 and stands halfway to level 3. The claimed
    // item names track 0, level 1.
    rig.Make(5, 25, {{0, 1}});
    rig.Open(Page);
    ASSERT_TRUE(page());
    const auto shown = entries();
    ASSERT_EQ(shown.size(), 5u);
    for (int level = 1; level <= 5; ++level) {
        // Level 0 has no entry on the ladder, hence the shift by one between level and index.
        const auto& entry = *shown[static_cast<std::size_t>(level - 1)];
        EXPECT_EQ(entry.levelTexts[0]->GetText(), std::to_string(level));
        EXPECT_EQ(entry.levelReachedIndicators[0]->ActiveSelf(), level <= 2) << level;
        EXPECT_EQ(entry.levelNotReachedIndicators[0]->ActiveSelf(), level > 2) << level;
        // The free track is open to the reached levels; the premium one is locked everywhere.
        EXPECT_EQ(entry.tracks[0].lockedIndicators[0]->ActiveSelf(), level > 2) << level;
        // The premium track is not unlocked by default and nothing has bought it, so even the
        // reached levels 1 and 2 stay locked there.
        EXPECT_TRUE(entry.tracks[1].lockedIndicators[0]->ActiveSelf()) << level;
        EXPECT_EQ(entry.tracks[0].claimedIndicators[0]->ActiveSelf(), level == 1) << level;
    }
    EXPECT_EQ(rig.Text(Page, "NextLevelText"), "3");
    EXPECT_EQ(rig.Text(Page, "ProgressText"), "25/30");
    // (25 - 20) / (30 - 20) = 0.5.
    EXPECT_FLOAT_EQ(rig.Find<engine::Slider>(Page, "ProgressBar")->Value(), 0.5f);
    EXPECT_TRUE(rig.Object(Page, "PremiumOfferButton")->ActiveSelf());
    // The overlay covers levels 3 to 5 from the bottom of the ladder's content.
    auto overlay = page()->levelOverlay;
    EXPECT_TRUE(overlay->GetGameObject()->ActiveSelf());
    const auto metrics =
        std::dynamic_pointer_cast<engine::RectTransform>(page()->scrollContentGroup->GetTransform());
    // The expected heights come from the laid-out content height, so they hold whatever size the
    // entries get. The margins of 16 and the spacing of 12 must match those the scene builder
    // gives the ladder; changing them there means changing them here.
    const auto expected = BP::ComputeLevelOverlay({metrics->Height(), 16.0f, 16.0f, 12.0f, 5}, 2);
    ASSERT_TRUE(expected);
    EXPECT_NEAR(overlay->Height(), expected->levelOverlay, 0.5f);
    EXPECT_NEAR(page()->progressBar->Height(), expected->progressBar, 0.5f);
    // Level 1 is claimed: the view stops at level 2, the first reward waiting, less the offset.
    const float entryHeight =
        std::dynamic_pointer_cast<engine::RectTransform>(shown[0]->GetTransform())->Height();
    // Level 2's top is the top margin of 16, one entry and one spacing of 12; the scroll offset
    // then takes 12 off again.
    EXPECT_NEAR(page()->scrollRect->Content()->AnchoredPosition().y, 16.0f + entryHeight + 12.0f - 12.0f,
                0.5f);
}

TEST_F(BattlePassPage, APlainItemAppearingOnceShowsTheSingleRewardImageWithoutText) {
    rig.Make(5, 25);
    rig.Open(Page);
    const auto shown = entries();
    ASSERT_EQ(shown.size(), 5u);
    // Level 2 of the free track pays one ticket, an item listed without an amount.
    const auto& ticket = *shown[1]->tracks[0].RewardPresenter;
    EXPECT_TRUE(ticket.singleRewardImage->ActiveSelf());
    EXPECT_FALSE(ticket.multiRewardImage->ActiveSelf());
    EXPECT_FALSE(ticket.rewardTexts[0]->GetGameObject()->ActiveSelf());
    // Level 1 pays 50 of a stackable currency, so the amount has to be readable and the single
    // image gives way to text.
    const auto& gems = *shown[0]->tracks[0].RewardPresenter;
    EXPECT_FALSE(gems.singleRewardImage->ActiveSelf());
    EXPECT_TRUE(gems.rewardTexts[0]->GetGameObject()->ActiveSelf());
    // The odd plural is the rig's own, which appends an s to the item id. The closing tag before
    // it shows that the number is set in fixed-width digits.
    EXPECT_NE(gems.rewardTexts[0]->GetText().find("50</mspace> hard-currencys"), std::string::npos);
}

TEST_F(BattlePassPage, AClaimBurstsGemsFromItsButtonAndMarksTheLevel) {
    rig.Make(5, 25);
    rig.Open(Page);
    auto entry = entries()[0];
    entry->tracks[0].ClaimButton->Press();
    ASSERT_EQ(rig.hardCurrencyIcons->bursts.size(), 1u);
    EXPECT_EQ(rig.hardCurrencyIcons->bursts[0].count, 50);
    // The inventory starts empty, so 50 is exactly what this claim granted.
    EXPECT_EQ(rig.inventory->GetStackableItemAmount<int>("hard-currency")->Value(), 50);
    EXPECT_TRUE(entry->tracks[0].claimedIndicators[0]->ActiveSelf());
    // Claimed once: a second press changes nothing.
    entry->tracks[0].ClaimButton->Press();
    EXPECT_EQ(rig.hardCurrencyIcons->bursts.size(), 1u);
}

TEST_F(BattlePassPage, AtTheLastLevelTheBarReadsMaxAndIsFull) {
    // Five levels of 10 put the last requirement at 50, which counts as reached when met exactly.
    rig.Make(5, 50);
    rig.Open(Page);
    EXPECT_EQ(rig.Text(Page, "NextLevelText"), "MAX");
    EXPECT_FLOAT_EQ(rig.Find<engine::Slider>(Page, "ProgressBar")->Value(), 1.0f);
    EXPECT_FALSE(rig.Object(Page, "ProgressText")->ActiveSelf());
}

TEST_F(BattlePassPage, APassWhoseOnlyLevelIsZeroOpensAnEmptyLadderWithoutTheOverlay) {
    // With no levels above 0 the one requirement is 0, so a progress of 0 is already the maximum.
    rig.Make(0, 0);
    rig.Open(Page);
    ASSERT_TRUE(page());
    EXPECT_TRUE(entries().empty());
    EXPECT_FALSE(page()->levelOverlay->GetGameObject()->ActiveSelf());
    EXPECT_EQ(rig.Text(Page, "NextLevelText"), "MAX");
    // Errors and exceptions are logged under separate levels, so both counts have to be zero.
    EXPECT_EQ(rig.log->Count(sys::LogLevel::Error) + rig.log->Count(sys::LogLevel::Exception), 0u);
}

TEST_F(BattlePassPage, TheCloseButtonUnloadsThePage) {
    rig.Make(5, 25);
    rig.Open(Page);
    rig.Find<engine::Button>(Page, "CloseButton")->Press();
    // The loader bound to the page's asset counts the request and stands in for the real unload,
    // so the count is what proves that the button is wired to it.
    EXPECT_EQ(rig.pageLoader->unloads, 1);
}

TEST_F(BattlePassPage, TheUnlockButtonShowsThePriceOnceTheStoreIsUpThenItsActiveText) {
    rig.Make(5, 25);
    rig.Open(Page);
    auto unlock = rig.Object(Page, "UnlockPremiumButton");
    ASSERT_TRUE(unlock);
    // Reads the caption afresh on each call, so the same lambda serves before the store starts,
    // after it and after the purchase.
    auto text = [&] {
        return unlock->GetTransform()
            ->Find("Caption")
            ->GetGameObject()
            ->GetComponent<engine::Text>()
            ->GetText();
    };
    // Before the store has started it knows no price; the button shows it as soon as it does.
    EXPECT_EQ(text(), "Not available");
    rig.StartStore();
    EXPECT_EQ(text(), "$4.99");
    unlock->GetComponent<engine::Button>()->Press();
    // The purchase finishes over later frames, not within the press, so the track is checked after
    // ten steps.
    rig.Frames(10);
    EXPECT_TRUE(rig.pass->UnlockedTracks()->Contains(1));
    EXPECT_EQ(text(), "Premium active");
    EXPECT_EQ(rig.celebrate->plays, 1);
    // The offer buttons go once the premium track is unlocked.
    EXPECT_FALSE(rig.Object(Page, "PremiumOfferButton")->ActiveSelf());
}

TEST_F(BattlePassPage, AnUnlockThatEndsAfterThePageIsGoneTouchesNothing) {
    rig.Make(5, 25);
    rig.StartStore();
    rig.Open(Page);
    rig.Find<engine::Button>(Page, "UnlockPremiumButton")->Press();
    // The unload is asked for while the purchase is still pending. The controller belongs to the
    // rig and outlives the page, so the track must still unlock, while the page's own effect must
    // not play.
    rig.engine->Scenes().UnloadSceneAsync(Page);
    rig.Frames(10);
    EXPECT_TRUE(rig.pass->UnlockedTracks()->Contains(1));
    EXPECT_EQ(rig.celebrate->plays, 0);
    EXPECT_EQ(rig.log->Count(sys::LogLevel::Error) + rig.log->Count(sys::LogLevel::Exception), 0u);
}

TEST_F(BattlePassPage, ThePremiumPopUpShowsTheLadderAndLeavesWhenATrackIsAdded) {
    rig.Make(5, 25);
    rig.StartStore();
    rig.Open(PopUp);
    auto popUp = rig.Find<BP::PremiumBattlePassOfferPopUpPresenter>(PopUp, "PremiumBattlePassPopUp");
    ASSERT_TRUE(popUp);
    EXPECT_EQ(popUp->entries.FilledActiveComponents().size(), 5u);
    EXPECT_EQ(rig.popUpLoader->unloads, 0);
    // The pop-up closes through its loader once the new track shows up in the pass. The count is 0
    // before the press, so opening alone did not trigger it.
    rig.Find<engine::Button>(PopUp, "UnlockPremiumButton")->Press();
    rig.Frames(10);
    EXPECT_EQ(rig.popUpLoader->unloads, 1);
}

TEST_F(BattlePassPage, WithIconsInFlightTheBarLagsAndTheBadgeWaitsForThemToLand) {
    rig.Make(5, 25);
    auto holder = engine::CreateUIObject("MainMenu", nullptr);
    // The holder stays inactive while components are added and their fields filled, so that they
    // first become active with all their references and assets in place.
    holder->SetActive(false);
    auto icons = holder->AddComponent<Kavo::FlyingIcons::FlyingIconsPresenter>();
    // Builds a text view together with the text component it writes to, both on one child object
    // of the holder.
    auto label = [&](const std::string& name) {
        auto object = engine::CreateUIObject(name, holder->GetTransform());
        auto view = object->AddComponent<Kavo::UI::TextView>();
        view->text = object->AddComponent<engine::Text>();
        return view;
    };
    auto bar = holder->AddComponent<BP::BattlePassNextLevelProgressPresenter>();
    bar->nextLevelView = label("Next");
    // The second argument is the number of values the format takes: one here, two for the progress
    // text below.
    bar->nextLevelView->SetFormatString("{0}", 1);
    bar->progressText = label("Progress");
    bar->progressText->SetFormatString("{0}/{1}", 2);
    bar->progressToNextLevelSlider =
        engine::CreateUIObject("Slider", holder->GetTransform())->AddComponent<engine::Slider>();
    bar->flyingIconsPresenter = icons;
    auto button = holder->AddComponent<BP::BattlePassMainMenuButtonPresenter>();
    button->activeHandler = engine::CreateUIObject("Button", holder->GetTransform())
                                ->AddComponent<Kavo::Animations::ActiveHandler>();
    button->notificationActiveHandler = engine::CreateUIObject("Badge", holder->GetTransform())
                                            ->AddComponent<Kavo::Animations::ActiveHandler>();
    button->flyingIconsPresenter = icons;
    // Loading by path yields the same asset that Make has filled, so both presenters see the rig's
    // pass.
    auto passAsset = rig.engine->Assets().Load<Kavo::BattlePass::BattlePassControllerReactiveAsset>(
        boot::BattlePassControllerAssetPath);
    bar->Model()->SetAsset(passAsset);
    button->Model()->SetAsset(passAsset);
    // The handle keeps ten icons outstanding until it is disposed. The bar shows progress less
    // those: 25 - 10 = 15, which is level 2 next, 15/20 and half a bar.
    auto inFlight = icons->IncreaseOutstandingCount(10);
    holder->SetActive(true);
    rig.Frames(1);
    EXPECT_EQ(bar->nextLevelView->GetText(), "2");
    EXPECT_EQ(bar->progressText->GetText(), "15/20");
    EXPECT_FLOAT_EQ(bar->progressToNextLevelSlider->Value(), 0.5f);
    // The button itself shows at once; just its badge is held back by the icons.
    EXPECT_TRUE(button->activeHandler->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(button->notificationActiveHandler->GetGameObject()->ActiveSelf());
    // Giving the ten back raises the shown progress to 25, so level 3 is next. Nothing was
    // claimed, so the badge for levels 1 and 2 may now appear.
    inFlight->Dispose();
    rig.Frames(1);
    EXPECT_EQ(bar->nextLevelView->GetText(), "3");
    EXPECT_EQ(bar->progressText->GetText(), "25/30");
    EXPECT_TRUE(button->notificationActiveHandler->GetGameObject()->ActiveSelf());
    engine::Destroy(holder);
}

// The page as a page loader opens it (the scene step binds none for it).
class OpeningLoader final : public Kavo::SceneManagement::ISceneLoader {
public:
    // Additive loading keeps the top bar's scene open beside the page. The string argument is
    // ignored.
    void Load(const std::string& = "") override {
        engine::Engine::Current().Scenes().LoadScene(Page, engine::LoadSceneMode::Additive);
    }
    // The interface returns nothing to wait on, so the unload's task is let go with Forget.
    void Unload() override { engine::Engine::Current().Scenes().UnloadSceneAsync(Page).Forget(); }
    sys::Ref<Kavo::SceneManagement::IScene> Scene() const override { return nullptr; }
};

TEST(BattlePassMainMenuButton, OnTheTopBarWhileThePassRunsAClickOpensThePage) {
    Rig rig;
    // The rig's constructor has put a counting loader at this path. It is replaced before the top
    // bar opens, so that a click really loads the page.
    rig.Fill<Kavo::SceneManagement::SceneLoaderReactiveAsset>("Scenes/" + Page,
                                                              sys::MakeRef<OpeningLoader>());
    // The pass starts at T0, so a clock one minute earlier has to be set before Make for the
    // controller to begin in the waiting state.
    rig.clock->SetFakeNow(T0 - sys::TimeSpan::FromMinutes(1));
    rig.Make(5, 25);
    // The builder runs when the scene is opened, not here, and holds the rig by reference; the rig
    // outlives it as a local of this test.
    rig.engine->Scenes().Register("TopBar", [&rig](engine::Scene&) {
        boot::BuildOpenBattlePassButton(rig.engine->Assets(), boot::Kit::Canvas("TopBar", 30));
    });
    rig.Open("TopBar");
    auto button = rig.Object("TopBar", "OpenBattlePassButton");
    EXPECT_FALSE(button->ActiveInHierarchy()) << "the pass has not started";

    // The start time itself already counts as running. The frames after the move let the
    // controller and the button notice the new time.
    rig.clock->SetFakeNow(T0);
    rig.Frames(2);
    ASSERT_TRUE(button->ActiveInHierarchy());
    EXPECT_TRUE(button->GetTransform()->Find("RewardBadge")->GetGameObject()->ActiveSelf())
        << "levels 1 and 2 wait to be claimed";
    // The pass lasts three times 86,400 seconds and the clock stands at its first second, so all
    // three days remain.
    EXPECT_EQ(button->GetTransform()
                  ->Find("TimeRemaining")
                  ->GetGameObject()
                  ->GetComponent<engine::Text>()
                  ->GetText(),
              "3d 0h");
    // The page must be absent before the click, or finding it afterwards would prove nothing.
    ASSERT_EQ(rig.engine->Scenes().GetSceneByName(Page), nullptr);
    const auto rect = button->GetComponent<engine::RectTransform>();
    // Layout has to be settled before the button's screen rectangle is read, or the click could
    // land where the button is not.
    engine::Canvas::ForceUpdateCanvases();
    // An injected click goes through the engine's input and hit testing, so this also covers
    // something lying over the button, which calling Press would miss.
    rig.engine->GetInput().InjectClick(engine::RectTransformUtility::ScreenRect(*rect, nullptr).Center());
    rig.Frames(3);
    ASSERT_NE(rig.engine->Scenes().GetSceneByName(Page), nullptr);
    // Occurrence 1 is the second object named Level in the scene, since counting starts at 0.
    EXPECT_EQ(rig.Text(Page, "Level", 1), "1") << "the first level of the ladder";
}

} // namespace
