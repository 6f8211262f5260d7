// The run's clocks and notifications: a stay in the background, the wall clock of a repeatable
// run, and the count of live coroutines.
#include "engine/Routine.h"
#include "platform/engine/core/EngineTestSupport.h"
#include "tasks/Awaitables.h"
#include "tasks/CancellationTokenSource.h"

#include <cmath>

using namespace engine;
using enginetest::EngineTest;

namespace {

// Notes the app's pause and focus, and, as a session watch does, each frame's real-time gap.
class AppWatch : public Behaviour {
public:
    // Not owned. It has to be set before the first pause or focus change, since both handlers
    // write straight through it.
    std::vector<std::string>* notes = nullptr;
    std::vector<double> gaps;

protected:
    // Taking the time here keeps the first gap from reaching back to the start of the engine's
    // clock.
    void Start() override { last_ = Time::Clock().RealtimeSinceStartup(); }
    void Update() override {
        const double now = Time::Clock().RealtimeSinceStartup();
        gaps.push_back(now - last_);
        last_ = now;
    }
    void OnApplicationPause(bool paused) override { notes->push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { notes->push_back(focused ? "focus" : "blur"); }

private:
    double last_ = 0.0;
};

// Its routine has no end of its own, so a fall in the live count can only come from the owner
// being destroyed.
class Waiter : public Behaviour {
public:
    Routine Forever() {
        for (;;) {
            co_await tasks::NextFrame();
        }
    }
};

// The token goes into every wait, so a cancel ends the task at whichever frame it has reached.
tasks::Task<> WaitFrames(int frames, tasks::CancellationToken token) {
    for (int i = 0; i < frames; ++i) {
        co_await tasks::NextFrame(token);
    }
}

} // namespace

// The runner plays 60 frames with an 11 minute stay placed at frame 30. Real time must show the
// whole absence as a single gap, while the frame's own delta stays capped.
TEST_F(EngineTest, AStayInTheBackgroundOfElevenMinutesIsOneGapOfRealTime) {
    auto watch = GameObject::Create("Watch")->AddComponent<AppWatch>();
    watch->notes = &calls;
    HeadlessRunner runner(engine);
    runner.SetFixedDelta(1.0 / 60.0);
    runner.SimulateBackgroundStay(30, 11 * 60.0);
    float deltaAfter = 0.0f;
    runner.SetAfterFrame([&](std::int32_t frame) {
        // Frame 31 is the one whose delta is checked for the effect of the stay.
        if (frame == 31) {
            deltaAfter = Time::UnscaledDeltaTime();
        }
    });
    runner.Run(60);

    // The order mirrors itself: focus is lost before the pause and comes back after the resume.
    EXPECT_EQ(calls, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    std::vector<double> longGaps;
    for (double gap : watch->gaps) {
        // Ordinary frames last 1/60 s, so a limit of one second picks out only the stay.
        if (gap > 1.0) {
            longGaps.push_back(gap);
        }
    }
    ASSERT_EQ(longGaps.size(), 1u);
    // The absence and one normal frame add up: 660 s plus 1/60 s, about 660.017 s.
    EXPECT_NEAR(longGaps[0], 660.0 + 1.0 / 60.0, 1e-6);
    // The frame itself is capped, so a return does not replay minutes of play.
    EXPECT_FLOAT_EQ(deltaAfter, tasks::Time::DefaultMaximumDeltaTime);
}

TEST_F(EngineTest, PauseAndFocusReachOnlyActiveBehavioursAndOnlyOnAChange) {
    auto on = GameObject::Create("On")->AddComponent<AppWatch>();
    auto off = GameObject::Create("Off")->AddComponent<AppWatch>();
    std::vector<std::string> offNotes;
    on->notes = &calls;
    off->notes = &offNotes;
    // The inactive object writes to a list of its own, so a wrongly delivered call would show
    // there and not be lost among the active one's notes.
    off->GetGameObject()->SetActive(false);
    // The app starts out unpaused, so this changes nothing and must send nothing. The same holds
    // for the second true below.
    engine.SetApplicationPaused(false);
    EXPECT_TRUE(calls.empty());
    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(true);
    EXPECT_TRUE(engine.IsApplicationPaused());
    EXPECT_EQ(calls, (std::vector<std::string>{"blur", "pause"}));
    EXPECT_TRUE(offNotes.empty());
}

TEST_F(EngineTest, TheStartedWallClockMovesWithTheFramesRealTime) {
    const auto start = sys::DateTimeOffset(2025, 3, 1, 9, 0, 0, sys::TimeSpan::Zero());
    engine.StartWallClockAt(start);
    EXPECT_EQ(sys::DateTimeOffset::UtcNow(), start);
    engine.Step(0.5);
    engine.Step(120.0); // a long absence counts in full
    engine.Step(-1.0);  // as the loop does, a negative delta counts as none
    // 0.5 s and 120 s count in full and the negative step adds nothing, which gives 120.5 s.
    EXPECT_EQ(sys::DateTimeOffset::UtcNow(), start + sys::TimeSpan::FromSeconds(120.5));
}

// A plain TEST without the fixture, because the engine has to be destroyed partway through and its
// effect on the clock checked afterwards.
TEST(EngineWallClock, TheSystemClockComesBackWithTheEngine) {
    testsupport::TempDir dir;
    {
        engine::EngineOptions options;
        options.persistentDataPath = dir.Path();
        engine::Engine engine(options);
        engine.StartWallClockAt(sys::DateTimeOffset(2000, 1, 1, 0, 0, 0, sys::TimeSpan::Zero()));
    }
    const auto now = sys::DateTimeOffset::SystemUtcNow();
    // A clock still held at the year 2000 would be off by years; the 60 s only allows for time
    // passing between the two reads.
    EXPECT_LT(std::abs((sys::DateTimeOffset::UtcNow() - now).TotalSeconds()), 60.0);
}

TEST_F(EngineTest, LiveCoroutineCountsFallWhenTheirOwnersGo) {
    // Counts are compared with a baseline, so coroutines that were already alive don't matter.
    const auto tasksBefore = tasks::LiveTaskCount();
    tasks::CancellationTokenSource cancel;
    auto task = WaitFrames(1000, cancel.Token());
    Step(2);
    EXPECT_EQ(tasks::LiveTaskCount(), tasksBefore + 1);
    cancel.Cancel();
    Step();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(tasks::LiveTaskCount(), tasksBefore);

    const auto routines = Routine::LiveCount();
    auto go = GameObject::Create("W");
    auto waiter = go->AddComponent<Waiter>();
    waiter->StartRoutine(waiter->Forever());
    Step(2);
    EXPECT_EQ(Routine::LiveCount(), routines + 1);
    // The test still holds a reference to the waiter, so it is the destruction of the object that
    // ends the routine, not the release of the component.
    Destroy(go);
    Step();
    EXPECT_EQ(Routine::LiveCount(), routines);
}
