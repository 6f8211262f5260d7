/*
 * Checks how a scene root opens and closes its scene to input, and how an object finds the root of
 * its scene. The tests load small scenes through the engine alone, without a scene manager, and
 * most of them push taps through a subject to handlers subscribed from a child object. A running
 * awaited handler or a started hide step closes the scene, and taps sent meanwhile are dropped.
 * Scenes without a root are covered too, along with what may be remembered from one load to the
 * next.
 */
#include "SceneManagement/SceneManagementExtensions.h"
#include "SceneTestSupport.h"
#include "rx/Subject.h"

#include <gtest/gtest.h>

namespace scenetests {
namespace {

class SceneRootTest : public ::testing::Test, public SceneFixture {
protected:
    // A loaded scene of that name with a child object to subscribe from.
    sys::Ref<engine::GameObject> LoadWithChild(const std::string& name, bool withRoot) {
        // The Behaviour is added last, so the tests can reach it as the child's
        // Components().back() and subscribe from it.
        Register(name, withRoot, [](engine::GameObject& root) {
            engine::GameObject::Create("Child", root.GetTransform())->AddComponent<engine::Behaviour>();
        });
        engine.Scenes().LoadSceneAsync(name, engine::LoadSceneMode::Additive).Forget();
        // The load was only started above; this frame lets it finish so that the scene can be
        // fetched by name.
        Step(1);
        return engine.Scenes().GetSceneByName(name)->GetRootGameObjects().front();
    }

    sys::Ref<rx::Subject<rx::Unit>> taps = sys::MakeRef<rx::Subject<rx::Unit>>();
};

TEST_F(SceneRootTest, AwaitedHandlerBlocksTapsUntilItEnds) {
    auto root = LoadWithChild("RootA", true);
    const auto& child = *root->Children().front()->Components().back();
    std::vector<tasks::TaskCompletionSource<>> works;
    // Makes room up front, so that the sources are not moved in memory when the handler appends
    // another. Three of the four places get used.
    works.reserve(4);
    int runs = 0;
    SceneManagementExtensions::SubscribeWhereSceneIsInteractable(
        taps, child,
        [&](rx::Unit) {
            ++runs;
            works.emplace_back();
            return works.back().Task();
        },
        true);
    // Four taps in this test give three runs: the second one arrives while the first handler is
    // still running and is dropped, not kept for later.
    taps->OnNext({});
    taps->OnNext({});
    EXPECT_EQ(runs, 1);
    works[0].SetResult();
    taps->OnNext({});
    EXPECT_EQ(runs, 2);

    // A failed handler opens the scene to input again, as a completed one does.
    works[1].SetException(sys::InvalidOperationException("tap broke"));
    EXPECT_EQ(log->Count(sys::LogLevel::Exception), 1u);
    EXPECT_TRUE(root->GetComponent<SceneRoot>()->IsInteractable());
    taps->OnNext({});
    EXPECT_EQ(runs, 3);
    works[2].SetResult();
}

// Two reasons to refuse input overlap here, a running handler and the hide step. The end of the
// handler lifts only its own, so the scene stays closed until the root object is switched off and
// on.
TEST_F(SceneRootTest, TapsAfterTheHideStepBeganWaitForTheRootToBeEnabledAgain) {
    auto root = LoadWithChild("RootB", true);
    auto sceneRoot = root->GetComponent<SceneRoot>();
    const auto& child = *root->Children().front()->Components().back();
    int plain = 0;
    int awaited = 0;
    tasks::TaskCompletionSource<> work;
    SceneManagementExtensions::SubscribeWhereSceneIsInteractable(taps, child,
                                                                 [&](const rx::Unit&) { ++plain; });
    SceneManagementExtensions::SubscribeWhereSceneIsInteractable(
        taps, child,
        [&](rx::Unit) {
            ++awaited;
            return work.Task();
        },
        true);
    taps->OnNext({});
    EXPECT_EQ(plain, 1);
    sceneRoot->OnBeforeSceneUnload();
    // Ends the awaited handler after the hide step began. If this reopened the scene, the next tap
    // would raise both counters to 2.
    work.SetResult();
    EXPECT_FALSE(sceneRoot->IsInteractable());
    taps->OnNext({});
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(awaited, 1);

    root->SetActive(false);
    root->SetActive(true);
    taps->OnNext({});
    EXPECT_EQ(plain, 2);
    EXPECT_EQ(awaited, 2);
}

// A missing root must not cut a scene off from input, so taps pass and a warning tells of it. One
// tap gives two runs, one per subscription, while both subscriptions together cause a single
// warning.
TEST_F(SceneRootTest, SceneWithoutRootIsReportedOnceAndTakesInput) {
    auto root = LoadWithChild("NoRoot", false);
    const auto& child = *root->Children().front()->Components().back();
    int runs = 0;
    SceneManagementExtensions::SubscribeWhereSceneIsInteractable(taps, child,
                                                                 [&](const rx::Unit&) { ++runs; });
    SceneManagementExtensions::SubscribeWhereSceneIsInteractable(
        taps, child,
        [&](rx::Unit) {
            ++runs;
            return tasks::Task<>::CompletedTask();
        },
        true);
    taps->OnNext({});
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(log->Count(sys::LogLevel::Warning), 1u);
    EXPECT_EQ(
        log->Messages(sys::LogLevel::Warning).front(),
        "Scene 'NoRoot' has no SceneRoot on its first root object; its input is taken as interactable.");
}

TEST_F(SceneRootTest, EveryLoadIsLookedUpAfreshAndReportsAMissingRootOnce) {
    // Only the first load of the scene has a root.
    Register("Flaky", false, [this](engine::GameObject& root) {
        // The fixture raises the count before it calls this, so the first build sees 1 and the
        // later ones see 2 and 3.
        if (builds["Flaky"] == 1) {
            root.AddComponent<SceneRoot>();
        }
    });
    auto load = [this] {
        engine.Scenes().LoadSceneAsync("Flaky", engine::LoadSceneMode::Additive).Forget();
        Step(1);
        return engine.Scenes().GetSceneByName("Flaky")->GetRootGameObjects().front();
    };
    // Returns nothing, as a fatal googletest assertion requires; a failure in it leaves this
    // lambda, not the whole test.
    auto unload = [this] {
        engine.Scenes().UnloadSceneAsync("Flaky").Forget();
        Step(1);
        ASSERT_FALSE(EngineHas("Flaky"));
    };

    auto first = load();
    auto firstRoot = first->GetComponent<SceneRoot>();
    // A disabled root leaves the registry; the lookup then finds it and remembers it.
    firstRoot->SetEnabled(false);
    EXPECT_EQ(SceneRoot::Get(*first), firstRoot);
    unload();
    // The reference held by the test keeps the object readable after the unload. A lookup that
    // still remembered it would return this dead root for the next load.
    ASSERT_FALSE(firstRoot->IsAlive());

    for (std::size_t later = 1; later <= 2; ++later) {
        SCOPED_TRACE(later);
        auto object = load();
        EXPECT_EQ(SceneRoot::Get(*object), nullptr);
        EXPECT_EQ(SceneRoot::Get(*object), nullptr);
        // Two lookups per load add one warning: the count is 1 after the second load and 2 after
        // the third.
        EXPECT_EQ(log->Count(sys::LogLevel::Warning), later);
        unload();
    }
}

} // namespace
} // namespace scenetests
