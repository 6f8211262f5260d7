// The lucky draw screen, its probabilities pop-up and its button on the top bar, built by the
// game's own scene builders, with the spin played on the tween clock at 60 frames a second.
#include "LiveOpsRig.h"
#include "LuckyDraw/Presentation/LuckyDrawItemProbabilityPresenter.h"
#include "LuckyDraw/Presentation/LuckyDrawProbabilitiesPopUpPresenter.h"
#include "LuckyDraw/Presentation/LuckyDrawUIPresenter.h"
#include "LuckyDraw/Presentation/OpenLuckyDrawButtonPresenter.h"
#include "engine/ui/Canvas.h"

#include <gtest/gtest.h>

namespace {

using namespace liveops;
namespace LD = Kavo::Marbleshot::LuckyDraw::Presentation;
const std::string Screen = boot::Scenes::LuckyDrawScreen;
const std::string Odds = boot::Scenes::LuckyDrawProbabilitiesPopUp;

// Slot 0 is the only one that pays hard currency, which the icon burst tests rely on: winning it
// sends 50 icons, and winning another slot sends none.
const std::vector<std::string> EightRewards = {"hard-currency:50",  "soft-currency:100", "soft-currency:200",
                                               "soft-currency:300", "soft-currency:400", "soft-currency:500",
                                               "soft-currency:600", "soft-currency:700"};

struct LuckyDrawScreen : ::testing::Test {
    Rig rig;
    sys::Ref<LD::LuckyDrawUIPresenter> screen() const {
        return rig.Find<LD::LuckyDrawUIPresenter>(Screen, "LuckyDrawScreen");
    }
    // Steps until `seconds` of frames have passed since the call.
    void For(float seconds) { rig.Frames(static_cast<int>(std::lround(seconds * 60.0f))); }
    // Claiming these leaves a single slot to win, so a test knows the result without pinning the
    // draw. AllBut(0) gives 1 to 7; the count of eight matches EightRewards.
    std::vector<std::int32_t> AllBut(std::int32_t slot) const {
        std::vector<std::int32_t> claimed;
        for (std::int32_t i = 0; i < 8; ++i) {
            if (i != slot) {
                claimed.push_back(i);
            }
        }
        return claimed;
    }
};

TEST_F(LuckyDrawScreen, OneSlotLeftSkipsTheRouletteBurstsItsGemsAt205AndPushesTheOthersAt22) {
    rig.MakeDraw(std::vector<float>(8, 1.0f), EightRewards, AllBut(0));
    rig.Open(Screen);
    auto ui = screen();
    ASSERT_TRUE(ui);
    const auto& result = ui->itemEntries[0];
    // Read before the press, because the highlight raises the order by 5 and the end of the spin
    // must bring back exactly this value.
    const int defaultOrder = result->overrideSortingCanvases[0]->SortingOrder();
    std::vector<engine::Vector3> before;
    // Without this the positions could be read before the layout has placed the slots, and every
    // later comparison would be against the wrong place.
    engine::Canvas::ForceUpdateCanvases();
    for (const auto& entry : ui->itemEntries) {
        before.push_back(entry->GetTransform()->Position());
    }
    rig.Find<engine::Button>(Screen, "SpinButton")->Press();
    EXPECT_TRUE(ui->IsSpinning());
    // No roulette: the result is highlighted, above its neighbours, from the start.
    EXPECT_TRUE(result->IsHighlighted());
    EXPECT_EQ(result->overrideSortingCanvases[0]->SortingOrder(), defaultOrder + 5);
    // The waits in this test add up from the press. In frames they are 78, 42, 6, 4, 6 and 60,
    // which puts the checks at 1.3 s, 2.0 s, 2.1 s, about 2.17 s, about 2.27 s and about 3.27 s.
    For(1.3f);
    EXPECT_GT(result->GetTransform()->LocalScale().x, 1.3f);
    // Clicks wait for the spin.
    rig.Find<engine::Button>(Screen, "CloseButton")->Press();
    // The press is dropped, not kept for later: the test has to press again after the spin to
    // close the screen.
    EXPECT_EQ(rig.drawLoader->unloads, 0);
    For(0.7f);
    // Frame 120 is just before the burst at 2.05 s and frame 126 just after it, so the two checks
    // enclose its moment.
    EXPECT_TRUE(rig.hardCurrencyIcons->bursts.empty());
    For(0.1f);
    ASSERT_EQ(rig.hardCurrencyIcons->bursts.size(), 1u);
    EXPECT_EQ(rig.hardCurrencyIcons->bursts[0].count, 50);
    EXPECT_FALSE(ui->itemEntries[1]->GetTransform()->Position() != before[1]);
    // 0.07 s is 4.2 frames and rounds to 4, which ends at frame 130, two frames before the punch
    // at 2.2 s. A longer wait here would make the equality below fail.
    For(0.07f);
    for (std::size_t i = 1; i < 8; ++i) {
        EXPECT_EQ(ui->itemEntries[i]->GetTransform()->Position(), before[i]) << i;
    }
    For(0.1f);
    // The punch starts at 2.2 s, away from the result.
    for (std::size_t i = 1; i < 8; ++i) {
        const auto away = before[i] - before[0];
        const auto moved = ui->itemEntries[i]->GetTransform()->Position() - before[i];
        // Only the direction is tested: a positive product means that the slot moved away from the
        // result. A slot that has not moved gives 0 and fails. The strength of the punch can
        // change without breaking this.
        EXPECT_GT(engine::Vector3::Dot(away, moved), 0.0f) << i;
    }
    For(1.0f);
    EXPECT_FALSE(ui->IsSpinning());
    EXPECT_EQ(rig.draw->ClaimedSlots()->Count(), 8);
    EXPECT_FALSE(result->IsHighlighted());
    // If the order stayed raised, the slot would go on being drawn above its neighbours after the
    // spin.
    EXPECT_EQ(result->overrideSortingCanvases[0]->SortingOrder(), defaultOrder);
    EXPECT_TRUE(rig.draw->ClaimedSlots()->Contains(0));
    // Every slot won: no spin, no odds, the claimed-all view.
    EXPECT_FALSE(rig.Object(Screen, "SpinButton")->ActiveSelf());
    EXPECT_FALSE(rig.Object(Screen, "ProbabilityButton")->ActiveSelf());
    EXPECT_TRUE(rig.Object(Screen, "ClaimedAll")->ActiveSelf());
    rig.Find<engine::Button>(Screen, "CloseButton")->Press();
    EXPECT_EQ(rig.drawLoader->unloads, 1);
}

TEST_F(LuckyDrawScreen, AnotherRewardBurstsNothing) {
    rig.MakeDraw(std::vector<float>(8, 1.0f), EightRewards, AllBut(3));
    rig.Open(Screen);
    rig.Find<engine::Button>(Screen, "SpinButton")->Press();
    // The wait runs well past 2.05 s, when a hard currency win would have burst, so an empty list
    // here means that no burst happened and not that it is still to come.
    For(3.0f);
    EXPECT_TRUE(rig.draw->ClaimedSlots()->Contains(3));
    EXPECT_TRUE(rig.hardCurrencyIcons->bursts.empty());
}

TEST_F(LuckyDrawScreen, TheRouletteMovesTheHighlightAndEndsOnTheResult) {
    rig.MakeDraw(std::vector<float>(8, 1.0f), EightRewards);
    rig.pinned = 0.0f;
    rig.Open(Screen);
    auto ui = screen();
    rig.Find<engine::Button>(Screen, "SpinButton")->Press();
    std::set<std::size_t> seen;
    // These 110 frames are about 1.83 s and stay within the 2 s roulette. The highlight is looked
    // at after each single frame, since a longer step could jump over slots.
    for (int frame = 0; frame < 110; ++frame) {
        rig.Frames(1);
        for (std::size_t i = 0; i < 8; ++i) {
            if (ui->itemEntries[i]->IsHighlighted()) {
                seen.insert(i);
            }
        }
    }
    // The steps are random, so the test asks only that more than one slot was lit, not which ones
    // or how many.
    EXPECT_GT(seen.size(), 1u);
    // Frame 170, about 2.83 s in, is after the roulette but before the result loses its highlight.
    For(1.0f);
    // The pinned draw of 0 won the first slot; the roulette's last step shows it.
    EXPECT_TRUE(ui->itemEntries[0]->IsHighlighted());
    For(3.0f);
    EXPECT_FALSE(ui->IsSpinning());
    EXPECT_TRUE(rig.draw->ClaimedSlots()->Contains(0));
}

TEST_F(LuckyDrawScreen, TheRandomHighlightDrawsEachQualifyingSlotEquallyAndFailsWithNone) {
    rig.MakeDraw(std::vector<float>(8, 1.0f), EightRewards, {1, 2});
    rig.Open(Screen);
    auto ui = screen();
    // Qualifying with 0 excluded: 3..7, five slots; r from 0 to 5 walks them one per unit.
    struct Case {
        float r;
        std::int32_t slot;
    };
    // Each slot owns one unit, with its upper end included: 1.0 still gives slot 3, 1.5 gives 4,
    // and 4.2 lies in the fifth unit, which is slot 7. The top value 5.0 must give the last slot
    // and not run past the end.
    for (const auto& c : {Case{0.0f, 3}, Case{1.0f, 3}, Case{1.5f, 4}, Case{4.2f, 7}, Case{5.0f, 7}}) {
        ui->random = [r = c.r](float, float) { return r; };
        EXPECT_EQ(ui->GetRandomHighlightSlot(0), c.slot) << c.r;
    }
    // The presenter keeps the function after this point, so the bounds are shared with it and not
    // captured as a reference to a local.
    auto bounds = std::make_shared<std::pair<float, float>>();
    ui->random = [bounds](float min, float max) {
        *bounds = {min, max};
        return min;
    };
    ui->GetRandomHighlightSlot(0);
    // The upper bound is the number of qualifying slots, five here, and not the eight on the
    // screen. With eight, values above 5 would match no slot.
    EXPECT_EQ(*bounds, std::make_pair(0.0f, 5.0f));
    // Slots 1 to 7 are now won and slot 0 is excluded by the argument, which leaves nothing to
    // choose.
    rig.MakeDraw(std::vector<float>(8, 1.0f), EightRewards, AllBut(0));
    rig.Frames(1);
    // A try block is used in place of EXPECT_THROW so that the message can be compared too.
    try {
        ui->GetRandomHighlightSlot(0);
        ADD_FAILURE() << "no slot qualifies";
    } catch (const sys::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "No valid slot found!");
    }
}

TEST_F(LuckyDrawScreen, ASpinThatFailsIsLoggedAndLeavesTheScreenClosable) {
    rig.MakeDraw(std::vector<float>(8, 1.0f), EightRewards);
    rig.Open(Screen);
    auto ui = screen();
    // A result the screen has no slot for fails inside the animation.
    ui->PlaySelectionAnimation(99).Forget();
    rig.Frames(2);
    EXPECT_FALSE(ui->IsSpinning());
    // The task was forgotten, so nobody awaits it. The one log entry is how the failure becomes
    // known, and it must appear once only.
    EXPECT_EQ(rig.log->Count(sys::LogLevel::Error), 1u);
    rig.Find<engine::Button>(Screen, "CloseButton")->Press();
    EXPECT_EQ(rig.drawLoader->unloads, 1);
}

TEST_F(LuckyDrawScreen, AScreenHiddenDuringTheRouletteEndsItsSpinAndClosesWhenShownAgain) {
    rig.MakeDraw(std::vector<float>(8, 1.0f), EightRewards);
    rig.Open(Screen);
    auto ui = screen();
    rig.Find<engine::Button>(Screen, "SpinButton")->Press();
    // Half a second is well inside the roulette, so hiding the screen interrupts a spin that is
    // really running.
    rig.Frames(30);
    ASSERT_TRUE(ui->IsSpinning());
    ui->GetGameObject()->SetActive(false);
    rig.Frames(2);
    ui->GetGameObject()->SetActive(true);
    rig.Frames(2);
    // Showing the screen again must not resume the spin. A spin still marked as running would also
    // make the close button ignore its press below.
    EXPECT_FALSE(ui->IsSpinning());
    for (const auto& entry : ui->itemEntries) {
        EXPECT_FALSE(entry->IsHighlighted());
    }
    rig.Find<engine::Button>(Screen, "CloseButton")->Press();
    EXPECT_EQ(rig.drawLoader->unloads, 1);
}

TEST_F(LuckyDrawScreen, SlotsShowTheirRarityColoursAmountsAndTheNextPrice) {
    rig.MakeDraw(std::vector<float>(8, 1.0f), EightRewards);
    rig.Open(Screen);
    auto ui = screen();
    const LD::RarityColors colors;
    EXPECT_EQ(ui->itemEntries[0]->outlineImage->GetColor(), colors.outlineColorRare);
    EXPECT_EQ(ui->itemEntries[1]->baseImage->GetColor(), colors.baseColorEpic);
    EXPECT_EQ(ui->itemEntries[2]->outlineImage->GetColor(), colors.outlineColorLegendary);
    EXPECT_EQ(ui->itemEntries[0]->ActiveAmount(), 50);
    EXPECT_NE(rig.Text(Screen, "Cost").find("hard-currency"), std::string::npos);
    // The value 3 has no colours assigned. Passing null images shows that the throw comes before
    // either image is used.
    EXPECT_THROW(colors.Apply(static_cast<Kavo::LuckyDraw::LuckyDrawItemConfig::Rarity>(3), nullptr, nullptr),
                 sys::ArgumentOutOfRangeException);
    // Values of this size, and NaN, do not fit a 32-bit integer, and converting them directly is
    // undefined in C++. The clamp gives the nearest limit, and 0 for NaN.
    EXPECT_EQ(LD::ClampToInt(1e12), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(LD::ClampToInt(-1e12), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(LD::ClampToInt(std::nan("")), 0);
}

struct ProbabilitiesPopUp : ::testing::Test {
    Rig rig;
    // Returns the rows in the order the list holds them. The pop-up must already be open, and the
    // cast is unchecked, so the views in this list have to be probability presenters.
    std::vector<sys::Ref<LD::LuckyDrawItemProbabilityPresenter>> Shown() const {
        std::vector<sys::Ref<LD::LuckyDrawItemProbabilityPresenter>> shown;
        auto popUp = rig.Find<LD::LuckyDrawProbabilitiesPopUpPresenter>(Odds, "LuckyDrawProbabilitiesPopUp");
        for (const auto& view : popUp->itemPresenters.FilledActiveComponents()) {
            shown.push_back(std::static_pointer_cast<LD::LuckyDrawItemProbabilityPresenter>(view));
        }
        return shown;
    }
};

TEST_F(ProbabilitiesPopUp, ShowsEachChanceHighestFirstAndAWonSlotLast) {
    // Slot 3 is won, so its weight of 5 is left out and the rest add up to 4: 2/4 is 50% and 1/4
    // is 25%. Counting it would make the total 9 and the first row about 22%.
    rig.MakeDraw({1, 1, 2, 5}, {"soft-currency:1", "soft-currency:2", "hard-currency:3", "hard-currency:4"},
                 {3});
    rig.Open(Odds);
    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 4u);
    const std::vector<std::string> percentages = {"50%", "25%", "25%"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(shown[i]->probabilityLabel->GetText(), percentages[i]);
        EXPECT_TRUE(shown[i]->probabilityLabel->GetGameObject()->ActiveSelf());
        EXPECT_FALSE(shown[i]->claimedOverlay->ActiveSelf());
    }
    // Two slots share 25%, and the earlier slot comes first: this row has the amount 1.
    EXPECT_EQ(shown[1]->amountLabel->GetText().find("1") != std::string::npos, true);
    EXPECT_EQ(shown[1]->nameLabel->GetText(), "soft-currency");
    // An amount of 2 adds an "s" to the name, while the amount of 1 above leaves it alone.
    EXPECT_EQ(shown[2]->nameLabel->GetText(), "soft-currencys");
    EXPECT_TRUE(shown[3]->claimedOverlay->ActiveSelf());
    EXPECT_FALSE(shown[3]->probabilityLabel->GetGameObject()->ActiveSelf());
}

TEST_F(ProbabilitiesPopUp, SlotsLeftThatWeighNothingShowNoChance) {
    // With slot 2 won, the weights left add up to 0. Dividing by that total would give NaN, so the
    // chance has to be set to 0 instead.
    rig.MakeDraw({0, 0, 3}, {"soft-currency:1", "soft-currency:2", "soft-currency:3"}, {2});
    rig.Open(Odds);
    for (const auto& entry : Shown()) {
        EXPECT_EQ(entry->Model()->Value().probability, 0.0f);
        EXPECT_EQ(entry->probabilityLabel->GetText(), "0%");
    }
}

// The festival ends at T0 + 3600. What follows it becomes current inside the same frame: an
// upcoming event already counts as active before its start, so the button hides and shows again
// at once and counts down to what is current now.
struct AfterTheFestival {
    const char* name;
    // Handed to the rig in addition to the festival, so the festival is current first in all the
    // cases.
    std::vector<sys::Ref<Kavo::LuckyDraw::LuckyDrawEventConfig>> later;
    std::int64_t currentEnd; // 0: nothing follows
    const char* timeLeft;
};

TEST(OpenLuckyDrawButton, HidesAtTheEventsEndAndShowsWhenTheNextEventOrCycleIsCurrent) {
    using luckydrawtest::Event;
    using luckydrawtest::T0;
    const std::vector<AfterTheFestival> cases = {
        {"nothing", {}, 0, "0s"},
        {"a regular event an hour later", {Event("next", T0 + 7200, T0 + 10800)}, T0 + 10800, "1h 59m"},
        // Cycles of an hour every 1.5 h from T0 - 7200: the one from T0 + 3600 is running.
        {"the default event's running cycle",
         {Event("always", T0 - 7200, T0 - 3600, true, 1800)},
         T0 + 7200,
         "59m 59s"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own rig, because moving the clock and ending the festival would carry
        // over into the next one.
        Rig rig;
        auto& draw = rig.MakeDraw({1}, {"soft-currency:1"}, {}, c.later);
        auto bar = engine::CreateUIObject("TopBar", nullptr);
        boot::BuildOpenLuckyDrawButton(rig.engine->Assets(), bar);
        rig.Frames(1);
        auto button = bar->GetTransform()->Find("OpenLuckyDraw/OpenLuckyDrawButton")->GetGameObject();
        auto handler = button->GetComponent<Kavo::Animations::ActiveHandler>();
        std::vector<std::string> seen;
        // Subscribing after the first frame keeps the button's first appearance out of the list,
        // so only what the end of the festival causes is recorded.
        auto hides = handler->OnHide()->Subscribe([&](const rx::Unit&) { seen.push_back("hide"); });
        auto shows = handler->OnShow()->Subscribe([&](const rx::Unit&) { seen.push_back("show"); });
        EXPECT_TRUE(button->ActiveSelf());

        // One second past the end. The next event then has 10800 - 3601 = 7199 s left, shown as
        // "1h 59m" without the seconds, and the running cycle has 7200 - 3601 = 3599 s, shown as
        // "59m 59s".
        const auto now = T0 + 3601;
        rig.clock->SetFakeNow(sys::DateTimeOffset::FromUnixTimeSeconds(now));
        rig.Frames(2);
        const bool follows = c.currentEnd != 0;
        const std::vector<std::string> expected =
            follows ? std::vector<std::string>{"hide", "show"} : std::vector<std::string>{"hide"};
        EXPECT_EQ(seen, expected);
        EXPECT_EQ(button->ActiveSelf(), follows);
        EXPECT_EQ(draw.TimeLeftUntilCurrentEventEnd(),
                  sys::TimeSpan::FromSeconds(static_cast<double>(follows ? c.currentEnd - now : 0)));
        const auto timeLeft = button->GetTransform()->Find("TimeRemaining")->GetGameObject();
        EXPECT_EQ(timeLeft->GetComponent<engine::Text>()->GetText(), c.timeLeft);
        // The callbacks hold the local list by reference, and destroying the bar could still hide
        // the button, so they are removed first.
        hides->Dispose();
        shows->Dispose();
        engine::Destroy(bar);
    }
}

} // namespace
