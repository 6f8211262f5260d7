/*
 * Drives the showing and hiding of a panel frame by frame and checks its active flag, canvas
 * alpha, tasks and callbacks along the way. The fixture adds a canvas group for the fades to the
 * object and handler it inherits. A handler settles its state on the first frame, so most tests
 * run one frame before they make a request. A newer request replaces one that is still animating,
 * and several tests pin what then happens to the older one's awaiter or callback. The last two
 * tests cover a condition that drives a handler and a toggle that drives a looping animation.
 */
#include "Animations/ActiveHandler.h"
#include "Animations/ReactiveActiveHandler.h"
#include "Animations/TogglePlayLoopingAnimation.h"
#include "ConditionalActive/ConditionalActiveHandler.h"
#include "PanelTest.h"
#include "ScriptableConditions/BasicConditions.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "rx/ReactiveProperty.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using namespace Kavo::Animations;

namespace {

struct HandlerTest : PanelTest {
    sys::Ref<engine::CanvasGroup> group;

    // The fade helpers copy group into the animation, so the component has to exist before a test
    // body calls them. DropParts lets go of the reference again.
    void AddParts() override { group = object->AddComponent<engine::CanvasGroup>(); }
    void DropParts() override { group = nullptr; }

    sys::Ref<FadeInUIAnimation> FadeIn() {
        auto a = sys::MakeRef<FadeInUIAnimation>();
        a->fadeTarget = group;
        return a;
    }
    // The duration can be chosen so that two fades in one composite end at different times.
    sys::Ref<FadeOutUIAnimation> FadeOut(float duration = 0.2f) {
        auto a = sys::MakeRef<FadeOutUIAnimation>();
        a->fadeTarget = group;
        a->durationInSeconds = duration;
        return a;
    }
};

} // namespace

TEST_F(HandlerTest, DefaultDurationsAreAFifthOfASecond) {
    EXPECT_EQ(FadeInUIAnimation().durationInSeconds, 0.2f);
    EXPECT_EQ(FadeOutUIAnimation().durationInSeconds, 0.2f);
    EXPECT_EQ(SlideAnimation().durationInSeconds, 0.2f);
}

TEST_F(HandlerTest, FirstFrameSettlesAsShownWithoutTheShowAnimation) {
    handler->showAnimation = FadeIn();
    group->SetAlpha(0.3f);
    Frames(1);
    EXPECT_TRUE(handler->IsActive());
    EXPECT_TRUE(object->ActiveSelf());
    // Alpha goes from 0.3 to 1 within one frame, which a 0.2 second fade would not manage. The
    // handler applies the animation's end state instead of playing it.
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

TEST_F(HandlerTest, AReactiveHandlerFollowsItsIsActiveFlag) {
    auto other = engine::GameObject::Create("Reactive");
    auto reactive = other->AddComponent<ReactiveActiveHandler>();
    // The flag's current value (false until set) is taken at once.
    Frames(1);
    // The qualified call is needed because the derived class has a member of its own named
    // IsActive, the flag set below, which hides the base class method.
    EXPECT_FALSE(reactive->ActiveHandler::IsActive());
    EXPECT_FALSE(other->ActiveSelf());
    reactive->IsActive->Set(true);
    Frames(1);
    EXPECT_TRUE(reactive->ActiveHandler::IsActive());
    EXPECT_TRUE(other->ActiveSelf());
    reactive->IsActive->Set(false);
    Frames(1);
    EXPECT_FALSE(other->ActiveSelf());
}

TEST_F(HandlerTest, AwaitedHideSwitchesOffAfterTheFade) {
    handler->hideAnimation = FadeOut();
    Frames(1);
    auto hide = handler->SetActiveAsync(false);
    bool offWhenDone = false;
    // Everything is passed as a parameter, not captured: the closure is destroyed at the end of
    // this statement, while the coroutine's frame keeps its copies of the parameters until it
    // resumes.
    auto watch = [](tasks::Task<> t, sys::Ref<engine::GameObject> o, bool* off) -> tasks::Task<> {
        co_await t;
        *off = !o->ActiveSelf();
    }(hide, object, &offWhenDone);
    // Two frames in, the 0.2 second fade is still running and the object must stay on, or the fade
    // could not be seen. Within six frames it has ended, and the awaiter finds the object already
    // off.
    Frames(2);
    EXPECT_FALSE(hide.IsCompleted());
    EXPECT_TRUE(object->ActiveSelf());
    Frames(4);
    EXPECT_TRUE(hide.IsCompletedSuccessfully());
    EXPECT_TRUE(offWhenDone);
}

TEST_F(HandlerTest, AwaitedShowFadesInFromZero) {
    handler->showAnimation = FadeIn();
    Frames(1);
    // The second argument skips the animation, so the object is off at once and the show starts
    // from a settled hidden state.
    handler->SetActive(false, true, nullptr);
    auto show = handler->SetActiveAsync(true);
    EXPECT_TRUE(object->ActiveSelf());
    // Alpha is 0 as soon as the call returns, before a frame has run, so the panel does not flash
    // at full opacity before fading in.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    Frames(2);
    EXPECT_GT(group->Alpha(), 0.0f);
    EXPECT_LT(group->Alpha(), 1.0f);
    Frames(3);
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

TEST_F(HandlerTest, UnchangedStateCompletesAtOnce) {
    Frames(1);
    bool called = false;
    // The first frame settled the handler as shown, so asking for true changes nothing. The
    // callback still has to run, and before SetActive returns, or a caller waiting for it would
    // hang.
    handler->SetActive(true, false, [&] { called = true; });
    EXPECT_TRUE(called);
    EXPECT_TRUE(handler->SetActiveAsync(true).IsCompleted());
}

TEST_F(HandlerTest, ASupersededHideReleasesItsAwaiterAndLeavesTheObjectOn) {
    handler->hideAnimation = FadeOut();
    Frames(1);
    auto hide = handler->SetActiveAsync(false);
    Frames(1);
    handler->SetActive(true);
    // The replaced hide ends as successful, neither cancelled nor failed. Code that awaits a hide
    // therefore can't take completion as proof that the object is off.
    EXPECT_TRUE(hide.IsCompletedSuccessfully());
    // Ten frames outlast the fade, so a leftover step of the old hide would have switched the
    // object off by now.
    Frames(10);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_TRUE(handler->IsActive());
}

TEST_F(HandlerTest, ASupersededHideNeverCallsItsPlainOnComplete) {
    handler->hideAnimation = FadeOut();
    Frames(1);
    bool hidden = false;
    // A plain callback is treated differently from a task: when the hide is replaced it is
    // dropped, while the awaiter of a SetActiveAsync call is released.
    handler->SetActive(false, false, [&] { hidden = true; });
    Frames(1);
    handler->SetActive(true);
    Frames(10);
    EXPECT_FALSE(hidden);
    EXPECT_TRUE(object->ActiveSelf());
}

TEST_F(HandlerTest, HideUnderAnInactiveParentSwitchesOffAtOnce) {
    auto parent = engine::GameObject::Create("Parent");
    object->GetTransform()->SetParent(parent->GetTransform());
    handler->hideAnimation = FadeOut();
    Frames(1);
    parent->SetActive(false);
    // The parent is inactive, so there is no fade to wait for: the task is complete and the object
    // is off without another frame.
    auto hide = handler->SetActiveAsync(false);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(HandlerTest, ShowUnderAnInactiveParentSwitchesOnAtOnceAndSkipsItsAnimation) {
    testsupport::LogCapture log;
    auto parent = engine::GameObject::Create("Parent");
    object->GetTransform()->SetParent(parent->GetTransform());
    handler->showAnimation = FadeIn();
    Frames(1);
    handler->SetActive(false, true, nullptr);
    // Set by hand so that an alpha of 1 after the call proves the show applied its end state,
    // although its animation was skipped.
    group->SetAlpha(0.0f);
    parent->SetActive(false);
    int shows = 0;
    auto sub = handler->OnShow()->Subscribe([&](const rx::Unit&) { ++shows; });

    auto show = handler->SetActiveAsync(true);
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_TRUE(handler->IsActive());
    EXPECT_FALSE(handler->IsAnimating());
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(shows, 1);
    // No step routine was tried on the inactive object, and none starts when the parent returns.
    EXPECT_EQ(log->Count(sys::LogLevel::Error), 0u);
    parent->SetActive(true);
    Frames(5);
    EXPECT_FALSE(handler->IsAnimating());
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    sub->Dispose();
}

TEST_F(HandlerTest, ASupersededAwaiterResumesOnceTheNewRequestHasTakenEffect) {
    // Covers both ways a new show can take effect. The ten frames at the end of the first round
    // leave the object shown, so the second starts from the same state.
    for (const bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped show" : "animated show");
        handler->showAnimation = FadeIn();
        handler->hideAnimation = FadeOut();
        Frames(1);
        auto hide = handler->SetActiveAsync(false);
        Frames(1);
        std::string seen;
        auto watch = [](tasks::Task<> t, sys::Ref<ActiveHandler> h, std::string* out) -> tasks::Task<> {
            co_await t;
            *out = std::string(h->IsActive() ? "active" : "inactive") +
                   (h->Owner()->ActiveSelf() ? ", on" : ", off") +
                   (h->IsAnimating() ? ", animating" : ", still");
        }(hide, handler, &seen);
        // The awaiter resumes inside this call, as seen is checked before another frame runs. It
        // has to find the new state in place: active and on, and already animating unless the show
        // was skipped.
        handler->SetActive(true, skip, nullptr);
        EXPECT_EQ(seen, skip ? "active, on, still" : "active, on, animating");
        Frames(10);
    }
}

TEST_F(HandlerTest, ASupersededAwaiterIsReleasedEvenWhenTheNewRequestThrows) {
    handler->hideAnimation = FadeOut();
    Frames(1);
    auto hide = handler->SetActiveAsync(false);
    Frames(1);
    // The listener's exception travels out of SetActive. The older hide's task must be completed
    // even on that path, or its awaiter would wait forever.
    auto sub = handler->OnShow()->Subscribe(
        [](const rx::Unit&) { throw sys::InvalidOperationException("listener"); });
    EXPECT_THROW(handler->SetActive(true), sys::InvalidOperationException);
    EXPECT_TRUE(hide.IsCompleted());
    sub->Dispose();
}

TEST_F(HandlerTest, ACompositeCompletesWhenEveryChildHas) {
    auto composite = sys::MakeRef<CompositeAnimation>();
    // The two children end at different times: after four frames the 0.1 second fade is done and
    // one is still running, and after twelve both are. The object goes off once the longer one has
    // finished.
    composite->animations = {FadeOut(0.1f), FadeOut(0.5f)};
    handler->hideAnimation = composite;
    Frames(1);
    auto hide = handler->SetActiveAsync(false);
    Frames(4);
    EXPECT_FALSE(hide.IsCompleted());
    EXPECT_EQ(composite->RunningCount(), 1);
    Frames(8);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(HandlerTest, AnEmptyCompositeCompletesAtOnce) {
    // No child will ever report completion, so the composite has to complete by itself, or the
    // hide would wait forever.
    handler->hideAnimation = sys::MakeRef<CompositeAnimation>();
    Frames(1);
    auto hide = handler->SetActiveAsync(false);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_FALSE(object->ActiveSelf());
}

TEST_F(HandlerTest, ConditionalActiveHandlerFollowsItsCondition) {
    auto flag = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    Frames(1);
    auto holder = engine::GameObject::Create("Holder");
    auto conditional = sys::MakeRef<Kavo::ScriptableConditions::ConditionalActiveHandler>();
    conditional->activeHandler = handler;
    conditional->condition = sys::MakeRef<Kavo::ScriptableConditions::IsReactiveBoolAsset>(flag);
    // The condition starts out false, so the object that had settled as shown is switched off by
    // the next frame. After that a change of the flag to true acts at once, with no frame in
    // between.
    holder->AttachComponent(conditional);
    Frames(1);
    EXPECT_FALSE(object->ActiveSelf());
    flag->SetValue(true);
    EXPECT_TRUE(object->ActiveSelf());
    conditional->SetEnabled(false);
    // A disabled component no longer follows its condition, so the object keeps its last state and
    // stays on.
    flag->SetValue(false);
    EXPECT_TRUE(object->ActiveSelf());
}

TEST_F(HandlerTest, InvertedLoopingAnimationPlaysWhileTheModelIsFalse) {
    Frames(1);
    auto looping = sys::MakeRef<SmoothScaleLoopingAnimation>();
    looping->target = object->GetTransform();
    auto toggle = sys::MakeRef<TogglePlayLoopingAnimation>();
    toggle->invertIsPlaying = true;
    toggle->loopingAnimation = looping;
    toggle->Model()->Set(false);
    // Inversion, animation and model value are set before attaching, because the toggle acts on
    // them at once: false inverted means play, and the animation runs before any frame.
    object->AttachComponent(toggle);
    EXPECT_TRUE(looping->IsPlaying());
    // Half the duration to the low end, then breathing up.
    Frames(30);
    const float playing = object->GetTransform()->LocalScale().x;
    EXPECT_NE(playing, 1.0f);
    // The scale swings between 0.9 and 1.1; the small margin allows for float rounding at either
    // end.
    EXPECT_GE(playing, 0.9f - 1e-4f);
    EXPECT_LE(playing, 1.1f + 1e-4f);
    toggle->Model()->Set(true);
    EXPECT_FALSE(looping->IsPlaying());
    // Stopping puts the scale back to 1 at once instead of leaving it mid-swing. The ten further
    // frames show that no step of the loop runs on afterwards.
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalScale().x, 1.0f);
    Frames(10);
    EXPECT_FLOAT_EQ(object->GetTransform()->LocalScale().x, 1.0f);
}
