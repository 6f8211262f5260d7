/*
 * Drives the skill choice pop-up through its timed stages: the show-up during which a blocker
 * swallows clicks, the open choice, and the closing that ends in an unload. Tests put choices into
 * QueuedChoices, call Open and then mix engine time with clicks sent to an entry's screen point. A
 * click that gets through reaches the queue's TryChooseSkill, whose events make the pop-up either
 * replay for the next choice or close. Because the stages are timed, the seconds in each test add
 * up from the last choice, including the 0.02 s step of each click.
 */
#include "PopUpTestSupport.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

using namespace popuptests;
using namespace Kavo::Ringfort::Presentation;

class StubSkill final : public Skills::ISkillController {
public:
    // The parameters hide the members of the same name, so the level read in the initializer is
    // the number passed in.
    StubSkill(sys::Ref<Skills::SkillConfig> config, std::int32_t level)
        : config(std::move(config)), level(sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(level)) {}
    const sys::Ref<Skills::SkillConfig>& Config() const override { return config; }
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> Level() const override { return level; }
    std::int32_t MaxLevel() const override { return 4; }
    // Raises the level without looking at MaxLevel, so a test must stay within it.
    void OnLevelUp() override { level->SetValue(level->Value() + 1); }
    sys::Ref<Skills::SkillConfig> config;
    sys::Ref<rx::ReactiveProperty<std::int32_t>> level;
};

// A hero whose fields tests fill directly; the stars depend on the skills it holds.
class StubHero final : public Heroes::IHero {
public:
    const sys::Ref<Heroes::HeroConfig>& Config() const override { return config; }
    sys::Ref<rx::IReadOnlyReactiveProperty<engine::Vector2>> Position() const override { return position; }
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> CurrentLevel() const override { return level; }
    const std::vector<sys::Ref<Skills::ISkillController>>& ActiveSkills() const override { return skills; }
    const Heroes::StatMap& Stats() const override { return stats; }
    sys::Ref<Heroes::HeroConfig> config = sys::MakeRef<Heroes::HeroConfig>();
    sys::Ref<rx::ReactiveProperty<engine::Vector2>> position =
        sys::MakeRef<rx::ReactiveProperty<engine::Vector2>>();
    sys::Ref<rx::ReactiveProperty<std::int32_t>> level = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(1);
    std::vector<sys::Ref<Skills::ISkillController>> skills;
    Heroes::StatMap stats;
};

// Remembers the hero config it is given.
class HeroConfigProbe final
    : public Kavo::ReactiveAssets::ReactiveAssetReferenceComponent<Heroes::HeroConfig> {
public:
    sys::Ref<Heroes::HeroConfig> shown;

protected:
    void OnModelChanged(const sys::Ref<Heroes::HeroConfig>& model) override { shown = model; }
    void OnModelChangedToNull() override { shown = nullptr; }
};

// Sets no level data, so it serves as the skill without stars.
sys::Ref<Skills::SkillConfig> Plain(const std::string& id) {
    auto config = sys::MakeRef<Skills::HealBarrierSkillConfig>();
    config->Id = id;
    config->DisplayName = id + " name";
    return config;
}

// A levelable skill with `max` levels.
sys::Ref<Skills::HeroStatProcessingSkillConfig> Levelled(const std::string& id, int max) {
    auto config = sys::MakeRef<Skills::HeroStatProcessingSkillConfig>();
    config->Id = id;
    // One entry more than the number of levels: a maximum of 4 makes five entries, and the star
    // test expects four stars for it.
    config->LevelConfigs.resize(static_cast<std::size_t>(max) + 1);
    return config;
}

struct SkillChoicePopUpTest : PopUpTest {
    sys::Ref<QueuedChoices> choices = sys::MakeRef<QueuedChoices>();
    sys::Ref<CountingLoader> loader = sys::MakeRef<CountingLoader>();
    BattlePopUpViews::SkillChoicePopUpView view;
    sys::Ref<HeroConfigProbe> heroProbe;

    // Everything is wired while the holder is inactive, so the pop-up first wakes with its loader,
    // choices and probe set. Choices queued before the call are already on show by then.
    void Open() {
        auto holder = engine::CreateUIObject("Holder", screen->GetTransform());
        holder->SetActive(false);
        view = BattlePopUpViews::BuildSkillChoicePopUp(holder);
        heroProbe = view.heroPanel->AddComponent<HeroConfigProbe>();
        view.presenter->heroConfigPresenter = heroProbe;
        view.presenter->skillChoiceSceneLoader->Set(sys::Ref<Kavo::SceneManagement::ISceneLoader>(loader));
        view.presenter->Model()->Set(sys::Ref<SkillChoice::ISkillChoiceController>(choices));
        // The entries get the choices too, not just the presenter, because each needs a controller
        // of its own.
        for (const auto& entry : view.entries) {
            entry.entry->choiceController->Set(sys::Ref<SkillChoice::ISkillChoiceController>(choices));
        }
        holder->SetActive(true);
    }
    bool Blocked() const { return view.raycastBlocker->ActiveSelf(); }
    engine::Vector2 ScreenPointOf(std::size_t entry) {
        // Refreshes the layout so that the rectangle is the one on screen now.
        engine::Canvas::ForceUpdateCanvases();
        auto rect = std::dynamic_pointer_cast<engine::RectTransform>(
            view.entries.at(entry).entry->GetGameObject()->GetTransform());
        return engine::RectTransformUtility::ScreenRect(*rect, nullptr).Center();
    }
    // Clicks through the input system rather than on the button itself, so a raised blocker can
    // catch the click as it would for a player.
    void ClickEntry(std::size_t entry) {
        engine->GetInput().InjectClick(ScreenPointOf(entry));
        engine->Step(0.02);
    }
    bool Active(const sys::Ref<engine::Transform>& t) const { return t->GetGameObject()->ActiveSelf(); }
    std::vector<sys::Ref<Skills::SkillConfig>> ThreeOffers() const {
        return {Plain("a"), Plain("b"), Plain("c")};
    }
};

TEST_F(SkillChoicePopUpTest, InputOpensOneAndAHalfSecondsAfterTheChoiceStarts) {
    choices->Queue({nullptr, ThreeOffers()});
    Open();
    EXPECT_TRUE(Blocked());
    EXPECT_FALSE(view.presenter->skillsContainer->GetGameObject()->ActiveSelf());
    Seconds(1.4);
    EXPECT_TRUE(Blocked());
    ClickEntry(1); // lands on the blocker
    EXPECT_EQ(choices->choicesMade, 0);
    // 1.4 s, the click's 0.02 s and this 0.15 s make 1.57 s, just past the one and a half seconds.
    Seconds(0.15);
    EXPECT_FALSE(Blocked());
    EXPECT_TRUE(view.presenter->skillsContainer->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(view.presenter->skillsContainer->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(view.presenter->background->Alpha(), 0.0f);
    ClickEntry(1);
    EXPECT_EQ(choices->choicesMade, 1);
    EXPECT_TRUE(Blocked()); // closing
}

TEST_F(SkillChoicePopUpTest, AGeneralChoiceShowsTheGeneralObjectsAndAHerosChoiceTheHero) {
    auto hero = sys::MakeRef<StubHero>();
    hero->config->Id = "gunner";
    choices->Queue({nullptr, {Plain("a"), Plain("b")}});
    Open();
    const auto& p = *view.presenter;
    EXPECT_TRUE(p.isGeneralSkillChoiceObjects[0]->ActiveSelf());
    EXPECT_FALSE(p.isHeroSkillChoiceObjects[0]->ActiveSelf());
    EXPECT_EQ(heroProbe->shown, nullptr);
    // Two offers: the third entry is hidden.
    EXPECT_TRUE(view.entries[1].entry->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(view.entries[2].entry->GetGameObject()->ActiveSelf());
    // 1.6 s brings the pop-up past its show-up, so that the click below gets through.
    Seconds(1.6);
    EXPECT_EQ(view.entries[0].config->nameTexts[0]->GetText(), "a name");

    // The general choice is still open, so this one waits in the queue until the click makes way
    // for it.
    choices->Queue({hero, ThreeOffers()});
    ClickEntry(0);
    // No time passes after the click: the swap to the hero's objects must come with the new
    // choice, not at the end of its show-up.
    EXPECT_FALSE(p.isGeneralSkillChoiceObjects[0]->ActiveSelf());
    EXPECT_TRUE(p.isHeroSkillChoiceObjects[0]->ActiveSelf());
    EXPECT_EQ(heroProbe->shown, hero->config);
    EXPECT_TRUE(view.entries[2].entry->GetGameObject()->ActiveSelf());
}

TEST_F(SkillChoicePopUpTest, StarsShowTheLevelTheHeroHoldsOfALevelledSkill) {
    auto held = Levelled("held", 4);
    auto notHeld = Levelled("new", 4);
    auto plain = Plain("plain");
    auto hero = sys::MakeRef<StubHero>();
    // Uses the very config object that is offered as held; notHeld has no counterpart among the
    // hero's skills, so it counts as level 0.
    auto skill = sys::MakeRef<StubSkill>(held, 2);
    hero->skills.push_back(skill);
    choices->Queue({hero, {held, notHeld, plain}});
    Open();

    // One flag for each of five star slots. At level 2 of 4, slots 1 and 2 are filled, 3 and 4
    // empty, and slot 5 shows neither because the skill has no fifth level.
    struct Expect {
        const char* name;
        std::size_t entry;
        bool stars;
        std::vector<bool> filled;
        std::vector<bool> empty;
    };
    const Expect expects[] = {
        {"level 2 of 4", 0, true, {true, true, false, false, false}, {false, false, true, true, false}},
        {"not held", 1, true, {false, false, false, false, false}, {true, true, true, true, false}},
        {"no levels", 2, false, {}, {}},
    };
    auto check = [&](const Expect& e) {
        const auto& entry = *view.entries[e.entry].entry;
        EXPECT_EQ(entry.starContainer->ActiveSelf(), e.stars) << e.name;
        // With empty lists the loop does not run, so for a skill without stars only the hidden
        // container is checked.
        for (std::size_t i = 0; i < e.filled.size(); ++i) {
            EXPECT_EQ(Active(entry.filledStars[i]), e.filled[i]) << e.name << " filled " << i + 1;
            EXPECT_EQ(Active(entry.emptyStars[i]), e.empty[i]) << e.name << " empty " << i + 1;
        }
    };
    Seconds(1.6);
    for (const auto& e : expects) {
        check(e);
    }

    // The same config offered again after a level-up shows the new level.
    choices->Queue({hero, {held, notHeld, plain}});
    Seconds(1.6);
    // Raised before the click brings up the waiting choice, so the pop-up has to read the level
    // afresh although the config is the same object.
    skill->OnLevelUp();
    ClickEntry(0);
    Seconds(1.6);
    check({"level 3 of 4", 0, true, {true, true, true, false, false}, {false, false, false, true, false}});

    // A general choice never shows stars.
    choices->Queue({nullptr, {held, notHeld, plain}});
    ClickEntry(0);
    Seconds(1.6);
    check({"general", 0, false, {}, {}});
}

TEST_F(SkillChoicePopUpTest,
       AQueuedChoiceReplaysTheShowUpAndTheLastChoiceUnloadsAfterThreeQuartersOfASecond) {
    choices->Queue({nullptr, ThreeOffers()});
    // Waits behind the first choice, so the first click leads to a replay and the second one
    // closes the pop-up.
    choices->Queue({nullptr, ThreeOffers()});
    Open();
    Seconds(1.6);
    ClickEntry(2);
    ASSERT_EQ(choices->choicesMade, 1);
    EXPECT_TRUE(Blocked());
    EXPECT_FALSE(view.presenter->skillsContainer->GetGameObject()->ActiveSelf()); // showing up again
    Seconds(1.0);
    EXPECT_EQ(loader->unloads, 0);
    EXPECT_TRUE(Blocked());
    // 1.57 s after the click in all, so the replay takes the full one and a half seconds again.
    Seconds(0.55);
    EXPECT_FALSE(Blocked());

    ClickEntry(0);
    ASSERT_EQ(choices->choicesMade, 2);
    EXPECT_FALSE(choices->IsActive());
    // The chosen entry grows while the others fade.
    Seconds(0.5);
    // Well before the unload, the chosen entry has reached 1.2 times its size and the others are
    // fully faded.
    EXPECT_NEAR(view.entries[0].entry->GetGameObject()->GetTransform()->LocalScale().x, 1.2f, 1e-3f);
    EXPECT_FLOAT_EQ(view.presenter->skillPresenters[1].ButtonCanvasGroup->Alpha(), 0.0f);
    EXPECT_EQ(loader->unloads, 0);
    Seconds(0.2); // 0.7 s after the choice
    EXPECT_EQ(loader->unloads, 0);
    // Brings the time to about 0.82 s after the choice, past the three quarters of a second.
    Seconds(0.1);
    EXPECT_EQ(loader->unloads, 1);
    Seconds(1.0);
    // Another second later there is still one unload, so the closing does not repeat.
    EXPECT_EQ(loader->unloads, 1);
}

TEST_F(SkillChoicePopUpTest, ThePopUpsAnimationsStopWhenItGoesAway) {
    choices->Queue({nullptr, ThreeOffers()});
    Open();
    Seconds(1.6);
    ClickEntry(0);
    ASSERT_FALSE(choices->IsActive());
    Seconds(0.3);
    // The scene goes (the level ended, say) before the unload check.
    engine::Destroy(view.presenter->GetGameObject());
    Seconds(1.0);
    EXPECT_EQ(loader->unloads, 0);
    EXPECT_EQ(log->Count(sys::LogLevel::Error), 0u);
    EXPECT_EQ(log->Count(sys::LogLevel::Exception), 0u);

    // During the show-up as well: nothing runs on a destroyed blocker or entry.
    choices->Queue({nullptr, ThreeOffers()});
    Open();
    // A third of the way through the show-up, while its animation is still running.
    Seconds(0.5);
    auto blocker = view.raycastBlocker;
    auto presenter = view.presenter;
    // Deactivating alone must stop the animation, before the object is destroyed.
    presenter->GetGameObject()->SetActive(false);
    EXPECT_FALSE(presenter->IsAnimating());
    engine::Destroy(presenter->GetGameObject());
    // Longer than the rest of the show-up, so a leftover animation step would have run and logged
    // an exception.
    Seconds(2.0);
    EXPECT_EQ(log->Count(sys::LogLevel::Exception), 0u);
}

} // namespace
