/*
 * Drives the start scene at three levels: the loading bar alone, an initializer with a plain
 * loading scene, and the game's own registered scenes from start to finish. The first two use a
 * runner whose entry step completes at once and whose progress is set by hand, so the bar can be
 * moved independently of real start-up work. Time advances only through engine steps, which makes
 * moves, loads and fades repeatable.
 */
#include "Bootstrap/Runtime/BootstrapInitializer.h"
#include "Bootstrap/Runtime/BootstrapLoadingBarPresenter.h"
#include "Bootstrap/Runtime/Bootstrapper.h"
#include "Bootstrapping/BootstrapScenes.h"
#include "Bootstrapping/GameScenes.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"
#include "rx/ReactiveProperty.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Kavo;

namespace {

// Completes its run immediately, yet reports whatever progress a test sets through Report. The
// override of Progress is what separates the two.
class SettableStep : public Bootstrap::Bootstrapper {
public:
    void Report(float v) { progressOverride_->SetValue(v); }
    sys::Ref<rx::IReadOnlyReactiveProperty<float>> Progress() const override { return progressOverride_; }

protected:
    tasks::Task<> RunInternal(tasks::CancellationToken) override {
        // Binds the multiplier at 1 under its name, standing in for what a real start-up step
        // would provide.
        Bind<rx::IReactiveProperty<float>>(sys::MakeRef<rx::ReactiveProperty<float>>(1.0f),
                                           std::string("GameTimeMultiplier"));
        return tasks::Task<>::CompletedTask();
    }

private:
    sys::Ref<rx::ReactiveProperty<float>> progressOverride_ = sys::MakeRef<rx::ReactiveProperty<float>>(0.0f);
};

// Shows its model as an image's fill amount.
class FillAmountPresenter : public ReactiveAssets::ReactiveAssetReferenceComponent<float> {
public:
    float shown = 0.0f;

protected:
    void OnModelChanged(const float& value) override { shown = value; }
};

// Keeps the entry step in a public field, so a test can report progress on the same object that
// the runner starts.
class Runner : public Bootstrap::BootstrapRunner {
public:
    sys::Ref<SettableStep> step = sys::MakeRef<SettableStep>();

protected:
    sys::Ref<Bootstrap::IBootstrapper> GetEntryBootstrapper() override { return step; }
};

struct StartScene : ::testing::Test {
    testsupport::TempDir dir;
    testsupport::LogCapture log;
    std::unique_ptr<engine::Engine> engine;
    sys::Ref<Runner> runner = sys::MakeRef<Runner>();
    void SetUp() override {
        engine::EngineOptions options;
        options.persistentDataPath = dir.Path();
        engine = std::make_unique<engine::Engine>(options);
    }
    // Ends the engine while the log capture and the temporary directory that holds its persistent
    // data still exist.
    void TearDown() override { engine.reset(); }
};

} // namespace

TEST_F(StartScene, LoadingBarMovesLinearlyAndRestartsFromWhereItIs) {
    engine->Scenes().CreateScene("t");
    runner->Initialize(sys::TimeSpan::FromSeconds(30));
    runner->step->Report(0.0f);
    auto go = engine::GameObject::Create("Bar");
    auto fill = go->AddComponent<FillAmountPresenter>();
    auto bar = sys::MakeRef<Bootstrap::BootstrapLoadingBarPresenter>();
    // The fields are filled before the component is attached, so the bar never runs without its
    // runner, its fill or its duration.
    bar->bootstrapper = runner;
    bar->fillBar = fill;
    bar->moveDuration = 0.2f;
    go->AttachComponent(bar);
    runner->step->Report(0.5f);
    // The move's first step runs at once with this frame's delta (none yet), then one per frame.
    const std::vector<float> expected = {0.125f, 0.25f, 0.375f, 0.5f, 0.5f};
    // A step of 0.05 is a quarter of the 0.2 second move, so the way from 0 to 0.5 is covered in
    // parts of 0.125. The fifth step shows that the bar stays at its target.
    for (float e : expected) {
        engine->Step(0.05);
        EXPECT_NEAR(fill->Model()->Value(), e, 1e-5f);
    }
    // A new value starts a move from the bar's current value; its first step uses the last delta.
    runner->step->Report(1.0f);
    // The remaining 0.5 is again split into four: 0.5 + 0.125 = 0.625 at once, without an engine
    // step, and 0.75 after the next one.
    EXPECT_NEAR(fill->Model()->Value(), 0.625f, 1e-5f);
    engine->Step(0.05);
    EXPECT_NEAR(fill->Model()->Value(), 0.75f, 1e-5f);
}

TEST_F(StartScene, ALoadingSceneWithoutAnActiveHandlerIsUnloadedWithAWarning) {
    // The only root object carries no ActiveHandler, which is the condition the warning below
    // reports.
    engine->Scenes().Register("s_Plain", [](engine::Scene&) { engine::GameObject::Create("Root"); });
    engine->Scenes().Register("s_Boot", [this](engine::Scene&) {
        auto initializer =
            engine::GameObject::Create("Boot")->AddComponent<Bootstrap::BootstrapInitializer>();
        initializer->bootstrapper = runner;
        initializer->loadingSceneName = "s_Plain";
    });
    engine->Scenes().LoadScene("s_Boot");
    // Loading and unloading spread over frames, so the outcome is read only after ten steps.
    for (int i = 0; i < 10; ++i) {
        engine->Step(0.05);
    }
    EXPECT_TRUE(runner->IsBootstrapped()->Value());
    EXPECT_EQ(engine->Scenes().GetSceneByName("s_Plain"), nullptr);
    EXPECT_TRUE(log->Contains(
        sys::LogLevel::Warning,
        "Loading scene s_Plain has no ActiveHandler on its first root object; unloading it at once"));
}

TEST_F(StartScene, TheGameLoadingSceneFadesOutAndUnloads) {
    engine::HeadlessRunner headless(*engine);
    Ringfort::Bootstrapping::RegisterBootstrappingClasses(engine->Assets());
    auto gameRunner = engine->Assets().Load<Ringfort::Bootstrapping::ProjectBootstrapRunner>(
        Ringfort::Bootstrapping::RunnerAssetPath);
    // Terms accepted earlier: the start-up does not wait for the player.
    engine::PlayerPrefs::SetInt("TERMS_OF_SERVICE_ACCEPTED", 1);
    Ringfort::Bootstrapping::RegisterBootstrapScenes(engine->Scenes(), gameRunner);
    Ringfort::Bootstrapping::RegisterGameScenes(engine->Scenes(), engine->Assets());
    engine->Scenes().LoadScene(Ringfort::Bootstrapping::StartSceneName);
    // One simulated second is enough for the start-up to finish, but the loading scene must still
    // be there. The four seconds stepped afterwards give it time to fade and unload.
    for (int i = 0; i < 60; ++i) {
        engine->Step(1.0 / 60);
    }
    EXPECT_TRUE(gameRunner->IsBootstrapped()->Value());
    EXPECT_NE(engine->Scenes().GetSceneByName("s_Loading"), nullptr);
    for (int i = 0; i < 240; ++i) {
        engine->Step(1.0 / 60);
    }
    EXPECT_EQ(engine->Scenes().GetSceneByName("s_Loading"), nullptr);
    EXPECT_NE(engine->Scenes().GetSceneByName("s_Bootstrap"), nullptr);
    // The attribution SDK goes without the purchase manager until purchases are in the start-up.
    for (const auto& entry : log->Entries()) {
        // Each warning must be the expected one, but none is required: the loop also passes when
        // no warning was logged.
        if (entry.level == sys::LogLevel::Warning) {
            EXPECT_NE(entry.message.find("The attribution SDK's start"), std::string::npos) << entry.message;
        }
    }
    EXPECT_EQ(log->Count(sys::LogLevel::Error), 0u);
}
