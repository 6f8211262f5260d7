/*
 * Checks a screen transition as a sequence of start phase, covered work and complete phase.
 * Opening it begins the start phase; marking that as done starts the work together with any added
 * delays. When these have all ended the complete phase begins, and its mark ends the task that
 * opening returned. The marks have to come from outside: most tests set them by hand, and the last
 * one lets a presenter set them when its clips have played.
 */
#include "SceneManagement/ScreenTransitions/ScreenTransition.h"
#include "SceneManagement/ScreenTransitions/ScreenTransitionPresenter.h"
#include "SceneTestSupport.h"
#include "engine/Time.h"
#include "tasks/Awaitables.h"

#include <gtest/gtest.h>

namespace scenetests {
namespace {

class ScreenTransitionTest : public ::testing::Test, public SceneFixture {
protected:
    sys::Ref<ScreenTransition> transition = sys::MakeRef<ScreenTransition>();

    // Gets the message by letting GetResult throw the stored exception again. The tests call it on
    // tasks that have already ended.
    static std::string FailureOf(const tasks::Task<>& task) {
        try {
            task.GetResult();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
};

// The refusal comes back as a faulted task, not as a throw. It does not disturb the first
// transition, whose phases can still be marked and which ends successfully.
TEST_F(ScreenTransitionTest, OpeningWhileOpenFailsAndLeavesTheFirstRunning) {
    tasks::TaskCompletionSource<> work;
    // The source is captured by value, but its copies share one state, so SetResult on the outer
    // one ends the task handed out here.
    auto first = transition->OpenTransition([work] { return work.Task(); });
    auto second = transition->OpenTransition([] { return tasks::Task<>::CompletedTask(); });
    EXPECT_TRUE(second.IsFaulted());
    EXPECT_EQ(FailureOf(second), "Transition is already in progress.");

    transition->MarkStartTransitionCompleted();
    work.SetResult();
    transition->MarkCompleteTransitionCompleted();
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_FALSE(transition->IsTransitioning()->Value());
}

TEST_F(ScreenTransitionTest, DelaysAddedDuringTheStartPhaseRunTogetherBeforeTheCompletePhase) {
    std::vector<tasks::TaskCompletionSource<>> works(3);
    std::vector<int> started;
    auto delayOf = [&](int i) {
        // The index is copied because the parameter is gone by the time the delay is called; the
        // vectors are captured by reference and live as long as the test.
        return [&, i] {
            started.push_back(i);
            return works[i].Task();
        };
    };
    auto open = transition->OpenTransition(delayOf(0));
    transition->AddDelay(delayOf(1));
    transition->AddDelay(delayOf(2));
    EXPECT_TRUE(started.empty());
    EXPECT_TRUE(transition->IsStartTransitionActive()->Value());

    transition->MarkStartTransitionCompleted();
    EXPECT_EQ(started, (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(transition->IsStartTransitionActive()->Value());
    // Ends the delays in the order 2, 0, 1. The complete phase has to wait until all three are
    // done, not just for the one added last.
    works[2].SetResult();
    works[0].SetResult();
    EXPECT_FALSE(transition->IsCompleteTransitionActive()->Value());
    works[1].SetResult();
    EXPECT_TRUE(transition->IsCompleteTransitionActive()->Value());

    // Waiting can begin as late as the complete phase, and this task ends with the same mark that
    // ends the one from OpenTransition.
    auto ended = transition->AwaitTransitionCompletion();
    EXPECT_FALSE(ended.IsCompleted());
    transition->MarkCompleteTransitionCompleted();
    EXPECT_TRUE(ended.IsCompletedSuccessfully());
    EXPECT_TRUE(open.IsCompletedSuccessfully());
}

// Unlike a second opening, these two calls throw directly. FAIL() after the call reports the case
// where no exception came.
TEST_F(ScreenTransitionTest, CallsThatNeedAnOpenTransitionFailWithTheirMessages) {
    try {
        transition->AddDelay([] { return tasks::Task<>::CompletedTask(); });
        FAIL();
    } catch (const sys::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Cannot add delay when not transitioning.");
    }
    try {
        transition->AwaitTransitionCompletion();
        FAIL();
    } catch (const sys::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Cannot await transition when not transitioning.");
    }
}

// A failure is held back: the other delay is still awaited and the complete phase still takes
// place, so a view can uncover the screen. After that the task from OpenTransition carries the
// error.
TEST_F(ScreenTransitionTest, FailingDelayStillEndsTheTransition) {
    tasks::TaskCompletionSource<> other;
    auto open = transition->OpenTransition(
        [] { return tasks::Task<>::FromException(sys::InvalidOperationException("load broke")); });
    transition->AddDelay([other] { return other.Task(); });
    transition->MarkStartTransitionCompleted();
    // The complete phase waits for the delay that is still running.
    EXPECT_FALSE(transition->IsCompleteTransitionActive()->Value());
    other.SetResult();
    ASSERT_TRUE(transition->IsCompleteTransitionActive()->Value());
    transition->MarkCompleteTransitionCompleted();
    EXPECT_EQ(FailureOf(open), "load broke");
    EXPECT_FALSE(transition->IsTransitioning()->Value());

    // The same object can be opened again after a failure and begins with a new start phase.
    auto next = transition->OpenTransition([] { return tasks::Task<>::CompletedTask(); });
    EXPECT_FALSE(next.IsCompleted());
    EXPECT_TRUE(transition->IsStartTransitionActive()->Value());
    transition->MarkStartTransitionCompleted();
    transition->MarkCompleteTransitionCompleted();
    EXPECT_TRUE(next.IsCompletedSuccessfully());
}

// Frames alone do not move a transition on: after 30 of them the start phase is still active. The
// marks at the end close it, so that none is left open.
TEST_F(ScreenTransitionTest, WithoutAViewNothingMarksThePhasesAndItNeverEnds) {
    auto open = transition->OpenTransition([] { return tasks::Task<>::CompletedTask(); });
    Step(30);
    EXPECT_FALSE(open.IsCompleted());
    EXPECT_TRUE(transition->IsStartTransitionActive()->Value());
    EXPECT_TRUE(transition->IsTransitioning()->Value());
    transition->MarkStartTransitionCompleted();
    transition->MarkCompleteTransitionCompleted();
}

TEST_F(ScreenTransitionTest, PresenterPlaysEachPhasesClipAndMarksItDoneAfterItsLengthInScaledTime) {
    auto makeClip = [](const std::string& name, float length) {
        auto clip = sys::MakeRef<engine::AnimationClip>();
        clip->SetName(name);
        // The last key lies at length, so the curve spans the duration the clip should have.
        clip->SetCurve("", "localScale.x", tween::AnimationCurve::Linear(0.0f, 0.0f, length, 1.0f));
        return clip;
    };
    auto scene = engine.Scenes().CreateScene("Transition");
    auto object = engine::GameObject::Create("Curtain", *scene);
    auto animation = object->AddComponent<engine::Animation>();
    auto presenter = object->AddComponent<ScreenTransitionPresenter>();
    presenter->animation = animation;
    presenter->startTransitionClip = makeClip("FadeOut", 0.5f);
    presenter->completeTransitionClip = makeClip("FadeIn", 0.25f);
    animation->AddClip(presenter->startTransitionClip, "FadeOut");
    animation->AddClip(presenter->completeTransitionClip, "FadeIn");
    presenter->Model()->Set(transition);
    // Game time runs at half speed: each clip takes twice its length in frames.
    engine::Time::SetTimeScale(0.5f);

    tasks::TaskCompletionSource<> work;
    bool workStarted = false;
    auto open = transition->OpenTransition([&] {
        workStarted = true;
        return work.Task();
    });
    EXPECT_TRUE(animation->IsPlaying("FadeOut"));
    Step(50); // 0.83 s of frames, 0.42 s of game time
    EXPECT_TRUE(transition->IsStartTransitionActive()->Value());
    EXPECT_FALSE(workStarted);
    // At half speed the 0.5 s clip needs 1 s of frames, about 60 steps: still playing after 50,
    // done by 70.
    Step(20);
    EXPECT_FALSE(transition->IsStartTransitionActive()->Value());
    EXPECT_TRUE(workStarted);

    // The complete clip waits for the covered work, however long it takes.
    Step(60);
    EXPECT_FALSE(transition->IsCompleteTransitionActive()->Value());
    EXPECT_FALSE(animation->IsPlaying("FadeIn"));
    work.SetResult();
    EXPECT_TRUE(transition->IsCompleteTransitionActive()->Value());
    EXPECT_TRUE(animation->IsPlaying("FadeIn"));
    EXPECT_FALSE(animation->IsPlaying("FadeOut"));
    // The 0.25 s clip needs 0.5 s of frames, about 30 steps: still pending after 20, done by 40.
    Step(20);
    EXPECT_FALSE(open.IsCompleted());
    Step(20);
    EXPECT_TRUE(open.IsCompletedSuccessfully());
    EXPECT_FALSE(transition->IsCompleteTransitionActive()->Value());
    EXPECT_FALSE(transition->IsTransitioning()->Value());

    // The same presenter plays the next transition on the reused model.
    auto next = transition->OpenTransition([] { return tasks::Task<>::CompletedTask(); });
    // The clips need about 60 + 30 = 90 steps and the work ends at once, so 140 leaves room to
    // spare.
    Step(140);
    EXPECT_TRUE(next.IsCompletedSuccessfully());
    // The time scale is static state and no member of the fixture, so the test puts the normal
    // speed back itself.
    engine::Time::SetTimeScale(1.0f);
}

} // namespace
} // namespace scenetests
