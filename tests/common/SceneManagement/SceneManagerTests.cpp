#include "SceneManagement/ISceneUnloadHandler.h"
#include "SceneManagement/ScreenTransitions/ScreenTransition.h"
#include "SceneTestSupport.h"
#include "rx/Subject.h"
#include "tasks/Awaitables.h"

#include <gtest/gtest.h>

namespace scenetests {
namespace {

class UnloadRecorder final : public engine::Behaviour, public ISceneUnloadHandler {
public:
    std::vector<std::string>* events = nullptr;
    void OnSceneUnload() override { events->push_back("unload handler"); }
};

class SceneManagerTest : public ::testing::Test, public SceneFixture {};

TEST_F(SceneManagerTest, TenFlagChangesInOneFrameMakeOneQueuedPassAfterEarlierJobs) {
    std::vector<sys::Ref<IScene>> scenes;
    for (int i = 0; i < 10; ++i) {
        Register("S" + std::to_string(i));
        scenes.push_back(MakeScene("S" + std::to_string(i)));
    }
    MakeManager(scenes)->Initialize();
    Step(2);
    queue->priorities.clear();

    // A job queued in an earlier frame that runs for three frames.
    bool jobDone = false;
    queue
        ->Enqueue(
            [&jobDone]() -> tasks::Task<> {
                co_await tasks::DelayFrame(3);
                jobDone = true;
            },
            0)
        .Forget();
    Step(1);
    for (int i = 0; i < 10; ++i) {
        flags["S" + std::to_string(i)]->SetValue(true);
    }
    EXPECT_EQ(queue->priorities, (std::vector<float>{0.0f, 1000.0f}));

    while (!jobDone) {
        EXPECT_EQ(builds.size(), 0u);
        Step(1);
    }
    Step(3);
    EXPECT_EQ(builds.size(), 10u);
    EXPECT_EQ(events.size(), 10u);
    EXPECT_EQ(queue->priorities.size(), 2u);
}

TEST_F(SceneManagerTest, FlagThatFlipsBackBeforeThePassLeavesTheSceneAlone) {
    Register("A");
    auto a = MakeScene("A");
    flags["A"]->SetValue(true);
    MakeManager({a})->Initialize();
    Step(3);
    ASSERT_TRUE(EngineHas("A"));
    events.clear();
    auto engineScene = engine.Scenes().GetSceneByName("A");

    flags["A"]->SetValue(false);
    flags["A"]->SetValue(true);
    Step(4);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(engine.Scenes().GetSceneByName("A"), engineScene);
    EXPECT_EQ(builds["A"], 1);
}

TEST_F(SceneManagerTest, FlagSetWhileUnloadingLoadsTheSceneAgainAfterTheUnload) {
    Register("A", true,
             [this](engine::GameObject& root) { root.AddComponent<UnloadRecorder>()->events = &events; });
    auto a = MakeScene("A");
    flags["A"]->SetValue(true);
    MakeManager({a})->Initialize();
    Step(3);
    events.clear();

    flags["A"]->SetValue(false);
    Step(1); // the pass starts the unload at the end of this frame
    ASSERT_EQ(events, (std::vector<std::string>{"unload handler"}));
    flags["A"]->SetValue(true);
    Step(4);
    EXPECT_EQ(events, (std::vector<std::string>{"unload handler", "unloaded A", "loaded A"}));
    EXPECT_TRUE(EngineHas("A"));
    EXPECT_EQ(builds["A"], 2);
    EXPECT_FALSE(manager->IsAnySceneLoadingOrUnloading()->Value());
}

TEST_F(SceneManagerTest, NeverFullyUnloadSceneHidesAndShowsWithoutTheEngineLoader) {
    Register("Bg");
    auto bg = MakeScene("Bg", true);
    auto controller = sys::MakeRef<NativeEngineSceneLoadingController>();
    MakeManager({bg}, controller)->Initialize();
    flags["Bg"]->SetValue(true);
    Step(3);
    ASSERT_EQ(builds["Bg"], 1);
    auto engineScene = engine.Scenes().GetSceneByName("Bg");

    for (int round = 0; round < 2; ++round) {
        events.clear();
        flags["Bg"]->SetValue(false);
        Step(2);
        EXPECT_EQ(events, (std::vector<std::string>{"unloaded Bg"}));
        EXPECT_FALSE(controller->IsSceneLoaded(bg));
        EXPECT_EQ(engine.Scenes().GetSceneByName("Bg"), engineScene);

        flags["Bg"]->SetValue(true);
        Step(2);
        EXPECT_EQ(events, (std::vector<std::string>{"unloaded Bg", "loaded Bg"}));
        EXPECT_TRUE(controller->IsSceneLoaded(bg));
    }
    EXPECT_EQ(builds["Bg"], 1);
}

TEST_F(SceneManagerTest, HiddenSceneWithoutActiveHandlerTakesInputAgainWhenShown) {
    Register("Bg");
    auto bg = MakeScene("Bg", true);
    MakeManager({bg})->Initialize();
    flags["Bg"]->SetValue(true);
    Step(3);
    auto rootObject = engine.Scenes().GetSceneByName("Bg")->GetRootGameObjects().front();
    auto root = rootObject->GetComponent<SceneRoot>();
    auto taps = sys::MakeRef<rx::Subject<int>>();
    std::vector<int> heard;
    auto subscription =
        root->SubscribeWhereSceneIsInteractable(taps, [&](const int& v) { heard.push_back(v); });

    for (int round = 0; round < 2; ++round) {
        flags["Bg"]->SetValue(false);
        Step(2);
        ASSERT_FALSE(manager->IsSceneLoaded(bg));
        taps->OnNext(round * 10 + 1);
        EXPECT_FALSE(root->IsInteractable());

        flags["Bg"]->SetValue(true);
        Step(2);
        ASSERT_TRUE(manager->IsSceneLoaded(bg));
        EXPECT_TRUE(rootObject->ActiveSelf());
        EXPECT_TRUE(root->IsInteractable());
        EXPECT_FALSE(root->IsUnloadingOrUnloaded());
        taps->OnNext(round * 10 + 2);
    }
    EXPECT_EQ(heard, (std::vector<int>{2, 12}));
    EXPECT_EQ(builds["Bg"], 1);
    subscription->Dispose();
}

TEST_F(SceneManagerTest, AQueuedPassDoesNotKeepTheManagerAlive) {
    Register("A", false);
    auto scene = MakeScene("A");
    auto owned = sys::MakeRef<KavoSceneManager>(std::vector<sys::Ref<IScene>>{scene},
                                                sys::MakeRef<NativeEngineSceneLoadingController>(), queue);
    owned->Initialize();
    ASSERT_EQ(queue->priorities.size(), 1u);
    std::weak_ptr<KavoSceneManager> weak = owned;
    owned->Dispose();
    owned.reset();
    EXPECT_TRUE(weak.expired());

    // The job still runs, finds no manager and lets the queue go on.
    flags["A"]->SetValue(true);
    Step(3);
    EXPECT_EQ(builds["A"], 0);
    EXPECT_TRUE(queue->IsEmpty()->Value());
}

TEST_F(SceneManagerTest, LoadingFlagCoversThePassAndTheLoadsItStarts) {
    Register("A", false);
    auto a = MakeScene("A");
    MakeManager({a})->Initialize();
    Step(2);
    ASSERT_FALSE(manager->IsAnySceneLoadingOrUnloading()->Value());

    std::vector<bool> seen;
    subscriptions.Add(
        manager->IsAnySceneLoadingOrUnloading()->Subscribe([&seen](const bool& v) { seen.push_back(v); }));
    flags["A"]->SetValue(true);
    Step(1);
    EXPECT_TRUE(manager->IsAnySceneLoadingOrUnloading()->Value());
    EXPECT_FALSE(EngineHas("A"));
    Step(1);
    EXPECT_TRUE(EngineHas("A"));
    EXPECT_EQ(events, (std::vector<std::string>{"loaded A"}));
    EXPECT_FALSE(manager->IsAnySceneLoadingOrUnloading()->Value());
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

TEST_F(SceneManagerTest, FailedLoadIsLoggedOnceAndTheNextFlagChangeTriesAgain) {
    auto a = MakeScene("Missing");
    MakeManager({a})->Initialize();
    flags["Missing"]->SetValue(true);
    Step(10);
    EXPECT_EQ(events, (std::vector<std::string>{"failed Missing"}));
    EXPECT_EQ(log->Count(sys::LogLevel::Exception), 1u);
    EXPECT_FALSE(manager->IsSceneLoadingOrUnloading("Missing"));
    EXPECT_FALSE(manager->IsAnySceneLoadingOrUnloading()->Value());

    Register("Missing");
    flags["Missing"]->SetValue(false);
    Step(2);
    flags["Missing"]->SetValue(true);
    Step(3);
    EXPECT_TRUE(EngineHas("Missing"));
    EXPECT_EQ(events.back(), "loaded Missing");
}

// A loading controller in memory, whose unload and loaded check can be made to fail.
class FakeLoadingController final : public ISceneLoadingController {
public:
    std::set<std::string> loaded;
    int failUnloads = 0;
    int failChecks = 0;

    tasks::Task<> LoadScene(sys::Ref<IScene> scene) override {
        loaded.insert(scene->SceneName());
        return tasks::Task<>::CompletedTask();
    }
    tasks::Task<> UnloadScene(sys::Ref<IScene> scene) override {
        if (failUnloads > 0) {
            --failUnloads;
            return tasks::Task<>::FromException(sys::InvalidOperationException("unload broke"));
        }
        loaded.erase(scene->SceneName());
        return tasks::Task<>::CompletedTask();
    }
    bool IsSceneLoaded(const sys::Ref<IScene>& scene) const override {
        if (failChecks > 0) {
            --const_cast<FakeLoadingController*>(this)->failChecks;
            throw sys::InvalidOperationException("check broke");
        }
        return loaded.count(scene->SceneName()) != 0;
    }
};

TEST_F(SceneManagerTest, FailedUnloadLeavesTheDictionaryAndIsRetriedOnTheNextChange) {
    auto fake = sys::MakeRef<FakeLoadingController>();
    auto a = MakeScene("A");
    flags["A"]->SetValue(true);
    MakeManager({a}, fake)->Initialize();
    Step(2);
    ASSERT_TRUE(fake->loaded.count("A"));

    fake->failUnloads = 1;
    flags["A"]->SetValue(false);
    Step(5);
    EXPECT_EQ(log->Count(sys::LogLevel::Exception), 1u);
    EXPECT_FALSE(manager->IsSceneLoadingOrUnloading("A"));
    EXPECT_TRUE(fake->loaded.count("A"));

    flags["A"]->SetValue(true);
    flags["A"]->SetValue(false);
    Step(3);
    EXPECT_FALSE(fake->loaded.count("A"));
    EXPECT_EQ(events.back(), "unloaded A");
}

TEST_F(SceneManagerTest, FailureInsideAPassStillLetsTheNextChangeScheduleOne) {
    auto fake = sys::MakeRef<FakeLoadingController>();
    auto a = MakeScene("A");
    MakeManager({a}, fake)->Initialize();
    Step(2);
    queue->priorities.clear();

    fake->failChecks = 1;
    flags["A"]->SetValue(true);
    Step(2);
    EXPECT_EQ(log->Count(sys::LogLevel::Exception), 1u);
    EXPECT_FALSE(fake->loaded.count("A"));
    EXPECT_FALSE(manager->IsAnySceneLoadingOrUnloading()->Value());

    flags["A"]->SetValue(false);
    flags["A"]->SetValue(true);
    Step(2);
    EXPECT_EQ(queue->priorities, (std::vector<float>{1000.0f, 1000.0f}));
    EXPECT_TRUE(fake->loaded.count("A"));
}

TEST_F(SceneManagerTest, ShowTransitionCoversTheEngineLoad) {
    Register("A");
    auto transition = sys::MakeRef<ScreenTransition>();
    auto a = MakeScene("A", false, transition);
    MakeManager({a})->Initialize();
    flags["A"]->SetValue(true);
    Step(4);
    EXPECT_TRUE(transition->IsStartTransitionActive()->Value());
    EXPECT_EQ(builds["A"], 0);

    transition->MarkStartTransitionCompleted();
    Step(2);
    EXPECT_EQ(builds["A"], 1);
    EXPECT_TRUE(transition->IsCompleteTransitionActive()->Value());
    EXPECT_TRUE(events.empty());

    transition->MarkCompleteTransitionCompleted();
    EXPECT_EQ(events, (std::vector<std::string>{"loaded A"}));
    EXPECT_FALSE(transition->IsTransitioning()->Value());
}

TEST_F(SceneManagerTest, InitializeWithoutScenesRunsAPassDirectly) {
    MakeManager({})->Initialize();
    EXPECT_TRUE(queue->priorities.empty());
    EXPECT_TRUE(manager->IsAnySceneLoadingOrUnloading()->Value());
    Step(1);
    EXPECT_FALSE(manager->IsAnySceneLoadingOrUnloading()->Value());
}

} // namespace
} // namespace scenetests
