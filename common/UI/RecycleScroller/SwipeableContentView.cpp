/*
 * Turns button clicks and drags into one animation state that drives both the sampled clip and the
 * selected index. A click tweens the state through AnimateTowards; a drag sets it directly through
 * ApplyState, and its end tweens it on to -1, 0 or 1. ApplyState steps the index when the state
 * passes half-way and refreshes the buttons. SetUp provides the index access and bounds, so it
 * belongs before any input.
 */
#include "UI/RecycleScroller/SwipeableContentView.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/tweening/TweenShortcuts.h"

#include <algorithm>

namespace Kavo::UI {

SwipeableContentView::~SwipeableContentView() {
    StopTween();
    enabledSubscriptions_->Clear();
}

void SwipeableContentView::SetUp(const sys::Ref<rx::IReactiveProperty<std::int32_t>>& selectedIndex,
                                 sys::Ref<IntProperty> minValue, sys::Ref<IntProperty> maxValue) {
    // Once the property is gone, the index reads as 0 and writes are dropped.
    std::weak_ptr<rx::IReactiveProperty<std::int32_t>> weak = selectedIndex;
    SetUp(
        [weak] {
            auto p = weak.lock();
            return p ? p->Value() : 0;
        },
        [weak](std::int32_t v) {
            if (auto p = weak.lock()) {
                p->SetValue(v);
            }
        },
        std::move(minValue), std::move(maxValue));
}

void SwipeableContentView::SetUp(const sys::Ref<rx::IReactiveProperty<std::int32_t>>& selectedIndex,
                                 std::int32_t minValue, std::int32_t maxValue) {
    SetUp(selectedIndex, sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(minValue),
          sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(maxValue));
}

// The other overloads end here. The bounds are not subscribed to: the buttons are refreshed now
// and at each half-way crossing, not when a bound changes.
void SwipeableContentView::SetUp(std::function<std::int32_t()> getter,
                                 std::function<void(std::int32_t)> setter, sys::Ref<IntProperty> minValue,
                                 sys::Ref<IntProperty> maxValue) {
    selectedIndexGetter_ = std::move(getter);
    selectedIndexSetter_ = std::move(setter);
    minValue_ = std::move(minValue);
    maxValue_ = std::move(maxValue);
    UpdateButtons();
}

void SwipeableContentView::SetUp(std::function<std::int32_t()> getter,
                                 std::function<void(std::int32_t)> setter, std::int32_t minValue,
                                 std::int32_t maxValue) {
    SetUp(std::move(getter), std::move(setter), sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(minValue),
          sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(maxValue));
}

void SwipeableContentView::OnEnable() {
    // With either button missing, neither is wired, and paging works by dragging alone.
    if (!previousButton || !nextButton) {
        return;
    }
    // The view owns these subscriptions, so a strong reference in them would form a cycle and keep
    // the view alive.
    std::weak_ptr<engine::Component> weak = weak_from_this();
    auto towards = [weak](float target) {
        return [weak, target](const rx::Unit&) {
            if (auto self = weak.lock()) {
                static_cast<SwipeableContentView&>(*self).AnimateTowards(target);
            }
        };
    };
    enabledSubscriptions_->Add(previousButton->OnClickAsObservable()->Subscribe(towards(-1.0f)));
    enabledSubscriptions_->Add(nextButton->OnClickAsObservable()->Subscribe(towards(1.0f)));
}

void SwipeableContentView::OnDisable() {
    // Clear, unlike Dispose, leaves the container usable for the next OnEnable.
    enabledSubscriptions_->Clear();
}

void SwipeableContentView::UpdateButtons() {
    const std::int32_t index = Index();
    if (previousButton && previousButton->Owner()) {
        // A button shows only while there is an index to go to: at 0 in a range of 0 to 3, only
        // the next button is active.
        previousButton->Owner()->SetActive(Min() < index);
    }
    if (nextButton && nextButton->Owner()) {
        nextButton->Owner()->SetActive(index < Max());
    }
}

void SwipeableContentView::StopTween() {
    if (tween_) {
        tween_->Kill();
        tween_ = nullptr;
    }
}

// A completed swipe rests at -1 or 1 with the index already changed, so the next one must start
// again from 0. The clip is not sampled here.
void SwipeableContentView::ResetCompletedSwipe() {
    if (currentAnimationState_ == -1.0f || currentAnimationState_ == 1.0f) {
        currentAnimationState_ = 0.0f;
    }
}

void SwipeableContentView::AnimateTowards(float target) {
    // Requests during a running swipe are dropped, not queued.
    if (IsAnimating()) {
        return;
    }
    ResetCompletedSwipe();
    std::weak_ptr<engine::Component> weak = weak_from_this();
    // The tween starts from the current state, so a drag released at 0.4 continues from there,
    // over the full animationDuration.
    auto tween = engine::DOFloat(
        [weak] {
            auto self = weak.lock();
            return self ? static_cast<SwipeableContentView&>(*self).currentAnimationState_ : 0.0f;
        },
        [weak](float v) {
            if (auto self = weak.lock()) {
                static_cast<SwipeableContentView&>(*self).ApplyState(v);
            }
        },
        target, animationDuration);
    tween->SetEase(tween::Ease::Linear);
    engine::SetLink(tween, sys::Ref<engine::Component>(shared_from_this()));
    tween_ = tween;
}

// Values come from the tween or the drag; the stored state must be updated last, because the
// crossing tests compare it with the new value.
void SwipeableContentView::ApplyState(float value) {
    if (swipeAnimationClip && Owner()) {
        swipeAnimationClip->SampleAnimation(*Owner(), value + 1.0f);
    }
    const float previous = currentAnimationState_;
    // Only the crossing steps the index: going from 0.4 to 0.6 advances it, going on from 0.6 to
    // 0.7 does not.
    if (value >= 0.5f && previous < 0.5f) {
        if (selectedIndexSetter_) {
            // std::clamp requires Min() to be no greater than Max().
            selectedIndexSetter_(std::clamp(Index() + 1, Min(), Max()));
        }
        UpdateButtons();
    } else if (value <= -0.5f && previous > -0.5f) {
        if (selectedIndexSetter_) {
            selectedIndexSetter_(std::clamp(Index() - 1, Min(), Max()));
        }
        UpdateButtons();
    }
    currentAnimationState_ = value;
}

float SwipeableContentView::DragOffset(const engine::PointerEventData& eventData) const {
    // Touch screens report the finger; without a touch the pointer stands in for it.
    const float currentX =
        engine::Input::TouchCount() > 0 ? engine::Input::GetTouch(0).position.x : eventData.position.x;
    const float width = static_cast<float>(std::max(engine::Screen::Width(), 1));
    // Moving left is positive, towards the next index. From x = 600 to 400 on a screen 1000 wide,
    // a multiplier of 1.25 gives 1.25 * 200 / 1000 = 0.25.
    float offset = dragSpeedMultiplier * (beginDragPosition_.x - currentX) / width;
    const float s = currentAnimationState_;
    const bool atRest = s == -1.0f || s == 0.0f || s == 1.0f;
    // From rest, a drag beyond the first or last index has no effect.
    if (atRest && ((offset < 0.0f && Index() <= Min()) || (offset > 0.0f && Index() >= Max()))) {
        offset = 0.0f;
    }
    return offset;
}

void SwipeableContentView::OnBeginDrag(engine::PointerEventData& eventData) {
    // A live tween would compete with the drag for the state, and would make AnimateTowards return
    // early when the drag ends.
    StopTween();
    ResetCompletedSwipe();
    beginDragPosition_ = eventData.position;
    beginDragTime_ = engine::Time::ScaledTime();
}

void SwipeableContentView::OnDrag(engine::PointerEventData& eventData) {
    const float offset = DragOffset(eventData);
    if (currentAnimationState_ < 0.0f && Index() <= Min()) {
        ApplyState(0.0f);
        return;
    }
    if (currentAnimationState_ > 0.0f) {
        ApplyState(Index() < Max() ? offset : 0.0f);
        return;
    }
    ApplyState(offset);
}

void SwipeableContentView::OnEndDrag(engine::PointerEventData& eventData) {
    const float offset = DragOffset(eventData);
    const float elapsed = engine::Time::ScaledTime() - beginDragTime_;
    // A quick flick needs less distance: an offset of 0.25 turns the page if the drag was shorter
    // than fastSwipeThreshold, but otherwise stays under 0.3 and returns to 0.
    const float threshold = elapsed < fastSwipeThreshold ? 0.05f : 0.3f;
    if (offset > threshold) {
        AnimateTowards(1.0f);
    } else if (offset < -threshold) {
        AnimateTowards(-1.0f);
    } else {
        AnimateTowards(0.0f);
    }
}

} // namespace Kavo::UI
