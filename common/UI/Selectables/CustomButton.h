// A button whose selection states drive its state animation (not the default tint), with a
// pointer-down event and other buttons that take on the same states. Buttons that list each
// other in a ring pass a state round once.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReference.h"
#include "UI/Selectables/ISelectableAnimation.h"
#include "engine/ui/Button.h"
#include "tasks/CancellationTokenSource.h"

#include <vector>

namespace Kavo::Selectables::Presentation {

class CustomButton : public engine::Button {
public:
    CustomButton() = default;
    CustomButton(const CustomButton& other)
        : sys::Object(other), engine::Button(other),
          transitionDuration(
              sys::MakeRef<ReactiveAssets::ReactiveAssetReference<float>>(*other.transitionDuration)),
          animation(other.animation), otherButtonsToTransition(other.otherButtonsToTransition) {}
    ENGINE_CLONEABLE(CustomButton)
    void RemapReferences(const engine::CloneMap& map) override {
        engine::Button::RemapReferences(map);
        map.Remap(otherButtonsToTransition);
    }

    // Seconds per transition.
    sys::Ref<ReactiveAssets::ReactiveAssetReference<float>> transitionDuration =
        sys::MakeRef<ReactiveAssets::ReactiveAssetReference<float>>();
    sys::Ref<ISelectableAnimation> animation;
    std::vector<sys::Ref<CustomButton>> otherButtonsToTransition;

    // Invoked on entering the pressed state.
    engine::UIEvent& OnPointerDownEvent() { return onPointerDown_; }
    engine::SelectionState CurrentState() const { return currentState_; }

    // ArgumentOutOfRangeException for a state outside the five.
    void DoStateTransition(engine::SelectionState state, bool instant, bool ignorePreviousState);

protected:
    void DoStateTransition(engine::SelectionState state, bool instant) override {
        DoStateTransition(state, instant, true);
    }
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CancelTransition();

    engine::UIEvent onPointerDown_;
    sys::Ref<tasks::CancellationTokenSource> cancellationTokenSource_;
    engine::SelectionState currentState_ = engine::SelectionState::Normal;
    // Set while this button passes its state on, so that a ring of buttons ends where it began.
    bool passingOn_ = false;
};

} // namespace Kavo::Selectables::Presentation
