/*
 * Checks how scenes are loaded, replaced and unloaded, and in which order their objects come to
 * life. Builders registered by name create the objects, and a request made through SceneManager is
 * carried out in a later Step, with its result delivered through the returned task. Recorder
 * components and the builder of A write to the shared calls list, so one comparison covers the
 * order across builders, objects and phases.
 */
#include "engine/Behaviour.h"
#include "platform/engine/core/EngineTestSupport.h"
#include "tasks/PlayerLoop.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::Recorder;

namespace {

// Each entry reads as event, frame, loop point and open scene count. "loaded@1:Update:2" means
// resumed in frame 1, at the Update point, with two scenes open. It belongs to the test, so it
// stays readable after the coroutine has ended.
struct Resumed {
    std::vector<std::string> events;
};

// Awaits the loads and the unload, noting the frame and the loop point of each resumption.
tasks::Task<> LoadBothThenUnload(Resumed* out) {
    // Both loads are requested before either is awaited, which is what lets them finish in the
    // same frame.
    auto a = SceneManager::LoadSceneAsync("A", LoadSceneMode::Additive);
    auto b = SceneManager::LoadSceneAsync("B", LoadSceneMode::Additive);
    co_await a;
    co_await b;
    auto& loop = tasks::PlayerLoop::RequireCurrent();
    out->events.push_back("loaded@" + std::to_string(loop.Time().FrameCount()) + ":" +
                          tasks::PlayerLoopTimingName(loop.CurrentTiming()) + ":" +
                          std::to_string(SceneManager::SceneCount()));
    co_await SceneManager::UnloadSceneAsync("A");
    out->events.push_back("unloaded@" + std::to_string(loop.Time().FrameCount()) + ":" +
                          tasks::PlayerLoopTimingName(loop.CurrentTiming()) + ":" +
                          std::to_string(SceneManager::SceneCount()));
}

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        // A2 gets no Recorder, so it adds to the root count but leaves no entries in calls.
        SceneManager::Register("A", [this](Scene&) {
            auto first = GameObject::Create("A1");
            first->AddComponent<Recorder>(&calls);
            GameObject::Create("A2");
            // Lifecycle waits until the whole scene is built.
            calls.push_back("built A");
        });
        // The object is moved out of the scene while the builder is still running, before it has
        // been woken.
        SceneManager::Register("Keeper", [this](Scene&) {
            auto kept = GameObject::Create("K");
            kept->AddComponent<Recorder>(&calls);
            DontDestroyOnLoad(kept);
        });
        SceneManager::Register("B",
                               [this](Scene&) { GameObject::Create("B1")->AddComponent<Recorder>(&calls); });
    }
};

} // namespace

TEST_F(SceneTest, AdditiveLoadsAndUnloadResumeAtTheUpdatePoint) {
    Resumed resumed;
    auto task = LoadBothThenUnload(&resumed);
    EXPECT_EQ(SceneManager::SceneCount(), 0u); // nothing happens before the frame
    Step();
    ASSERT_EQ(resumed.events.size(), 1u);
    EXPECT_EQ(resumed.events[0], "loaded@1:Update:2");
    // Awake and OnEnable run as a pair for each object, but Start, Update and LateUpdate each
    // cover both scenes before the next phase begins. "built A" comes first because no object
    // wakes until its builder has returned.
    EXPECT_EQ(calls, (std::vector<std::string>{"built A", "A1.Awake", "A1.OnEnable", "B1.Awake",
                                               "B1.OnEnable", "A1.Start", "B1.Start", "A1.Update",
                                               "B1.Update", "A1.LateUpdate", "B1.LateUpdate"}));
    auto a = SceneManager::GetSceneByName("A");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->IsLoaded());
    ASSERT_EQ(a->RootCount(), 2u);
    EXPECT_EQ(a->GetRootGameObjects()[0]->Name(), "A1");
    EXPECT_EQ(a->GetRootGameObjects()[1]->GetScene(), a);
    EXPECT_EQ(SceneManager::GetSceneAt(1)->Name(), "B");
    EXPECT_EQ(SceneManager::GetActiveScene(), a);

    // The reference is taken before the unload so that the object's handle can still be tested
    // once the scene has let go of it.
    auto a1 = a->GetRootGameObjects()[0];
    Step();
    EXPECT_EQ(resumed.events.back(), "unloaded@2:Update:1");
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(Alive(a1));
    EXPECT_FALSE(a->IsLoaded());
    EXPECT_EQ(SceneManager::GetSceneByName("A"), nullptr);
    // A was the active scene, so unloading it has to pass that role on to B, the one still open.
    EXPECT_EQ(SceneManager::GetActiveScene()->Name(), "B");
}

TEST_F(SceneTest, SingleLoadReplacesOpenScenesButKeepsDontDestroyOnLoad) {
    SceneManager::LoadSceneAsync("A", LoadSceneMode::Additive);
    SceneManager::LoadSceneAsync("B", LoadSceneMode::Additive);
    Step();
    auto kept = GameObject::Create("Kept");
    DontDestroyOnLoad(kept);
    EXPECT_EQ(kept->GetScene()->Name(), "DontDestroyOnLoad");
    // With no mode given the load replaces what is open. B is already open at this point, so the
    // old B has to give way to a new one and not be reused.
    auto load = SceneManager::LoadSceneAsync("B");
    Step();
    EXPECT_TRUE(load.IsCompletedSuccessfully());
    // The scene that holds the kept object is not included in this count.
    EXPECT_EQ(SceneManager::SceneCount(), 1u);
    EXPECT_EQ(SceneManager::GetSceneAt(0)->Name(), "B");
    EXPECT_TRUE(Alive(kept));
}

TEST_F(SceneTest, ObjectsKeptByABuilderWakeWithTheScene) {
    auto load = SceneManager::LoadSceneAsync("Keeper");
    Step();
    // GetResult rethrows if the load failed, so a failure shows here with its own message and not
    // as a puzzling difference in calls.
    load.GetResult();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"K.Awake", "K.OnEnable", "K.Start", "K.Update", "K.LateUpdate"}));
    // The kept object woke like any other but is no longer one of the scene's roots.
    EXPECT_EQ(SceneManager::GetSceneAt(0)->RootCount(), 0u);
}

// None of the three requests throws when it is made; each failure waits in its task until
// GetResult. B is registered but was never loaded, so there is nothing to unload.
TEST_F(SceneTest, BadLoadsAndUnloadsFailTheirTasks) {
    auto missing = SceneManager::LoadSceneAsync("Nowhere", LoadSceneMode::Additive);
    auto unload = SceneManager::UnloadSceneAsync("B");
    SceneManager::Register("Broken", [](Scene&) {
        // An object already exists when the builder throws. The count of 0 at the end shows that
        // the half-built scene is not left open.
        GameObject::Create("Half");
        throw sys::InvalidOperationException("builder failed");
    });
    auto broken = SceneManager::LoadSceneAsync("Broken", LoadSceneMode::Additive);
    Step();
    EXPECT_TRUE(missing.IsFaulted());
    EXPECT_THROW(missing.GetResult(), sys::InvalidOperationException);
    EXPECT_TRUE(unload.IsFaulted());
    try {
        unload.GetResult();
    } catch (const sys::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Scene to unload is invalid");
    }
    EXPECT_TRUE(broken.IsFaulted());
    EXPECT_EQ(SceneManager::SceneCount(), 0u);
}
