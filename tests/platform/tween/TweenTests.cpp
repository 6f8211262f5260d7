/*
 * Drives a TweenManager by hand, with no engine loop, and checks the values written, the callbacks
 * run and the state of the tweens afterwards. The fixture owns the manager and one float that most
 * tests animate through a getter and a setter; tests needing more values bind their own locals.
 * Time moves solely through Update, which takes a scaled and an unscaled step. The cases go from
 * single tweens and sequences to loops, early endings, curves, punches, and tweens that are
 * created or fail inside callbacks.
 */
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "tween/TweenManager.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

using namespace tween;
using engine::Color;
using engine::Vector3;

namespace {

struct Tweens : ::testing::Test {
    TweenManager manager;
    float value = 0.0f;

    // The getter and setter work on the fixture's one float, so two running tweens made here write
    // to the same value and the later write wins.
    std::shared_ptr<Tweener<float>> ToValue(float end, float duration) {
        return manager.To<float>([this] { return value; }, [this](const float& v) { value = v; }, end,
                                 duration);
    }
    // The default frame of 1/64 s is exact in binary, so summed steps land on times such as 0.375
    // without drift: 0.375 s is 24 frames. Adding 0.5 rounds to the nearest frame count instead of
    // cutting off.
    void Run(float seconds, float frame = 1.0f / 64.0f) {
        int frames = static_cast<int>(seconds / frame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            manager.Update(frame, frame);
        }
    }
};

TEST_F(Tweens, FloatTweenUsesOutQuadByDefaultAndReadsItsStartWhenItStarts) {
    auto t = ToValue(10.0f, 1.0f);
    value = 2.0f; // changed after creation, before the first update
    manager.Update(0.5f, 0.5f);
    // The start is 2, not the 0 held at creation. OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, so
    // the value is 8.
    EXPECT_NEAR(value, 2.0f + 8.0f * 0.75f, 1e-5);
    EXPECT_TRUE(t->IsPlaying());
    manager.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    EXPECT_TRUE(t->IsComplete());
    EXPECT_FALSE(t->IsActive());
    // A finished tween leaves the manager although the test still holds a pointer to it.
    EXPECT_EQ(manager.ActiveCount(), 0);
}

TEST_F(Tweens, DelayScaledAndUnscaledTime) {
    auto scaled = ToValue(1.0f, 1.0f);
    scaled->SetEase(Ease::Linear).SetDelay(0.5f);
    float other = 0.0f;
    auto unscaled = manager.To<float>([&] { return other; }, [&](const float& v) { other = v; }, 1.0f, 1.0f);
    // SetUpdate(true) makes the tween follow the second argument of Update instead of the first.
    unscaled->SetEase(Ease::Linear).SetUpdate(true);
    manager.Update(0.0f, 0.75f); // time scale 0: only the unscaled one moves
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(other, 0.75f);
    manager.Update(0.75f, 0.0f); // 0.5 of delay, then 0.25 of play
    EXPECT_FLOAT_EQ(value, 0.25f);
}

TEST_F(Tweens, SequenceOfAppendJoinAndIntervalEndsAtTheRightTime) {
    float a = 0, b = 0, c = 0;
    std::vector<std::string> calls;
    auto seq = manager.CreateSequence();
    auto ta = manager.To<float>([&] { return a; }, [&](const float& v) { a = v; }, 1.0f, 0.5f);
    auto tb = manager.To<float>([&] { return b; }, [&](const float& v) { b = v; }, 1.0f, 0.25f);
    auto tc = manager.To<float>([&] { return c; }, [&](const float& v) { c = v; }, 1.0f, 0.25f);
    // The timeline is a from 0 to 0.5 with b beside it from 0 to 0.25, "mid" at 0.5, a gap until
    // 0.75, then c from 0.75 to 1.0 and "end" at 1.0. Join starts a tween together with the one
    // appended before it, so it does not lengthen the sequence.
    seq->Append(ta).Join(tb).AppendCallback([&] { calls.push_back("mid"); });
    seq->AppendInterval(0.25f).Append(tc).AppendCallback([&] { calls.push_back("end"); });
    seq->OnComplete([&] { calls.push_back("complete"); });
    EXPECT_FLOAT_EQ(seq->Duration(), 1.0f);
    EXPECT_EQ(manager.ActiveCount(), 1); // the nested tweens are driven by the sequence only
    Run(0.375f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_LT(a, 1.0f);
    EXPECT_TRUE(calls.empty());
    Run(0.25f); // 0.625
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(calls, std::vector<std::string>{"mid"});
    EXPECT_FLOAT_EQ(c, 0.0f); // still in the interval
    Run(0.25f);               // 0.875
    EXPECT_GT(c, 0.0f);
    EXPECT_TRUE(seq->IsActive());
    Run(0.125f); // 1.0
    EXPECT_FLOAT_EQ(c, 1.0f);
    // The last callback and the completion fall on the same moment; the step inside the sequence
    // must run before the sequence reports that it is complete.
    EXPECT_EQ(calls, (std::vector<std::string>{"mid", "end", "complete"}));
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(Tweens, InsertPrependIntervalAndChainedStartsFollowThePrevious) {
    auto seq = manager.CreateSequence();
    // Each step starts from where the previous one ended, read when it starts.
    seq->Append(ToValue(4.0f, 0.25f));
    seq->Append(ToValue(-2.0f, 0.25f));
    // Shifts the steps already added: the first tween now runs from 0.125 to 0.375 and the second
    // from 0.375 to 0.625.
    seq->PrependInterval(0.125f);
    std::vector<float> seen;
    // The time counts from the start of the sequence, the prepended gap included. It falls on the
    // seam between the two tweens, where the first must have written its end value and the second
    // must not have moved it yet.
    seq->InsertCallback(0.375f, [&] { seen.push_back(value); });
    EXPECT_FLOAT_EQ(seq->Duration(), 0.625f);
    Run(0.125f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    Run(0.25f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(seen, std::vector<float>{4.0f});
    Run(0.25f);
    EXPECT_FLOAT_EQ(value, -2.0f);
}

TEST_F(Tweens, YoyoLoopsPlayEveryOtherCycleBackwards) {
    auto t = ToValue(1.0f, 1.0f);
    // InQuad is not symmetric, so a backward cycle differs from a second ease run from 1 to 0.
    // Halfway back the mirrored curve gives 0.25, while a fresh InQuad from 1 to 0 would give
    // 0.75.
    t->SetEase(Ease::InQuad).SetLoops(4, LoopType::Yoyo);
    int steps = 0;
    t->OnStepComplete([&] { ++steps; });
    struct Case {
        float at;
        float expected;
    };
    // Cycle 0 forward, 1 backward (the same curve mirrored), 2 forward, 3 backward.
    const Case cases[] = {{0.5f, 0.25f}, {1.0f, 1.0f},  {1.5f, 0.25f}, {2.0f, 0.0f},
                          {2.5f, 0.25f}, {3.5f, 0.25f}, {4.0f, 0.0f}};
    float now = 0.0f;
    for (const Case& c : cases) {
        // The table holds absolute times, so the manager is advanced by the difference from the
        // previous row.
        Run(c.at - now);
        now = c.at;
        EXPECT_NEAR(value, c.expected, 1e-4) << c.at;
    }
    // The last cycle counts as a step too, even though the tween completes with it.
    EXPECT_EQ(steps, 4);
    EXPECT_TRUE(t->IsComplete());
}

TEST_F(Tweens, EndlessYoyoSequenceAndRestartAndIncremental) {
    Vector3 scale{1.15f, 0.85f, 1.15f};
    auto seq = manager.CreateSequence();
    auto get = [&] { return scale; };
    auto set = [&](const Vector3& v) { scale = v; };
    auto grow = manager.To<Vector3>(get, set, {0.85f, 1.15f, 0.85f}, 0.75f);
    grow->SetEase(Ease::Linear);
    // A loop count of -1 means no end. The yoyo belongs to the sequence, so it is the sequence
    // that plays the nested tween backwards, and after 1.5 s the scale is back at its start.
    seq->Append(grow).SetLoops(-1, LoopType::Yoyo);
    Run(0.75f);
    EXPECT_EQ(scale, Vector3(0.85f, 1.15f, 0.85f));
    Run(0.75f);
    EXPECT_EQ(scale, Vector3(1.15f, 0.85f, 1.15f));
    Run(0.375f);
    // Half of the third cycle: each axis is midway between 0.85 and 1.15.
    EXPECT_EQ(scale, Vector3(1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(seq->IsPlaying());

    auto restart = ToValue(1.0f, 1.0f);
    restart->SetEase(Ease::Linear).SetLoops(3, LoopType::Restart);
    Run(1.25f);
    // One full cycle and a quarter of the next. Restart goes back to the starting value 0, so the
    // result is 0.25 and not 1.25.
    EXPECT_NEAR(value, 0.25f, 1e-4);

    float inc = 0.0f;
    auto incremental = manager.To<float>([&] { return inc; }, [&](const float& v) { inc = v; }, 2.0f, 1.0f);
    incremental->SetEase(Ease::Linear).SetLoops(3, LoopType::Incremental);
    Run(2.5f);
    // Incremental cycles build on one another: two full cycles add 2 each and half of the third
    // adds 1, which makes 5.
    EXPECT_NEAR(inc, 5.0f, 1e-4);
}

TEST_F(Tweens, KillLeavesTheValueAndCompleteJumpsToTheEnd) {
    struct Case {
        bool complete;
        bool viaKill;
        float expected;
        bool completed;
    };
    const Case cases[] = {
        {false, true, 0.75f, false}, // Kill(): stays where it was
        {true, true, 1.0f, true},    // Kill(true): end value, OnComplete
        {true, false, 1.0f, true},   // Complete()
    };
    for (const Case& c : cases) {
        // The previous case left the shared float at its end value, and the next tween would read
        // that as its start.
        value = 0.0f;
        auto t = ToValue(1.0f, 1.0f);
        std::vector<std::string> calls;
        std::vector<bool> finished;
        t->OnComplete([&] { calls.push_back("complete"); }).OnKill([&] { calls.push_back("kill"); });
        t->AddFinishedListener([&](bool done) { finished.push_back(done); });
        // Halfway with the default OutQuad the value is 0.75, which is what a plain kill must
        // leave behind.
        manager.Update(0.5f, 0.5f);
        if (c.viaKill) {
            t->Kill(c.complete);
        } else {
            t->Complete();
        }
        EXPECT_FLOAT_EQ(value, c.expected);
        EXPECT_FALSE(t->IsActive());
        EXPECT_EQ(t->IsComplete(), c.completed);
        EXPECT_EQ(calls, c.completed ? (std::vector<std::string>{"complete", "kill"})
                                     : std::vector<std::string>{"kill"});
        // The listener is called once whichever way the tween ends; its argument tells completion
        // from a kill.
        EXPECT_EQ(finished, std::vector<bool>{c.completed});
        manager.Update(0.5f, 0.5f);
        EXPECT_FLOAT_EQ(value, c.expected);
        bool late = false;
        // A listener added after the end must still be called, and at once. The condition is true
        // for both arguments, so the flag records the call itself and not its result.
        t->AddFinishedListener([&](bool done) { late = done || !done; });
        EXPECT_TRUE(late);
    }
}

TEST_F(Tweens, CompletingASequenceBeforeItStartsRunsEveryStepInOrder) {
    std::vector<std::string> calls;
    auto seq = manager.CreateSequence();
    seq->Append(ToValue(3.0f, 0.5f)).AppendCallback([&] { calls.push_back("a"); });
    seq->Append(ToValue(1.0f, 0.5f)).AppendCallback([&] { calls.push_back("b"); });
    // No update has run yet, so this one call has to play both tweens and both callbacks. The
    // value ends at 1 because the second tween is applied after the first; the other order would
    // leave 3.
    seq->Complete();
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    // An endless loop completes at the end of its current cycle rather than never.
    auto endless = ToValue(5.0f, 1.0f);
    endless->SetLoops(-1);
    manager.Update(0.3f, 0.3f);
    endless->Complete();
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_FALSE(endless->IsActive());
}

TEST_F(Tweens, KillingASequenceFromItsOwnCallbackStopsIt) {
    auto seq = manager.CreateSequence();
    // The callback sits at time 0, ahead of the tween. Killing the sequence there must also stop
    // the current update from going on to the next step, otherwise the value would leave 0.
    seq->AppendCallback([&] { seq->Kill(); });
    seq->Append(ToValue(1.0f, 0.5f));
    Run(1.0f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FALSE(seq->IsActive());
}

TEST_F(Tweens, CurveAsEase) {
    // The pop-up curve: c(0) + (c(1) - c(0)) * c(t) with a linear curve from 0.5 to 1.
    AnimationCurve curve = AnimationCurve::Linear(0.0f, 0.5f, 1.0f, 1.0f);
    // The start must be set to c(0) by hand, since the tween reads it from the value. As c(0) is
    // 0.5 and not 0, the formula gives 0.5 + 0.5 * 0.5 = 0.75 for the first moment of play.
    value = curve.Evaluate(0.0f);
    auto t = ToValue(curve.Evaluate(1.0f), 2.0f);
    t->SetEase(curve);
    manager.Update(1.0f, 1.0f); // t = 0.5, c = 0.75
    EXPECT_NEAR(value, 0.5f + 0.5f * 0.75f, 1e-5);
    manager.Update(1.0f, 1.0f);
    EXPECT_NEAR(value, 1.0f, 1e-5);
}

TEST_F(Tweens, PunchSwingsAndDecaysToTheStart) {
    struct Case {
        float duration;
        int vibrato;
        float elasticity;
    };
    // Covers one and two swings in a short punch, many swings in a longer one, and the same many
    // swings with no elasticity.
    const Case cases[] = {{0.3f, 1, 1.0f}, {0.3f, 2, 1.0f}, {1.0f, 10, 1.0f}, {1.0f, 10, 0.0f}};
    for (const Case& c : cases) {
        Vector3 scale = Vector3::one();
        auto p = manager.Punch<Vector3>([&] { return scale; }, [&](const Vector3& v) { scale = v; },
                                        {0.85f, 1.25f, 0.85f}, c.duration, c.vibrato, c.elasticity);
        float peak = 0.0f;
        float lastHalf = 0.0f;
        float now = 0.0f;
        while (p->IsActive()) {
            manager.Update(0.01f, 0.01f);
            now += 0.01f;
            float off = (scale - Vector3::one()).Magnitude();
            peak = std::max(peak, off);
            // Collects the largest offset from the last quarter of the punch, which is later
            // compared with the overall peak to show that the swing fades.
            if (now > c.duration * 0.75f) {
                lastHalf = std::max(lastHalf, off);
            }
            if (c.elasticity == 0.0f) {
                EXPECT_GE(scale.y, 1.0f - 1e-5f); // no swing back past the start
            }
        }
        EXPECT_EQ(scale, Vector3::one()) << c.duration << " " << c.vibrato;
        // About 1.73 here. The peak may not exceed it but must reach at least half of it, so a
        // punch that hardly moves fails too.
        float strength = Vector3(0.85f, 1.25f, 0.85f).Magnitude();
        EXPECT_LE(peak, strength + 1e-4f);
        EXPECT_GT(peak, strength * 0.5f);
        EXPECT_LT(lastHalf, peak * 0.75f);
    }
}

TEST_F(Tweens, PunchWithAHugeVibratoStillEndsAtTheStart) {
    // Hides the fixture's float of the same name; the lambdas below work on this local one.
    float value = 1.0f;
    auto p = manager.Punch<float>([&] { return value; }, [&](const float& v) { value = v; }, 0.5f, 1.0f,
                                  std::numeric_limits<int>::max());
    // 200 steps of 0.01 s are twice the length of the punch, so a punch that never ended would
    // fail the check below instead of hanging the test.
    for (int i = 0; i < 200 && p->IsActive(); ++i) {
        manager.Update(0.01f, 0.01f);
        EXPECT_LE(std::fabs(value - 1.0f), 0.5f + 1e-4f);
    }
    EXPECT_FALSE(p->IsActive());
    EXPECT_EQ(value, 1.0f);
}

TEST_F(Tweens, ColorTweenAndZeroDuration) {
    Color color = Color::white();
    // The returned tween is not stored, yet it must go on playing. Start and end differ in alpha
    // alone, so red has to stay at 1.
    manager
        .To<Color>([&] { return color; }, [&](const Color& v) { color = v; }, Color::white().WithAlpha(0.0f),
                   1.0f)
        ->SetEase(Ease::Linear);
    // With no duration the tween is done after its first update, whatever the size of that step.
    auto instant = ToValue(3.0f, 0.0f);
    manager.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(color.a, 0.5f);
    EXPECT_FLOAT_EQ(color.r, 1.0f);
    EXPECT_FLOAT_EQ(value, 3.0f);
    EXPECT_TRUE(instant->IsComplete());
}

TEST_F(Tweens, ATweenCreatedDuringUpdateStartsNextUpdateAndFailuresAreLogged) {
    std::shared_ptr<Tweener<float>> later;
    auto first = ToValue(1.0f, 0.1f);
    // Runs while the manager is inside Update. The new tween must not move in that same pass,
    // which is why the value is still exactly 1 after it.
    first->OnComplete([&] { later = ToValue(-1.0f, 1.0f); });
    auto failing = manager.CreateSequence();
    // The exception must stay inside Update; if it escaped, it would end this test at the next
    // line.
    failing->AppendCallback([] { throw std::runtime_error("boom"); });
    manager.Update(0.1f, 0.1f);
    ASSERT_TRUE(later);
    EXPECT_FALSE(later->IsComplete());
    EXPECT_FLOAT_EQ(value, 1.0f);
    manager.Update(0.5f, 0.5f);
    EXPECT_LT(value, 1.0f);
    // The first tween has finished and the failing sequence is gone as well, so the tween created
    // in the callback is the one left to kill.
    EXPECT_EQ(manager.KillAll(), 1);
}

TEST_F(Tweens, KillByTarget) {
    int target = 0;
    // The pointer serves as a tag to find the tween by. The second tween has no target and must
    // survive.
    ToValue(1.0f, 1.0f)->SetTarget(&target);
    ToValue(1.0f, 1.0f);
    EXPECT_EQ(manager.Kill(&target), 1);
    EXPECT_EQ(manager.ActiveCount(), 1);
}

} // namespace
