#include "PopUpTestSupport.h"
#include "Presentation/Battle/LevelLostPopUpPresenter.h"
#include "Presentation/Battle/LevelWonPopUpPresenter.h"
#include "engine/ui/RectTransformUtility.h"

namespace {

using namespace popuptests;
using namespace Kavo::Ringfort::Presentation;

// A level that records the levels it is asked to start.
class RecordingLevel final : public Level::ILevelController {
public:
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsLevelActive() const override { return active; }
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> CurrentLevel() const override { return level; }
    sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<Level::LevelConfig>>>
    CurrentLevelConfig() const override {
        return config;
    }
    sys::Ref<rx::IObservable<rx::Unit>> OnLevelStarted() override { return started; }
    sys::Ref<rx::IObservable<rx::Unit>> OnLevelEnded() override { return ended; }
    std::int32_t MaxLevel() const override { return maxLevel; }
    sys::Ref<Health::IHealthController> PlayerHealth() const override { return nullptr; }
    // Records the request and leaves CurrentLevel as it was, so a second start would show up as
    // another entry for the same level.
    void StartLevel(std::int32_t value) override { starts.push_back(value); }
    void OnPlayerWon() override {}

    sys::Ref<rx::ReactiveProperty<bool>> active = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    sys::Ref<rx::ReactiveProperty<std::int32_t>> level = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(1);
    sys::Ref<rx::ReactiveProperty<sys::Ref<Level::LevelConfig>>> config =
        sys::MakeRef<rx::ReactiveProperty<sys::Ref<Level::LevelConfig>>>();
    sys::Ref<rx::Subject<rx::Unit>> started = sys::MakeRef<rx::Subject<rx::Unit>>();
    sys::Ref<rx::Subject<rx::Unit>> ended = sys::MakeRef<rx::Subject<rx::Unit>>();
    // The cap the cases below rely on: winning level 3 asks for 3 again, not 4.
    std::int32_t maxLevel = 3;
    std::vector<std::int32_t> starts;
};

struct ResultPopUpTest : PopUpTest {
    sys::Ref<RecordingLevel> level = sys::MakeRef<RecordingLevel>();
    sys::Ref<CountingLoader> loader = sys::MakeRef<CountingLoader>();

    // Builds the won or lost presenter on an inactive object and activates it once views, loader
    // and level are set. The level's current value has to be set before the call if the pop-up is
    // to open on it.
    sys::Ref<LevelResultPopUpPresenter> Open(bool won) {
        auto object = engine::CreateUIObject("PopUp", screen->GetTransform());
        object->SetActive(false);
        sys::Ref<LevelResultPopUpPresenter> presenter;
        if (won) {
            presenter = object->AddComponent<LevelWonPopUpPresenter>();
        } else {
            presenter = object->AddComponent<LevelLostPopUpPresenter>();
        }
        BattlePopUpViews::BuildLevelResultPopUp(object, presenter, won ? "Victory!" : "Defeat", "Continue");
        presenter->sceneLoader->Set(sys::Ref<Kavo::SceneManagement::ISceneLoader>(loader));
        presenter->Model()->Set(sys::Ref<Level::ILevelController>(level));
        object->SetActive(true);
        return presenter;
    }
};

TEST_F(PopUpTest, TheWaveTextShowsEachWaveOfTheLevelsWaves) {
    auto presenter = BattlePopUpViews::BuildWaveProgress(screen);
    auto waves = sys::MakeRef<StubWaves>();
    waves->maxWave = 3;
    waves->wave->SetValue(1);
    presenter->Model()->Set(sys::Ref<Level::ILevelWaveController>(waves));
    auto text = presenter->waveNumberTextView;
    EXPECT_EQ(text->GetText(), "Wave 1/3");
    waves->wave->SetValue(2);
    EXPECT_EQ(text->GetText(), "Wave 2/3");
    waves->wave->SetValue(3);
    EXPECT_EQ(text->GetText(), "Wave 3/3");
    // A new level with another number of waves.
    waves->maxWave = 5;
    // maxWave is a plain number and notifies no one, so it is set first; the change of wave from 3
    // to 1 then makes the text read the new total.
    waves->wave->SetValue(1);
    EXPECT_EQ(text->GetText(), "Wave 1/5");
}

TEST_F(ResultPopUpTest, ContinueStartsTheLevelCappedAtTheLastAndUnloadsThePopUp) {
    // The expected level is the current one, plus one after a win, and at most 3: won at 1 gives
    // 2, won at 3 gives 4 cut to 3, lost at 5 gives 3.
    struct Case {
        const char* name;
        bool won;
        std::int32_t current;
        std::int32_t expected;
    };
    const Case cases[] = {
        {"won goes on", true, 1, 2},
        {"won the last starts it again", true, 3, 3},
        {"lost repeats", false, 2, 2},
        {"lost the last repeats it", false, 3, 3},
        {"lost beyond the list is capped", false, 5, 3},
    };
    for (const auto& c : cases) {
        // The level and loader outlive each case, so their records start afresh.
        level->starts.clear();
        loader->unloads = 0;
        level->level->SetValue(c.current);
        auto presenter = Open(c.won);
        EXPECT_EQ(presenter->levelText->GetText(), "Level " + std::to_string(c.current)) << c.name;
        presenter->continueButton->Press();
        EXPECT_EQ(level->starts, std::vector<std::int32_t>{c.expected}) << c.name;
        EXPECT_EQ(loader->unloads, 1) << c.name;
        engine::Destroy(presenter->GetGameObject());
        // A frame removes the destroyed pop-up before the next case opens its own.
        engine->Step(0.02);
    }
}

TEST_F(ResultPopUpTest, TwoContinueClicksBeforeTheUnloadStartOneLevel) {
    auto presenter = Open(true);
    presenter->continueButton->Press();
    presenter->continueButton->Press(); // the pop-up is still there until its unload runs
    engine->Step(0.02);
    // The counting loader removed nothing, so the button can still be pressed a frame later; the
    // guard must hold beyond the frame of the first click.
    presenter->continueButton->Press();
    EXPECT_EQ(level->starts, std::vector<std::int32_t>{2});
    EXPECT_EQ(loader->unloads, 1);
}

TEST_F(ResultPopUpTest, ClicksWhileThePopUpsSceneTakesNoInputDoNothing) {
    auto presenter = Open(false);
    // From here the scene root takes no input, until OnSceneShown opens it again. The ignored
    // press must not use up the pop-up's single continue, so the later one still starts level 1.
    root->OnBeforeSceneUnload();
    presenter->continueButton->Press();
    EXPECT_TRUE(level->starts.empty());
    EXPECT_EQ(loader->unloads, 0);
    root->OnSceneShown();
    presenter->continueButton->Press();
    EXPECT_EQ(level->starts, std::vector<std::int32_t>{1});
}

TEST_F(ResultPopUpTest, AClickAtTheButtonsScreenPointContinues) {
    auto presenter = Open(true);
    // The layout is brought up to date first, as the button's rectangle is read before any frame
    // has run.
    engine::Canvas::ForceUpdateCanvases();
    auto rect = std::dynamic_pointer_cast<engine::RectTransform>(
        presenter->continueButton->GetGameObject()->GetTransform());
    const auto at = engine::RectTransformUtility::ScreenRect(*rect, nullptr).Center();
    // The click goes through input and hit testing in the next step, so it also shows that nothing
    // covers the button.
    engine->GetInput().InjectClick(at);
    engine->Step(0.02);
    EXPECT_EQ(level->starts, std::vector<std::int32_t>{2});
}

} // namespace
