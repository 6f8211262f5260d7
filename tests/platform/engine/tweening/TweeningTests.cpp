/*
 * Tests tweens by creating them through the shortcut functions, advancing the engine with Step,
 * then reading the target, the tween's flags and what an awaiting coroutine recorded. AwaitAndMark
 * writes into a Marks owned by the test, which lets a test tell a wait that ended normally from a
 * cancelled one. Step counts stand for time at 1/60 s a frame, so a half-second tween needs about
 * 30 frames, and tests that expect an end step somewhat further than that.
 */
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/tweening/TweenShortcuts.h"
#include "engine/tweening/Tweens.h"
#include "platform/engine/core/EngineTestSupport.h"
#include "system/Exceptions.h"
#include "tasks/CancellationTokenSource.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using engine::Vector2;
using engine::Vector3;

// A frame of -1 means the wait has not ended normally; a cancelled wait leaves it at -1 and sets
// canceled instead.
struct Marks {
    int frame = -1;
    bool canceled = false;
};

// The coroutine holds its own copy of the shared pointer, so the tween object outlives the
// caller's handle while the wait is suspended. Marks is a plain pointer and must stay valid until
// the wait ends. Callers drop the task with Forget and learn the outcome from Marks.
tasks::Task<> AwaitAndMark(std::shared_ptr<tween::Tween> t, tasks::CancellationToken token, Marks* marks) {
    try {
        co_await engine::AwaitCompletion(t, token);
        marks->frame = engine::Time::FrameCount();
    } catch (const sys::OperationCanceledException&) {
        marks->canceled = true;
    }
}

// A canvas-group-like component: the shortcuts take any target with these members.
class Fader : public engine::Behaviour {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float a) { alpha = a; }
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 p) { pivot = p; }
    float alpha = 1.0f;
    Vector2 pivot{0.5f, 0.5f};
};

class Mover : public engine::Behaviour {
public:
    bool done = false;
    engine::Routine MoveThenMark(Vector3 to) {
        // The routine is suspended here for the 0.5 s move, about 30 frames, so done stays false
        // until the tween has ended.
        co_await engine::ToTask(engine::DOMove(GetTransform(), to, 0.5f));
        done = true;
    }
};

class TweeningTest : public enginetest::EngineTest {
protected:
    sys::Ref<engine::GameObject> go = engine::GameObject::Create("Target");
    // Initialised from go, so it has to stay declared after it.
    sys::Ref<engine::Transform> transform = go->GetTransform();
};

TEST_F(TweeningTest, AwaitingResumesAfterTheDurationOfScaledTime) {
    engine::Time::SetTimeScale(0.5f);
    Step();
    auto t = engine::DOMove(transform, {10, 0, 0}, 1.0f);
    t->SetEase(tween::Ease::Linear);
    Marks marks;
    AwaitAndMark(t, {}, &marks).Forget();
    int start = engine::Time::FrameCount();
    // 60 frames at half speed are 0.5 s of scaled time, which puts the linear move of 10 units at
    // x = 5.
    Step(60);
    EXPECT_NEAR(transform->Position().x, 5.0f, 0.2f);
    EXPECT_EQ(marks.frame, -1);
    Step(62);
    // One second of scaled time at half speed is 120 frames of 1/60 s.
    EXPECT_GE(marks.frame - start, 119);
    EXPECT_LE(marks.frame - start, 122);
    EXPECT_EQ(transform->Position(), (Vector3{10, 0, 0}));
}

TEST_F(TweeningTest, UnscaledTweensRunWhileTimeStandsStill) {
    engine::Time::SetTimeScale(0.0f);
    auto scaled = engine::DOScale(transform, 2.0f, 0.5f);
    auto unscaled = engine::DOLocalMove(transform, {0, 4, 0}, 0.5f);
    unscaled->SetUpdate(true);
    // 40 frames are about 0.67 s of unscaled time, past the 0.5 s duration, while scaled time has
    // not advanced at all.
    Step(40);
    EXPECT_EQ(transform->LocalScale(), Vector3::one());
    EXPECT_EQ(transform->LocalPosition(), (Vector3{0, 4, 0}));
    EXPECT_TRUE(scaled->IsActive());
    EXPECT_FALSE(unscaled->IsActive());
}

TEST_F(TweeningTest, KilledTweensAwaiterCompletesAtOnce) {
    auto t = engine::DOMove(transform, {10, 0, 0}, 1.0f);
    Marks marks;
    AwaitAndMark(t, {}, &marks).Forget();
    Step(10);
    int frame = engine::Time::FrameCount();
    t->Kill();
    // No Step lies between Kill and this check, so the awaiter has to resume inside the Kill call,
    // in the same frame.
    EXPECT_EQ(marks.frame, frame);
    EXPECT_LT(transform->Position().x, 10.0f);
}

TEST_F(TweeningTest, KillingByTargetAndCompleting) {
    auto t = engine::DOScale(transform, 3.0f, 1.0f);
    // Completing jumps to the end value without a frame passing; the result is the number of
    // tweens it acted on.
    EXPECT_EQ(engine::DOComplete(transform), 1);
    EXPECT_EQ(transform->LocalScale(), (Vector3{3, 3, 3}));
    auto u = engine::DOScale(transform, 1.0f, 1.0f);
    // A count of 1 also shows that the completed tween no longer belongs to the target. Killing
    // leaves the scale at 3 instead of jumping to 1.
    EXPECT_EQ(engine::DOKill(transform), 1);
    EXPECT_FALSE(u->IsActive());
    EXPECT_EQ(transform->LocalScale(), (Vector3{3, 3, 3}));
}

TEST_F(TweeningTest, CancellingTheAwaitKillsTheTween) {
    auto t = engine::DOMove(transform, {10, 0, 0}, 1.0f);
    tasks::CancellationTokenSource cts;
    Marks marks;
    AwaitAndMark(t, cts.Token(), &marks).Forget();
    Step(5);
    cts.Cancel();
    // The exception reaches the coroutine during Cancel itself, as no frame is stepped in between.
    EXPECT_TRUE(marks.canceled);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweeningTest, DestroyingTheTargetKillsItsTweens) {
    auto t = engine::DOMove(transform, {10, 0, 0}, 1.0f);
    Marks marks;
    AwaitAndMark(t, {}, &marks).Forget();
    Step(5);
    engine::Destroy(go);
    Step(2);
    EXPECT_FALSE(t->IsActive());
    EXPECT_FALSE(t->IsComplete());
    // The wait ends normally here, not through cancellation, even though the tween never
    // completed.
    EXPECT_NE(marks.frame, -1);
}

TEST_F(TweeningTest, LinkToDisableAndPause) {
    auto other = engine::GameObject::Create("Other");
    // The getter and setter do nothing useful because this tween is watched for its lifetime
    // alone.
    auto killed = engine::SetLink(engine::DOFloat([] { return 0.0f; }, [](float) {}, 1.0f, 1.0f), go,
                                  engine::LinkBehaviour::KillOnDisable);
    float value = 0.0f;
    auto paused =
        engine::SetLink(engine::DOFloat([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f),
                        other, engine::LinkBehaviour::PauseOnDisablePlayOnEnable);
    paused->SetEase(tween::Ease::Linear);
    Step(2);
    go->SetActive(false);
    other->SetActive(false);
    // Running on through these 30 frames would bring value to about 0.53; paused after 2 frames,
    // it stays near 0.03.
    Step(30);
    EXPECT_FALSE(killed->IsActive());
    float held = value;
    EXPECT_LT(held, 0.1f);
    other->SetActive(true);
    // 30 more frames add about 0.5, which leaves the one-second tween at a little over half and so
    // still active.
    Step(30);
    EXPECT_TRUE(paused->IsActive());
    EXPECT_GT(value, held + 0.4f);
}

TEST_F(TweeningTest, AwaiterOfATweenThatStaysAliveCompletesAtItsEnd) {
    auto t = engine::DOScale(transform, 2.0f, 0.25f);
    t->SetAutoKill(false);
    Marks marks;
    AwaitAndMark(t, {}, &marks).Forget();
    // The tween ends after about 15 frames. With auto-kill off it remains active, so the awaiter
    // has to react to completion and not to a kill.
    Step(20);
    EXPECT_TRUE(t->IsActive());
    EXPECT_NE(marks.frame, -1);
}

TEST_F(TweeningTest, RotationTakesTheShortWayRound) {
    transform->SetLocalEulerAngles({0, 0, 350});
    auto t = engine::DOLocalRotate(transform, {0, 0, 10}, 1.0f);
    t->SetEase(tween::Ease::Linear);
    // Halfway along the 20-degree path from 350 to 10 the angle is near 0, which may read as just
    // under 360 or just above 0. The long way round would be near 180.
    Step(31);
    float z = transform->LocalEulerAngles().z;
    EXPECT_TRUE(z > 355.0f || z < 5.0f) << z;
    Step(40);
    EXPECT_NEAR(transform->LocalEulerAngles().z, 10.0f, 1e-3f);
}

TEST_F(TweeningTest, PunchesEndWhereTheyStarted) {
    transform->SetLocalScale({2, 2, 2});
    auto scale = engine::DOPunchScale(transform, {0.5f, 0.5f, 0.5f}, 0.5f);
    auto rotation = engine::DOPunchRotation(transform, {0, 0, 20}, 0.5f);
    Step(5);
    EXPECT_NE(transform->LocalScale(), (Vector3{2, 2, 2}));
    // 45 frames in all, past the 30 that the punches last, so both must have returned to their
    // starting values.
    Step(40);
    EXPECT_FALSE(scale->IsActive());
    EXPECT_FALSE(rotation->IsActive());
    EXPECT_EQ(transform->LocalScale(), (Vector3{2, 2, 2}));
    EXPECT_NEAR(transform->LocalRotation().EulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(TweeningTest, UiLikeTargetsThroughTheirMembers) {
    auto fader = go->AddComponent<Fader>();
    engine::DOFade(fader, 0.0f, 0.2f)->SetEase(tween::Ease::Linear);
    engine::DOPivot(fader, Vector2{0.5f, 1.5f}, 0.2f);
    Step(20);
    EXPECT_EQ(fader->alpha, 0.0f);
    EXPECT_EQ(fader->pivot, (Vector2{0.5f, 1.5f}));
}

TEST_F(TweeningTest, RoutinesWaitForATweensEnd) {
    auto mover = go->AddComponent<Mover>();
    mover->StartRoutine(mover->MoveThenMark({1, 1, 0}));
    Step(25);
    EXPECT_FALSE(mover->done);
    Step(10);
    EXPECT_TRUE(mover->done);
    EXPECT_EQ(transform->Position(), (Vector3{1, 1, 0}));
}

} // namespace
