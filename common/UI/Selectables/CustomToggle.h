// A toggle whose value drives its state animation: the selected look while on, the normal look
// while off. It starts in its look without animating.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReference.h"
#include "UI/Selectables/ISelectableAnimation.h"
#include "engine/ui/Toggle.h"
#include "rx/Disposable.h"
#include "tasks/CancellationTokenSource.h"

namespace Kavo::Selectables::Presentation {

class CustomToggle : public engine::Toggle {
public:
    CustomToggle() = default;
    CustomToggle(const CustomToggle& other)
        : sys::Object(other), engine::Toggle(other),
          transitionDuration(
              sys::MakeRef<ReactiveAssets::ReactiveAssetReference<float>>(*other.transitionDuration)),
          animation(other.animation) {}
    ENGINE_CLONEABLE(CustomToggle)
    ~CustomToggle() override { StopListening(); }

    sys::Ref<ReactiveAssets::ReactiveAssetReference<float>> transitionDuration =
        sys::MakeRef<ReactiveAssets::ReactiveAssetReference<float>>();
    sys::Ref<ISelectableAnimation> animation;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnValueChanged(bool isOn);
    void Transition(bool isOn, float duration, tasks::CancellationToken token);
    void CancelTransition();
    void StopListening();

    sys::Ref<tasks::CancellationTokenSource> cancellationTokenSource_;
    sys::Ref<rx::IDisposable> valueSubscription_;
};

} // namespace Kavo::Selectables::Presentation
