// Pages through an index range by horizontal swipes or previous and next buttons. A 2-second clip
// sampled on the view's object shows the swipe (time 1 at rest, 2 at the end of a swipe to the
// next index, 0 to the previous one); the index changes half-way through each swipe.
#pragma once

#include "engine/Behaviour.h"
#include "engine/EventSystem.h"
#include "engine/animation/AnimationClip.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "tween/Tween.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Kavo::UI {

// The designer-set fields of SwipeableContentView, copied whole with its object.
struct SwipeableContentViewSettings {
    // Each button's visibility is handled on its own, but clicks need both to be set.
    sys::Ref<engine::Button> previousButton;
    sys::Ref<engine::Button> nextButton;
    float animationDuration = 0.3f;
    // Optional: without a clip the state and the index still change, with nothing sampled.
    sys::Ref<engine::AnimationClip> swipeAnimationClip;
    // State change per screen width dragged: at 1.25, a drag over 80% of the width makes a full
    // swipe.
    float dragSpeedMultiplier = 1.25f;
    // In seconds of scaled time; drags shorter than this count as flicks.
    float fastSwipeThreshold = 0.2f;
    bool operator==(const SwipeableContentViewSettings&) const = default;
};

// Starting a tween calls shared_from_this, so an instance must be owned by a shared pointer.
class SwipeableContentView : public engine::Behaviour,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler,
                             public SwipeableContentViewSettings {
public:
    using IntProperty = rx::IReadOnlyReactiveProperty<std::int32_t>;

    SwipeableContentView() = default;
    // Only the base and the settings are copied. The copy starts at rest with no tween,
    // subscriptions, index access or bounds, so it needs its own SetUp.
    SwipeableContentView(const SwipeableContentView& other)
        : sys::Object(other), engine::Behaviour(other), SwipeableContentViewSettings(other) {}
    ENGINE_CLONEABLE(SwipeableContentView)
    const SwipeableContentViewSettings& Settings() const { return *this; }
    void SetSettings(const SwipeableContentViewSettings& settings) {
        static_cast<SwipeableContentViewSettings&>(*this) = settings;
    }
    // The clip reference stays as copied; only the buttons are remapped.
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(previousButton, nextButton); }
    ~SwipeableContentView() override;

    // The index property is held weakly, so the caller must keep it alive; the bounds are held
    // strongly.
    void SetUp(const sys::Ref<rx::IReactiveProperty<std::int32_t>>& selectedIndex,
               sys::Ref<IntProperty> minValue, sys::Ref<IntProperty> maxValue);
    void SetUp(const sys::Ref<rx::IReactiveProperty<std::int32_t>>& selectedIndex, std::int32_t minValue,
               std::int32_t maxValue);
    // Both functions are kept until the next SetUp or the view's end, so whatever they capture
    // must stay valid that long.
    void SetUp(std::function<std::int32_t()> getter, std::function<void(std::int32_t)> setter,
               sys::Ref<IntProperty> minValue, sys::Ref<IntProperty> maxValue);
    void SetUp(std::function<std::int32_t()> getter, std::function<void(std::int32_t)> setter,
               std::int32_t minValue, std::int32_t maxValue);

    // -1 .. 1, 0 at rest.
    float CurrentAnimationState() const { return currentAnimationState_; }
    // A finished tween may still be stored, hence the second test.
    bool IsAnimating() const { return tween_ && tween_->IsActive(); }
    void AnimateTowards(float target);

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Before SetUp the index and both bounds read as 0, which leaves a drag from rest without
    // effect.
    std::int32_t Index() const { return selectedIndexGetter_ ? selectedIndexGetter_() : 0; }
    std::int32_t Min() const { return minValue_ ? minValue_->Value() : 0; }
    std::int32_t Max() const { return maxValue_ ? maxValue_->Value() : 0; }
    void UpdateButtons();
    void ApplyState(float value);
    // Signed share of a full swipe since the drag began, positive towards the next index; it is
    // not limited to 1.
    float DragOffset(const engine::PointerEventData& eventData) const;
    void StopTween();
    void ResetCompletedSwipe();

    sys::Ref<rx::CompositeDisposable> enabledSubscriptions_ = sys::MakeRef<rx::CompositeDisposable>();
    // Kept between gestures: a completed swipe leaves -1 or 1 here until the next one begins.
    float currentAnimationState_ = 0.0f;
    std::shared_ptr<tween::Tween> tween_;
    // Set by OnBeginDrag; DragOffset measures from this x, and OnEndDrag times the drag from
    // beginDragTime_.
    engine::Vector2 beginDragPosition_;
    float beginDragTime_ = 0.0f;
    // Read afresh at each use, so a changed bound applies to the next drag or index step without
    // another SetUp.
    sys::Ref<IntProperty> minValue_;
    sys::Ref<IntProperty> maxValue_;
    std::function<std::int32_t()> selectedIndexGetter_;
    std::function<void(std::int32_t)> selectedIndexSetter_;
};

} // namespace Kavo::UI
