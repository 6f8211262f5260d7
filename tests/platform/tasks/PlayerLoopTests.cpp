/*
 * Drives a player loop by hand, frame by frame, and records when waiting tasks resume. Coroutines
 * and callbacks append to a shared trace, mostly with the frame number in front, so one comparison
 * checks both order and timing. The time passed to RunFrame is the only time that goes by, which
 * makes delays exact. Waits find the loop without being given it, so a loop must exist before a
 * wait starts; the loop pointer handed to the helpers is only for reading the frame count.
 */
#include "support/TestSupport.h"
#include "tasks/Tasks.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

using namespace tasks;

namespace {

using Trace = std::vector<std::string>;

// The count is 0 until the first frame runs, so "0:" marks something that happened during the call
// itself.
std::string Mark(const PlayerLoop& loop, const std::string& what) {
    return std::to_string(loop.Time().FrameCount()) + ":" + what;
}

// Waits for each point in frame order, twice.
Task<> WalkThePoints(PlayerLoop* loop, Trace* trace) {
    for (int round = 0; round < 2; ++round) {
        // Relies on the timing values running from 0 without gaps in the order of the frame. After
        // the last point, the second round's first wait falls in the next frame.
        for (std::size_t i = 0; i < PlayerLoopTimingCount; ++i) {
            auto timing = static_cast<PlayerLoopTiming>(i);
            co_await Yield(timing);
            trace->push_back(Mark(*loop, PlayerLoopTimingName(timing)));
        }
    }
}

// The name is taken by value because the coroutine goes on after the caller's temporary is gone.
Task<> YieldOnce(PlayerLoop* loop, PlayerLoopTiming timing, Trace* trace, std::string name) {
    co_await Yield(timing);
    trace->push_back(Mark(*loop, name));
}

class PlayerLoopTest : public ::testing::Test {
protected:
    PlayerLoop loop;
    Trace trace;
};

} // namespace

TEST_F(PlayerLoopTest, TasksResumeAtEachPointInFrameOrderAfterThatPointsCallbacks) {
    auto callback =
        loop.AddCallback(PlayerLoopTiming::LateUpdate, [&] { trace.push_back(Mark(loop, "late cb")); });
    // Started before the first frame, so its first wait ends in frame 1. Two rounds use up two
    // frames, and in the third only the callback still writes.
    auto task = WalkThePoints(&loop, &trace);
    for (int i = 0; i < 3; ++i) {
        loop.RunFrame(0.1);
    }
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(trace, (Trace{"1:EarlyUpdate", "1:FixedUpdate", "1:Update", "1:PreLateUpdate", "1:late cb",
                            "1:LateUpdate", "1:PostLateUpdate", "1:LastPostLateUpdate", "1:EndOfFrame",
                            "2:EarlyUpdate", "2:FixedUpdate", "2:Update", "2:PreLateUpdate", "2:late cb",
                            "2:LateUpdate", "2:PostLateUpdate", "2:LastPostLateUpdate", "2:EndOfFrame",
                            "3:late cb"}));
}

TEST_F(PlayerLoopTest, AYieldTakenAtAPointResumesLaterThisFrameOrAtThatPointNextFrame) {
    Task<> same, later, next;
    auto token = loop.AddCallback(PlayerLoopTiming::Update, [&] {
        // The callback runs in every frame, but the tasks must start just once.
        if (loop.Time().FrameCount() == 1) {
            same = YieldOnce(&loop, PlayerLoopTiming::PostLateUpdate, &trace, "post-late");
            later = YieldOnce(&loop, PlayerLoopTiming::EndOfFrame, &trace, "end");
            // Update is already running when this wait starts, so it resumes in frame 2, while the
            // two later points are still ahead in frame 1.
            next = YieldOnce(&loop, PlayerLoopTiming::Update, &trace, "update");
        }
    });
    loop.RunFrame(0.1);
    EXPECT_EQ(trace, (Trace{"1:post-late", "1:end"}));
    loop.RunFrame(0.1);
    EXPECT_EQ(trace, (Trace{"1:post-late", "1:end", "2:update"}));
}

TEST_F(PlayerLoopTest, CallbacksRunInRegistrationOrderAndStopWhenRemoved) {
    auto a = loop.AddCallback(PlayerLoopTiming::Update, [&] { trace.push_back("a"); });
    // Declared before it is assigned so that the callback can refer to it and remove itself while
    // it runs.
    LoopCallbackToken b;
    b = loop.AddCallback(PlayerLoopTiming::Update, [&] {
        trace.push_back("b");
        b.Dispose();
    });
    // The exception is logged, the callbacks after this one still run, and this one stays
    // registered, hence two messages for two frames.
    auto c = loop.AddCallback(PlayerLoopTiming::Update, [&] { throw sys::InvalidOperationException("bad"); });
    auto d = loop.AddCallback(PlayerLoopTiming::Update, [&] { trace.push_back("d"); });
    testsupport::LogCapture log;
    loop.RunFrame(0.1);
    a.Dispose();
    loop.RunFrame(0.1);
    EXPECT_EQ(trace, (Trace{"a", "b", "d", "d"}));
    EXPECT_EQ(log->Messages(sys::LogLevel::Exception),
              (std::vector<std::string>{"InvalidOperationException: bad", "InvalidOperationException: bad"}));
}

TEST_F(PlayerLoopTest, TimeCapsTheFrameDeltaAndScalesIt) {
    loop.Time().SetTimeScale(0.5f);
    // The frame delta is capped at a third of a second and then scaled by 0.5, giving a sixth. The
    // real-time clock takes the full 2 s.
    loop.RunFrame(2.0);
    const auto& time = loop.Time();
    EXPECT_FLOAT_EQ(time.UnscaledDeltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 1.0f / 6.0f);
    EXPECT_DOUBLE_EQ(time.RealtimeSinceStartup(), 2.0);
    // Below the cap, so only the scale applies: 0.25 becomes 0.125.
    loop.RunFrame(0.25);
    EXPECT_FLOAT_EQ(time.DeltaTime(), 0.125f);
    EXPECT_NEAR(time.ScaledTime(), 1.0 / 6.0 + 0.125, 1e-6);
    EXPECT_NEAR(time.UnscaledTime(), 1.0 / 3.0 + 0.25, 1e-6);
    EXPECT_EQ(time.FrameCount(), 2);
    EXPECT_THROW(loop.Time().SetTimeScale(-1.0f), sys::ArgumentOutOfRangeException);
}

namespace {

Task<> DelayThenMark(PlayerLoop* loop, double seconds, DelayType type, Trace* trace, std::string name) {
    co_await Delay(seconds, type);
    trace->push_back(Mark(*loop, name));
}

} // namespace

TEST_F(PlayerLoopTest, DelaysCountTheirOwnClockAtHalfTimeScale) {
    loop.Time().SetTimeScale(0.5f);
    DelayThenMark(&loop, 1.0, DelayType::DeltaTime, &trace, "scaled").Forget();
    DelayThenMark(&loop, 1.0, DelayType::UnscaledDeltaTime, &trace, "unscaled").Forget();
    DelayThenMark(&loop, 1.0, DelayType::Realtime, &trace, "real").Forget();
    // Each frame adds 0.25 s to the unscaled and real clocks, which reach 1 s in frame 4. The
    // scaled clock gains 0.125 s and needs 8.
    for (int i = 0; i < 10; ++i) {
        loop.RunFrame(0.25);
    }
    EXPECT_EQ(trace, (Trace{"4:unscaled", "4:real", "8:scaled"}));
}

TEST_F(PlayerLoopTest, ALongFrameCountsInFullOnlyForRealTimeDelays) {
    DelayThenMark(&loop, 1.0, DelayType::DeltaTime, &trace, "scaled").Forget();
    DelayThenMark(&loop, 1.0, DelayType::UnscaledDeltaTime, &trace, "unscaled").Forget();
    DelayThenMark(&loop, 1.0, DelayType::Realtime, &trace, "real").Forget();
    // The real-time delay ends in the first frame. The other two clocks gain a capped third of a
    // second per frame and need three.
    loop.RunFrame(5.0);
    loop.RunFrame(5.0);
    loop.RunFrame(5.0);
    EXPECT_EQ(trace, (Trace{"1:real", "3:scaled", "3:unscaled"}));
}

TEST_F(PlayerLoopTest, ZeroWaitsResumeAtTheNextRunOfTheirPoint) {
    DelayThenMark(&loop, 0.0, DelayType::DeltaTime, &trace, "delay 0").Forget();
    // The lambda captures nothing. A coroutine reaches captures through the lambda object, but its
    // parameters are copied into its own frame.
    auto frames = [](PlayerLoop* l, Trace* t) -> Task<> {
        co_await DelayFrame(0);
        t->push_back(Mark(*l, "frame 0"));
        // Resumed in frame 1, so two frames on is frame 3.
        co_await DelayFrame(2);
        t->push_back(Mark(*l, "frame 2"));
        // In frame 3 the end of the frame is still to come, yet NextFrame skips it and resumes in
        // frame 4. A plain Yield would have resumed in frame 3.
        co_await NextFrame(PlayerLoopTiming::EndOfFrame);
        t->push_back(Mark(*l, "next end"));
    };
    frames(&loop, &trace).Forget();
    for (int i = 0; i < 5; ++i) {
        loop.RunFrame(0.1);
    }
    EXPECT_EQ(trace, (Trace{"1:delay 0", "1:frame 0", "3:frame 2", "4:next end"}));
}

TEST_F(PlayerLoopTest, NegativeDelaysAreRefused) {
    auto run = [](double seconds) -> Task<> { co_await Delay(seconds); };
    // The coroutine catches the error and stores it in its task, so it comes out of GetResult and
    // not out of the call to run.
    EXPECT_THROW(run(-0.5).GetResult(), sys::ArgumentOutOfRangeException);
}

namespace {

Task<> WaitAndMark(PlayerLoop* loop, std::function<bool()> done, bool until, Trace* trace) {
    if (until) {
        co_await WaitUntil(std::move(done));
    } else {
        co_await WaitWhile(std::move(done));
    }
    trace->push_back(Mark(*loop, until ? "until" : "while"));
}

} // namespace

TEST_F(PlayerLoopTest, ConditionWaitsCheckAtOnceThenOncePerFrame) {
    int checks = 0;
    int frame = 0;
    auto until = WaitAndMark(
        &loop, [&] { return ++checks, frame >= 2; }, true, &trace);
    auto already = WaitAndMark(
        &loop, [] { return false; }, false, &trace);
    EXPECT_TRUE(already.IsCompleted());
    // The outer variable is the loop counter, so the predicate sees the new number in each frame.
    // It is checked at the call and in frames 1 and 2, three times in all; the third frame adds no
    // check because the wait is over.
    for (frame = 1; frame <= 3; ++frame) {
        loop.RunFrame(0.1);
    }
    EXPECT_EQ(trace, (Trace{"0:while", "2:until"}));
    EXPECT_EQ(checks, 3);
}

TEST_F(PlayerLoopTest, PredicateErrorsFailTheWait) {
    // The check at the call sees frame count 0 and returns false. The one in frame 1 throws, and
    // the error ends the wait as a failed task.
    auto task = WaitAndMark(
        &loop, [&] { return loop.Time().FrameCount() == 1 ? throw sys::FormatException("x") : false; }, true,
        &trace);
    loop.RunFrame(0.1);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), sys::FormatException);
}

namespace {

using WaitFactory = std::function<Task<>(CancellationToken)>;

// This and the functions below wrap one kind of wait each. The long ones last 100 frames or
// seconds and the conditions never come true, so within the few frames of a test only cancellation
// can end them.
Task<> AwaitYield(CancellationToken t) {
    co_await Yield(PlayerLoopTiming::Update, t);
}
Task<> AwaitNextFrame(CancellationToken t) {
    co_await NextFrame(t);
}
Task<> AwaitDelayFrame(CancellationToken t) {
    co_await DelayFrame(100, t);
}
Task<> AwaitDelay(CancellationToken t) {
    co_await Delay(100.0, t);
}
Task<> AwaitUnscaledDelay(CancellationToken t) {
    co_await Delay(100.0, DelayType::UnscaledDeltaTime, t);
}
Task<> AwaitRealtimeDelay(CancellationToken t) {
    co_await Delay(100.0, DelayType::Realtime, t);
}
Task<> AwaitUntil(CancellationToken t) {
    co_await WaitUntil([] { return false; }, t);
}
Task<> AwaitWhile(CancellationToken t) {
    co_await WaitWhile([] { return true; }, t);
}

struct WaitCase {
    const char* name;
    // Starts a fresh wait with the given token, so each test can use the same table.
    WaitFactory start;
};

const WaitCase waitCases[] = {
    {"Yield", AwaitYield},
    {"NextFrame", AwaitNextFrame},
    {"DelayFrame", AwaitDelayFrame},
    {"Delay", AwaitDelay},
    {"UnscaledDelay", AwaitUnscaledDelay},
    {"RealtimeDelay", AwaitRealtimeDelay},
    {"WaitUntil", AwaitUntil},
    {"WaitWhile", AwaitWhile},
};

} // namespace

TEST_F(PlayerLoopTest, EveryWaitEndsCancelledAtItsNextCheck) {
    for (const auto& wait : waitCases) {
        SCOPED_TRACE(wait.name);
        CancellationTokenSource source;
        // Started in an Update callback, so that even a yield would only resume next frame.
        Task<> task;
        auto start = loop.AddCallback(PlayerLoopTiming::Update, [&] {
            // A default-made task has no state yet, so this starts the wait on the first run only.
            if (!task.State()) {
                task = wait.start(source.Token());
            }
        });
        loop.RunFrame(0.1);
        // The callback refers to locals of this pass and must be gone before they are.
        start.Dispose();
        ASSERT_FALSE(task.IsCompleted());
        source.Cancel();
        // The cancelled wait is noticed when its point runs again, and afterwards nothing may be
        // left queued there.
        loop.RunFrame(0.1);
        EXPECT_TRUE(task.IsCanceled());
        EXPECT_THROW(task.GetResult(), sys::OperationCanceledException);
        EXPECT_EQ(loop.PendingCount(PlayerLoopTiming::Update), 0u);
    }
}

TEST_F(PlayerLoopTest, EveryWaitWithACancelledTokenEndsAtOnce) {
    CancellationTokenSource source;
    source.Cancel();
    for (const auto& wait : waitCases) {
        SCOPED_TRACE(wait.name);
        // No frame runs here, so the wait must see the cancelled token during the call.
        EXPECT_TRUE(wait.start(source.Token()).IsCanceled());
    }
}

TEST_F(PlayerLoopTest, CancelAfterCancelsOnEngineTime) {
    CancellationTokenSource source;
    // Half a second takes two frames of 0.25 s. The third frame lets the delay notice the
    // cancellation whether or not its own check in the second frame came first.
    source.CancelAfter(0.5);
    auto task = AwaitDelay(source.Token());
    loop.RunFrame(0.25);
    EXPECT_FALSE(source.IsCancellationRequested());
    loop.RunFrame(0.25);
    EXPECT_TRUE(source.IsCancellationRequested());
    loop.RunFrame(0.25);
    EXPECT_TRUE(task.IsCanceled());
}

TEST_F(PlayerLoopTest, PostedCallbacksRunAtTheStartOfTheNextFrame) {
    auto token = loop.AddCallback(PlayerLoopTiming::EarlyUpdate, [&] { trace.push_back("early"); });
    // The other thread only queues the work. Nothing is traced until RunFrame, which runs posted
    // work ahead of the EarlyUpdate callbacks.
    std::thread worker([&] { loop.PostToMainThread([&] { trace.push_back("posted"); }); });
    worker.join();
    EXPECT_TRUE(trace.empty());
    loop.RunFrame(0.1);
    EXPECT_EQ(trace, (Trace{"posted", "early"}));
}

// Uses no fixture, because the fixture's loop would outlive the inner block and the last two
// checks need that no loop exists.
TEST(PlayerLoopLifetime, DestroyingTheLoopCancelsWhatStillWaits) {
    Task<> task;
    {
        PlayerLoop loop;
        task = AwaitDelay({});
        loop.RunFrame(0.1);
        EXPECT_FALSE(task.IsCompleted());
    }
    // The task handle outlives the loop and must not stay pending for ever.
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(PlayerLoop::Current(), nullptr);
    EXPECT_THROW(AwaitYield({}).GetResult(), sys::InvalidOperationException);
}
