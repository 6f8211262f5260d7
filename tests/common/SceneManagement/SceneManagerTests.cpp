/*
 * Drives a scene manager frame by frame and checks which loads, unloads, hides and reports follow
 * from the flags of its scenes. A test registers builders, makes scenes and a manager through the
 * fixture, initializes the manager, then sets flags and calls Step so that queued work and engine
 * work can run. A flag change does not act at once: it leads to a pass, and the pass compares the
 * flags with what is loaded. Results are read from the shared event list, the build counts, the
 * recorded queue priorities and the log.
 */
#include "Animations/SerializableAnimation.h"
#include "SceneManagement/ISceneUnloadHandler.h"
#include "SceneManagement/SceneActiveHandler.h"
#include "SceneManagement/ScreenTransitions/ScreenTransition.h"
#include "SceneTestSupport.h"
#include "rx/Subject.h"
#include "tasks/Awaitables.h"

#include <gtest/gtest.h>

namespace scenetests {
namespace {

// Adds an entry to the event list when the unload handlers run, which places that step relative to
// the manager's own reports. The scene builder adds it to the root and sets its fields there,
// before the scene can unload.
class UnloadRecorder final : public engine::Behaviour, public ISceneUnloadHandler {
public:
    // Borrowed from the fixture. The builder must set it, since OnSceneUnload writes through it
    // without a check.
    std::vector<std::string>* events = nullptr;
    // When set, the record also tells whether this object was still switched on.
    std::weak_ptr<engine::GameObject> panel;
    // Has three outcomes: the switch state is told while the panel is alive, and the plain text is
    // used both when no panel was set and when the panel is already destroyed. Holding the panel
    // weakly keeps this recorder from prolonging its life.
    void OnSceneUnload() override {
        auto watched = panel.lock();
        events->push_back(
            watched ? (watched->ActiveSelf() ? "unload handler, panel on" : "unload handler, panel off")
                    : "unload handler");
    }
};

class SceneManagerTest : public ::testing::Test, public SceneFixture {};

// Ten changes share one pending pass, so the queue sees two jobs: the slow one at priority 0 and
// one pass at 1000. The pass waits for the earlier job, and when it runs it starts the ten loads
// without queuing anything more.
TEST_F(SceneManagerTest, TenFlagChangesInOneFrameMakeOneQueuedPassAfterEarlierJobs) {
    std::vector<sys::Ref<IScene>> scenes;
    for (int i = 0; i < 10; ++i) {
        Register("S" + std::to_string(i));
        scenes.push_back(MakeScene("S" + std::to_string(i)));
    }
    MakeManager(scenes)->Initialize();
    Step(2);
    // Drops the entry of the pass that Initialize queued, so the comparisons below see new jobs
    // only.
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
    // Gives the slow job a frame to start before the flags change.
    Step(1);
    for (int i = 0; i < 10; ++i) {
        flags["S" + std::to_string(i)]->SetValue(true);
    }
    EXPECT_EQ(queue->priorities, (std::vector<float>{0.0f, 1000.0f}));

    while (!jobDone) {
        // The map gets a key for a scene when its builder runs, so size() counts built scenes as
        // long as nothing reads builds with [] first.
        EXPECT_EQ(builds.size(), 0u);
        Step(1);
    }
    Step(3);
    EXPECT_EQ(builds.size(), 10u);
    EXPECT_EQ(events.size(), 10u);
    EXPECT_EQ(queue->priorities.size(), 2u);
}

// A pass acts on the flag values it finds when it runs, not on the changes that led to it. True to
// false to true between two frames therefore leaves nothing to do: no event and no second build.
TEST_F(SceneManagerTest, FlagThatFlipsBackBeforeThePassLeavesTheSceneAlone) {
    Register("A");
    auto a = MakeScene("A");
    flags["A"]->SetValue(true);
    MakeManager({a})->Initialize();
    Step(3);
    ASSERT_TRUE(EngineHas("A"));
    events.clear();
    // Kept to compare identity, because a scene that was unloaded and built again could also be
    // found under this name.
    auto engineScene = engine.Scenes().GetSceneByName("A");

    flags["A"]->SetValue(false);
    flags["A"]->SetValue(true);
    Step(4);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(engine.Scenes().GetSceneByName("A"), engineScene);
    EXPECT_EQ(builds["A"], 1);
}

// A load wanted during a running unload is held back, neither dropped nor run beside it. The event
// order shows this: handler, unload reported, then the new load, which builds the scene a second
// time.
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
    // A single entry means the handlers have run but the unload is not yet reported. The next flag
    // change has to fall into this window.
    ASSERT_EQ(events, (std::vector<std::string>{"unload handler"}));
    flags["A"]->SetValue(true);
    Step(4);
    EXPECT_EQ(events, (std::vector<std::string>{"unload handler", "unloaded A", "loaded A"}));
    EXPECT_TRUE(EngineHas("A"));
    EXPECT_EQ(builds["A"], 2);
    EXPECT_FALSE(manager->IsAnySceneLoadingOrUnloading()->Value());
}

// Switching such a scene off is reported as an unload and the controller answers that it is not
// loaded, yet the engine keeps the same scene object. The second round shows that a scene hidden
// and shown once can go through it again, and builds staying at 1 shows that the builder did not
// run anew.
TEST_F(SceneManagerTest, NeverFullyUnloadSceneHidesAndShowsWithoutTheEngineLoader) {
    Register("Bg");
    auto bg = MakeScene("Bg", true);
    // Created here so that the test can ask it directly; MakeManager would otherwise make one that
    // the test has no handle to.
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

// Hiding has to remember which roots it switched off. If showing switched on all roots, Spare
// would appear although the scene itself keeps it off.
TEST_F(SceneManagerTest, HidingSwitchesOffOnlyTheRootsThatWereOnAndShowingSwitchesThemOnAgain) {
    // Weak, so that the test does not keep the object alive in place of the scene.
    std::weak_ptr<engine::GameObject> spare;
    Register("Bg", true, [&spare](engine::GameObject& root) {
        // A second root the scene keeps switched off itself.
        auto off = engine::GameObject::Create("Spare", *root.GetScene());
        off->SetActive(false);
        spare = off;
    });
    auto bg = MakeScene("Bg", true);
    MakeManager({bg})->Initialize();
    flags["Bg"]->SetValue(true);
    Step(3);
    // Relies on the fixture creating the named root before it calls the builder above, so front()
    // is that root and not Spare.
    auto rootObject = engine.Scenes().GetSceneByName("Bg")->GetRootGameObjects().front();
    for (int round = 0; round < 2; ++round) {
        flags["Bg"]->SetValue(false);
        Step(2);
        EXPECT_FALSE(rootObject->ActiveSelf());
        EXPECT_FALSE(spare.lock()->ActiveSelf());
        flags["Bg"]->SetValue(true);
        Step(2);
        EXPECT_TRUE(rootObject->ActiveSelf());
        EXPECT_FALSE(spare.lock()->ActiveSelf());
    }
}

// A cancelled load is a third outcome beside loaded and failed: no event, no logged exception and
// no logged error.
TEST_F(SceneManagerTest, ALoadCancelledByTheEngineIsNeitherReportedNorLogged) {
    Register("A");
    auto a = MakeScene("A");
    MakeManager({a})->Initialize();
    flags["A"]->SetValue(true);
    // Stops at the first frame with the flag up, before the engine load has finished. The bound of
    // five ends the loop if the flag stays down, and the assertion after it then reports that.
    for (int frame = 0; frame < 5 && !manager->IsAnySceneLoadingOrUnloading()->Value(); ++frame) {
        Step(1);
    }
    ASSERT_TRUE(manager->IsAnySceneLoadingOrUnloading()->Value());
    ASSERT_FALSE(EngineHas("A"));
    // What the engine does to a load still pending when it shuts down.
    engine.Scenes().UnloadAll();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log->Count(sys::LogLevel::Exception), 0u);
    EXPECT_EQ(log->Count(sys::LogLevel::Error), 0u);
}

// Hiding closes the root to input, and showing has to open it again even though no active handler
// takes part. Taps carry round * 10 plus 1 while hidden and plus 2 while shown, so 1, 2, 11 and 12
// are sent and the subscriber must hear 2 and 12.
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
    // One subscription spans both rounds: taps are filtered while the scene is hidden, but the
    // subscription itself survives.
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
    // Ends the handler while heard, which it captures by reference, still exists.
    subscription->Dispose();
}

// The queue may hold the job of a pass for longer than its manager lives, so the job must not own
// the manager.
TEST_F(SceneManagerTest, AQueuedPassDoesNotKeepTheManagerAlive) {
    Register("A", false);
    auto scene = MakeScene("A");
    // Built without MakeManager, which would store another strong reference in the fixture and
    // keep weak from expiring.
    auto owned = sys::MakeRef<KavoSceneManager>(std::vector<sys::Ref<IScene>>{scene},
                                                sys::MakeRef<NativeEngineSceneLoadingController>(), queue);
    owned->Initialize();
    ASSERT_EQ(queue->priorities.size(), 1u);
    std::weak_ptr<KavoSceneManager> weak = owned;
    owned->Dispose();
    owned.reset();
    // No frame has been stepped since Initialize, so the job is still waiting here; an expired
    // pointer shows that it holds no strong reference.
    EXPECT_TRUE(weak.expired());

    // The job still runs, finds no manager and lets the queue go on.
    flags["A"]->SetValue(true);
    Step(3);
    EXPECT_EQ(builds["A"], 0);
    // The orphaned job must still end, because a sequential queue could not go on to later jobs
    // behind one that never does.
    EXPECT_TRUE(queue->IsEmpty()->Value());
}

// The recorded values begin with false because subscribing delivers the current one. After that
// come one true and one false: the flag does not dip between the end of the pass and the load it
// started, which a listener would take for idle.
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
    // In the first frame the pass runs and starts the load. In the second the engine finishes it,
    // the load is reported and the flag falls.
    Step(1);
    EXPECT_TRUE(manager->IsAnySceneLoadingOrUnloading()->Value());
    EXPECT_FALSE(EngineHas("A"));
    Step(1);
    EXPECT_TRUE(EngineHas("A"));
    EXPECT_EQ(events, (std::vector<std::string>{"loaded A"}));
    EXPECT_FALSE(manager->IsAnySceneLoadingOrUnloading()->Value());
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

// No builder is registered under this name at first, so the load fails. Ten frames with the flag
// still up give one event and one logged exception: a failure is not retried by itself but needs a
// new flag change.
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
    // Off and on again with frames between. The first change finds nothing to unload, and the
    // second starts a load that now has a builder.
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
    // What the controller really holds, which the tests compare with what the manager reports.
    std::set<std::string> loaded;
    // Number of coming calls that fail. A failing call uses up one, so 1 means fail once and then
    // work.
    int failUnloads = 0;
    int failChecks = 0;

    // The work is done before the call returns, so the load itself needs no engine frame.
    tasks::Task<> LoadScene(sys::Ref<IScene> scene) override {
        loaded.insert(scene->SceneName());
        return tasks::Task<>::CompletedTask();
    }
    tasks::Task<> UnloadScene(sys::Ref<IScene> scene) override {
        if (failUnloads > 0) {
            --failUnloads;
            // Handed back as a faulted task, not thrown from the call. The name stays in loaded,
            // so the scene still counts as loaded afterwards.
            return tasks::Task<>::FromException(sys::InvalidOperationException("unload broke"));
        }
        loaded.erase(scene->SceneName());
        return tasks::Task<>::CompletedTask();
    }
    bool IsSceneLoaded(const sys::Ref<IScene>& scene) const override {
        if (failChecks > 0) {
            // The interface makes this check const, but the counter has to fall before the throw,
            // or later checks would fail as well.
            --const_cast<FakeLoadingController*>(this)->failChecks;
            throw sys::InvalidOperationException("check broke");
        }
        return loaded.count(scene->SceneName()) != 0;
    }
};

// A failed unload must be taken off the record of running operations, or the scene would stay
// marked as unloading and later changes could not move it.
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

    // The flag already holds false, so it goes up and back down to raise a change. The pass then
    // finds false with the scene still loaded and unloads it, which succeeds because the failure
    // counter is used up.
    flags["A"]->SetValue(true);
    flags["A"]->SetValue(false);
    Step(3);
    EXPECT_FALSE(fake->loaded.count("A"));
    EXPECT_EQ(events.back(), "unloaded A");
}

// The exception comes from IsSceneLoaded inside the pass, before the scene is loaded. Both the
// pending mark and the loading flag have to be cleared on that path, or the next change would
// count on a pass that has already ended.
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

    // The flag is still true from the failed attempt, so it is flipped twice. Both changes share
    // one pass, which gives priority 1000 once for the failed pass and once for this one.
    flags["A"]->SetValue(false);
    flags["A"]->SetValue(true);
    Step(2);
    EXPECT_EQ(queue->priorities, (std::vector<float>{1000.0f, 1000.0f}));
    EXPECT_TRUE(fake->loaded.count("A"));
}

// No presenter is attached, so the test marks the phases itself. The order it fixes is start
// phase, engine load, complete phase, loaded report.
TEST_F(SceneManagerTest, ShowTransitionCoversTheEngineLoad) {
    Register("A");
    auto transition = sys::MakeRef<ScreenTransition>();
    auto a = MakeScene("A", false, transition);
    MakeManager({a})->Initialize();
    flags["A"]->SetValue(true);
    Step(4);
    EXPECT_TRUE(transition->IsStartTransitionActive()->Value());
    // The load has not begun after four frames: it is held until the start phase is marked as
    // done.
    EXPECT_EQ(builds["A"], 0);

    transition->MarkStartTransitionCompleted();
    Step(2);
    EXPECT_EQ(builds["A"], 1);
    EXPECT_TRUE(transition->IsCompleteTransitionActive()->Value());
    EXPECT_TRUE(events.empty());

    transition->MarkCompleteTransitionCompleted();
    // There is no Step before this check, so the report has to come from within the call that
    // marks the phase.
    EXPECT_EQ(events, (std::vector<std::string>{"loaded A"}));
    EXPECT_FALSE(transition->IsTransitioning()->Value());
}

// Without scenes the first pass bypasses the queue: no priority is recorded, and the loading flag
// is up as soon as Initialize returns and down again one frame later.
TEST_F(SceneManagerTest, InitializeWithoutScenesRunsAPassDirectly) {
    MakeManager({})->Initialize();
    EXPECT_TRUE(queue->priorities.empty());
    EXPECT_TRUE(manager->IsAnySceneLoadingOrUnloading()->Value());
    Step(1);
    EXPECT_FALSE(manager->IsAnySceneLoadingOrUnloading()->Value());
}

// Runs the same three rounds for a scene that is really unloaded and for one that is merely
// hidden. In both, the panel must be fully visible when the load is reported and already off when
// the unload handlers run. They differ in the builds, three against one, and in whether a show
// animation is seen.
TEST_F(SceneManagerTest, MainActiveHandlerIsShownAfterTheLoadAndHiddenBeforeTheUnload) {
    struct Case {
        std::string name;
        bool neverFullyUnload;
    };
    for (const Case& c : {Case{"Panelled", false}, Case{"HiddenOnly", true}}) {
        SCOPED_TRACE(c.name);
        // The scene's panel starts switched off: only the manager switches it on.
        Register(c.name, true, [this](engine::GameObject& root) {
            auto panel = engine::GameObject::Create("Panel", root.GetTransform());
            panel->SetActive(false);
            auto group = panel->AddComponent<engine::CanvasGroup>();
            auto fadeIn = sys::MakeRef<Kavo::Animations::FadeInUIAnimation>();
            fadeIn->fadeTarget = group;
            // About six frames at 60 a second, well inside the 30-frame limits of the loops below.
            fadeIn->durationInSeconds = 0.1f;
            auto fadeOut = sys::MakeRef<Kavo::Animations::FadeOutUIAnimation>();
            fadeOut->fadeTarget = group;
            fadeOut->durationInSeconds = 0.1f;
            auto handler = panel->AddComponent<SceneActiveHandler>();
            handler->showAnimation = fadeIn;
            handler->hideAnimation = fadeOut;
            auto recorder = root.AddComponent<UnloadRecorder>();
            recorder->events = &events;
            recorder->panel = panel;
        });
        auto scene = MakeScene(c.name, c.neverFullyUnload);
        MakeManager({scene})->Initialize();
        // The handler's state at the moment the load is reported.
        subscriptions.Add(manager->OnSceneLoaded()->Subscribe([this](const sys::Ref<IScene>& s) {
            auto handler = s->GetComponentInScene<SceneActiveHandler>();
            auto group = handler->GetComponent<engine::CanvasGroup>();
            // Extends the entry that the subscriber from MakeManager has just pushed, which works
            // because that one subscribed earlier. An active handler whose panel is still at alpha
            // 0.5 would give ", not shown".
            events.back() += handler->IsActive() && handler->Owner()->ActiveSelf() && group->Alpha() == 1.0f
                                 ? ", shown"
                                 : ", not shown";
        }));
        Step(2);
        const std::string loaded = "loaded " + c.name + ", shown";
        const std::vector<std::string> unloaded = {"unload handler, panel off", "unloaded " + c.name};

        for (int round = 0; round < 3; ++round) {
            SCOPED_TRACE(round);
            events.clear();
            flags[c.name]->SetValue(true);
            bool sawFadeIn = false;
            // Ends at the loaded entry. An alpha strictly between 0 and 1 on a frame before it
            // means that the show animation was running.
            for (int frame = 0; frame < 30 && events.empty(); ++frame) {
                Step(1);
                // Looked up again after the step, and checked for null below, because the scene
                // may not be built yet.
                auto handler = scene->GetComponentInScene<SceneActiveHandler>();
                if (events.empty() && handler) {
                    const float alpha = handler->GetComponent<engine::CanvasGroup>()->Alpha();
                    sawFadeIn = sawFadeIn || (alpha > 0.0f && alpha < 1.0f);
                }
            }
            EXPECT_EQ(events, (std::vector<std::string>{loaded}));
            // A panel that was shown before plays its show animation before the load is reported;
            // on its first frame a handler settles without one.
            EXPECT_EQ(sawFadeIn, c.neverFullyUnload && round > 0);

            events.clear();
            flags[c.name]->SetValue(false);
            // Fetched before the steps and held across the unload, because the Panelled scene is
            // gone when the checks after the loop use the handler.
            auto handler = scene->GetComponentInScene<SceneActiveHandler>();
            auto group = handler->GetComponent<engine::CanvasGroup>();
            auto root = scene->GetComponentInScene<SceneRoot>();
            bool sawFadeOut = false;
            // Waits for two entries, the one from the unload handler and the manager's own report.
            for (int frame = 0; frame < 30 && events.size() < 2; ++frame) {
                Step(1);
                if (events.empty() && group->Alpha() > 0.0f && group->Alpha() < 1.0f) {
                    // The hide animation runs in the hide step, before the unload handlers.
                    sawFadeOut = true;
                    EXPECT_TRUE(handler->Owner()->ActiveSelf());
                    EXPECT_FALSE(root->IsInteractable());
                    EXPECT_TRUE(EngineHas(c.name));
                }
            }
            EXPECT_TRUE(sawFadeOut);
            EXPECT_EQ(events, unloaded);
            EXPECT_FALSE(handler->IsActive());
            EXPECT_EQ(EngineHas(c.name), c.neverFullyUnload);
        }
        EXPECT_EQ(builds[c.name], c.neverFullyUnload ? 1 : 3);
        // The next case makes another manager on the same fixture, so this one and its subscribers
        // are ended first.
        manager->Dispose();
        subscriptions.Clear();
    }
}

} // namespace
} // namespace scenetests
