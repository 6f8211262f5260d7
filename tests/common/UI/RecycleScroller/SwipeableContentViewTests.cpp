/*
 * Checks how a paged view turns drags and button presses into changes of a shared index and an
 * animation state. The state runs from 0 at rest to 1 for the next page and -1 for the previous
 * one. A drag needs both the injected pointer and the view's own drag handlers, with frames
 * between them to supply the time that decides its speed. The tests hold the same index object as
 * the view, so they can set it before a new SetUp and read the outcome from it.
 */
#include "UI/RecycleScroller/SwipeableContentView.h"
#include "common/UI/UiTest.h"
#include "engine/Input.h"

#include <gtest/gtest.h>

using namespace Kavo::UI;

namespace {

// An 800 px wide screen; the finger is the injected pointer (the engine's first touch).
struct SwipeTest : UiTest {
    sys::Ref<SwipeableContentView> view;
    // Starts at 1, the middle of the range 0 to 2, so there is a page on either side.
    sys::Ref<rx::ReactiveProperty<std::int32_t>> index = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(1);
    sys::Ref<engine::Button> previous;
    sys::Ref<engine::Button> next;
    float time = 0.0f;

    void SetUp() override {
        UiTest::SetUp();
        engine->App().SetScreenSize(800, 600);
        previous = Object("Previous")->AddComponent<engine::Button>();
        next = Object("Next")->AddComponent<engine::Button>();
        auto o = Object("Pages");
        // Kept inactive while the buttons are assigned, so the view does not come alive without
        // them.
        o->SetActive(false);
        view = o->AddComponent<SwipeableContentView>();
        view->previousButton = previous;
        view->nextButton = next;
        o->SetActive(true);
        view->SetUp(index, 0, 2);
        Frames(1);
    }
    void TearDown() override {
        view = nullptr;
        previous = nullptr;
        next = nullptr;
        UiTest::TearDown();
    }
    engine::PointerEventData At(float x) {
        engine::PointerEventData data;
        data.position = {x, 300};
        return data;
    }
    // Presses at `fromX`, moves to `toX` over `seconds`, then lifts.
    void Drag(float fromX, float toX, double seconds) {
        engine->GetInput().InjectPointerDown({fromX, 300});
        // A frame of zero length lets the press register without adding to the swipe's duration.
        Frames(1, 0.0);
        auto begin = At(fromX);
        view->OnBeginDrag(begin);
        engine->GetInput().InjectPointerMove({toX, 300});
        Frames(1, seconds);
        auto move = At(toX);
        view->OnDrag(move);
        view->OnEndDrag(move);
        // No frame runs after the lift, so the caller has to advance time before it checks where
        // the page settles.
        engine->GetInput().InjectPointerUp({toX, 300});
    }
};

} // namespace

TEST_F(SwipeTest, ButtonsShowWhereThereIsAnIndexToGoTo) {
    EXPECT_TRUE(previous->Owner()->ActiveSelf());
    EXPECT_TRUE(next->Owner()->ActiveSelf());
    index->SetValue(2);
    view->SetUp(index, 0, 2);
    EXPECT_FALSE(next->Owner()->ActiveSelf());
    index->SetValue(0);
    view->SetUp(index, 0, 2);
    EXPECT_FALSE(previous->Owner()->ActiveSelf());
}

TEST_F(SwipeTest, AFastShortSwipeGoesOnAndASlowOneSnapsBack) {
    Drag(400, 320, 0.1); // 10 % of the width: 1.25 x 0.1 = 0.125
    Frames(10, 0.05);
    EXPECT_EQ(index->Value(), 2);
    EXPECT_EQ(view->CurrentAnimationState(), 1.0f);

    index->SetValue(1);
    view->SetUp(index, 0, 2);
    // The same 80 px over 1 s is a tenth of the earlier speed, and 0.125 is too short of half way
    // to turn the page by itself.
    Drag(400, 320, 1.0);
    Frames(10, 0.05);
    EXPECT_EQ(index->Value(), 1);
    EXPECT_EQ(view->CurrentAnimationState(), 0.0f);
}

TEST_F(SwipeTest, AtTheLastIndexASwipeOnGoesNowhere) {
    index->SetValue(2);
    view->SetUp(index, 0, 2);
    // 300 of 800 px would give 1.25 x 0.375 = 0.469, but with no index 3 to go to the page does
    // not move at all.
    Drag(400, 100, 0.1);
    EXPECT_EQ(view->CurrentAnimationState(), 0.0f);
    Frames(10, 0.05);
    EXPECT_EQ(index->Value(), 2);
    EXPECT_FALSE(next->Owner()->ActiveSelf());
}

TEST_F(SwipeTest, PassingHalfWayChangesTheIndexBeforeTheFingerLifts) {
    engine->GetInput().InjectPointerDown({600, 300});
    Frames(1, 0.0);
    auto begin = At(600);
    view->OnBeginDrag(begin);
    engine->GetInput().InjectPointerMove({200, 300}); // 1.25 x 0.5 = 0.625
    Frames(1, 0.05);
    auto move = At(200);
    view->OnDrag(move);
    EXPECT_EQ(index->Value(), 2);
    // The state still counts from where the drag began, although the index has already moved on.
    EXPECT_FLOAT_EQ(view->CurrentAnimationState(), 0.625f);
}

TEST_F(SwipeTest, ButtonsAnimateAndIgnoreClicksDuringASwipe) {
    previous->Press();
    // Arrives while the first press is animating. Had it counted, the index would not end at 0.
    next->Press();
    Frames(3, 0.05);
    EXPECT_LT(view->CurrentAnimationState(), 0.0f);
    Frames(10, 0.05);
    EXPECT_EQ(index->Value(), 0);
    EXPECT_EQ(view->CurrentAnimationState(), -1.0f);
    EXPECT_FALSE(previous->Owner()->ActiveSelf());
}
