/*
 * Checks that fixed steps follow the scaled time of the frames, whatever the frame rate. Each
 * frame adds its time to what was left over, runs as many whole fixed steps as fit, and then does
 * its Update. A behaviour, an rx stream and a waiting task count the same steps side by side, so a
 * step that reaches only some of them shows up.
 */
#include "../core/EngineTestSupport.h"
#include "engine/Behaviour.h"
#include "engine/Time.h"
#include "rx/FrameStreams.h"
#include "rx/Rx.h"
#include "tasks/Tasks.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;

namespace {

// Counts fixed steps as behaviours, the fixed-update stream and waiting tasks each see them.
class FixedCounter : public Behaviour {
public:
    int fixed = 0;
    int updates = 0;
    // Time::DeltaTime as read inside a fixed step, where it should be the fixed delta and not the
    // frame's.
    float deltaSeen = 0.0f;
    bool inFixedStep = false;
    // Null unless a test wants the order of calls; the counters work either way.
    std::vector<std::string>* order = nullptr;

protected:
    void FixedUpdate() override {
        ++fixed;
        deltaSeen = Time::DeltaTime();
        inFixedStep = Time::InFixedTimeStep();
        if (order) {
            order->push_back("fixed");
        }
    }
    void Update() override {
        ++updates;
        if (order) {
            order->push_back("update");
        }
    }
};

// Has no end of its own, so the caller has to cancel the token to finish it.
tasks::Task<> CountFixedSteps(int* count, tasks::CancellationToken token) {
    for (;;) {
        co_await tasks::Yield(tasks::PlayerLoopTiming::FixedUpdate, token);
        ++*count;
    }
}

class FixedUpdateTest : public enginetest::EngineTest {};

} // namespace

TEST_F(FixedUpdateTest, EachFrameRunsTheFixedStepsItsTimeCompletes) {
    struct Case {
        const char* name;
        double fps;
    };
    for (const Case& c : {Case{"30 fps", 30.0}, Case{"60 fps", 60.0}, Case{"144 fps", 144.0}}) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir freshDir;
        // Each rate gets its own engine so that no leftover time carries over. Only this engine is
        // stepped, so the objects, stream and task below have to belong to it.
        Engine fresh{EngineOptions{.persistentDataPath = freshDir.Path(),
                                   .assetsRoot = freshDir.Path() + "/assets",
                                   .version = "1"}};
        auto counter = GameObject::Create("counter")->AddComponent<FixedCounter>();
        int streamed = 0, awaited = 0;
        auto sub = rx::EveryFixedUpdate()->Subscribe([&](std::int64_t) { ++streamed; });
        tasks::CancellationTokenSource cts;
        auto task = CountFixedSteps(&awaited, cts.Token());
        const float frame = static_cast<float>(1.0 / c.fps);
        for (int k = 1; k <= 2 * static_cast<int>(c.fps); ++k) {
            fresh.Step(1.0 / c.fps);
            // The oracle: whole fixed deltas in the scaled time so far.
            int expected = static_cast<int>(std::floor(k * static_cast<double>(frame) / 0.02 + 1e-6));
            ASSERT_EQ(counter->fixed, expected) << "frame " << k;
            ASSERT_EQ(streamed, expected) << "frame " << k;
            ASSERT_EQ(awaited, expected) << "frame " << k;
        }
        // Fixed time may trail the 2 s of frame time by up to one step of 0.02 s.
        EXPECT_NEAR(fresh.GetTime().FixedTime(), 2.0, 0.0201);
        EXPECT_FLOAT_EQ(counter->deltaSeen, 0.02f);
        EXPECT_TRUE(counter->inFixedStep);
        EXPECT_FALSE(fresh.GetTime().InFixedTimeStep());
        // The endless task and the subscription are ended while their engine still exists, since
        // fresh is destroyed at the end of this round.
        cts.Cancel();
        sub->Dispose();
    }
}

TEST_F(FixedUpdateTest, ASlowFrameRunsAtMostItsCappedTimeInFixedSteps) {
    auto counter = GameObject::Create("counter")->AddComponent<FixedCounter>();
    engine.Step(5.0);
    // 1/3 s of capped time: 16 steps, the rest carried to the next frame.
    EXPECT_EQ(counter->fixed, 16);
    // 16 steps use 0.32 s of the 0.333 s and leave about 0.013 s. This frame adds 0.017 s, making
    // 0.03 s, enough for one more step.
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(counter->fixed, 17);
    EXPECT_EQ(counter->updates, 2);
}

TEST_F(FixedUpdateTest, FixedStepsFollowScaledTimeAndRunBeforeUpdate) {
    auto counter = GameObject::Create("counter")->AddComponent<FixedCounter>();
    std::vector<std::string> order;
    counter->order = &order;
    engine.Step(0.04);
    EXPECT_EQ(order, (std::vector<std::string>{"fixed", "fixed", "update"}));
    Time::SetTimeScale(0.0f);
    // At time scale 0 frames still run but add no scaled time, so the count stays at 2.
    Step(30);
    EXPECT_EQ(counter->fixed, 2);
    Time::SetTimeScale(0.5f);
    // Eight frames of 0.01 s at half speed make 0.04 s, which is two more steps.
    for (int i = 0; i < 8; ++i) {
        engine.Step(0.01);
    }
    EXPECT_EQ(counter->fixed, 4);
    Time::SetTimeScale(1.0f);
    Time::SetFixedDeltaTime(0.01f);
    // With the shorter delta, 0.05 s now holds five steps, taking the count from 4 to 9.
    engine.Step(0.05);
    EXPECT_EQ(counter->fixed, 9);
    // A step of zero length would never use up a frame's time, so the setter has to refuse it.
    EXPECT_THROW(Time::SetFixedDeltaTime(0.0f), sys::ArgumentOutOfRangeException);
}
