// Draws each active onboarding pointer with a view from a fixed pool, places it beside its anchor
// every frame, blocks other input while a shown pointer asks for it, and passes taps on the
// blocker through to the pointed-at control.
#pragma once

#include "Cameras/CameraReactiveAsset.h"
#include "Onboarding/OnboardingPointerController.h"
#include "UI/Text/TextView.h"
#include "engine/Behaviour.h"
#include "engine/EventSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "rx/Disposable.h"

#include <map>
#include <vector>

namespace Kavo::Onboarding {

// The designer-set fields of OnboardingPointerView, copied whole with its object.
struct OnboardingPointerViewSettings {
    sys::Ref<engine::RectTransform> Transform;
    sys::Ref<engine::RectTransform> PointerTransform;
    sys::Ref<UI::TextView> Text;
    bool operator==(const OnboardingPointerViewSettings&) const = default;
};

// One pointer's drawing: the view's rectangle, the arrow inside it and the caption.
class OnboardingPointerView : public engine::Behaviour, public OnboardingPointerViewSettings {
public:
    OnboardingPointerView() = default;
    OnboardingPointerView(const OnboardingPointerView& other)
        : sys::Object(other), engine::Behaviour(other), OnboardingPointerViewSettings(other) {}
    ENGINE_CLONEABLE(OnboardingPointerView)
    // The view's rectangle, not the component's own transform.
    using OnboardingPointerViewSettings::Transform;
    const OnboardingPointerViewSettings& Settings() const { return *this; }
    void SetSettings(const OnboardingPointerViewSettings& settings) {
        static_cast<OnboardingPointerViewSettings&>(*this) = settings;
    }
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(Transform);
        map.Remap(PointerTransform);
        map.Remap(Text);
    }
};

// The designer-set fields of OnboardingPointerPresenter, copied whole with its object.
struct OnboardingPointerPresenterSettings {
    sys::Ref<engine::Canvas> canvas;
    sys::Ref<Cameras::CameraReactiveAsset> activeCamera;
    sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<OnboardingPointerController>> controller;
    std::vector<sys::Ref<OnboardingPointerView>> pointers;
    sys::Ref<engine::Graphic> inputBlocker;
    bool operator==(const OnboardingPointerPresenterSettings&) const = default;
};

class OnboardingPointerPresenter : public engine::Behaviour,
                                   public engine::IPointerClickHandler,
                                   public OnboardingPointerPresenterSettings {
public:
    static constexpr const char* NonOrthographicCameraError = "Non-orthographic cameras are not supported";
    static constexpr const char* NoFreeViewWarning =
        "No more onboarding pointers available! Consider increasing the pool size.";

    OnboardingPointerPresenter() = default;
    OnboardingPointerPresenter(const OnboardingPointerPresenter& other)
        : sys::Object(other), engine::Behaviour(other), OnboardingPointerPresenterSettings(other) {}
    ENGINE_CLONEABLE(OnboardingPointerPresenter)
    const OnboardingPointerPresenterSettings& Settings() const { return *this; }
    void SetSettings(const OnboardingPointerPresenterSettings& settings) {
        static_cast<OnboardingPointerPresenterSettings&>(*this) = settings;
    }
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(canvas);
        map.Remap(pointers);
        map.Remap(inputBlocker);
    }

    void OnPointerClick(engine::PointerEventData& eventData) override;

    // Places the view beside the pointer's anchor; false (reported once per view) when the camera
    // is not orthographic.
    bool Place(OnboardingPointerView& view, const OnboardingPointer& pointer);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Shown {
        sys::Ref<OnboardingPointer> pointer;
        sys::Ref<OnboardingPointerView> view;
        sys::Ref<rx::CompositeDisposable> subscriptions;
        sys::Ref<rx::SerialDisposable> follow;
    };

    void OnPointerAdded(const ReactiveTransform& anchor, const sys::Ref<OnboardingPointer>& pointer);
    void OnAnchorChanged(const ReactiveTransform& anchor, const sys::Ref<engine::Transform>& value);
    void OnPointerRemoved(const ReactiveTransform& anchor);
    void Follow(const ReactiveTransform& anchor);
    void UpdateInputBlocker();

    std::vector<sys::Ref<OnboardingPointerView>> pointerViewPool_;
    // In the order the pointers were shown.
    sys::OrderedMap<ReactiveTransform, Shown> pointerViews_;
    std::map<const OnboardingPointerView*, bool> perspectiveReported_;
    sys::Ref<OnboardingPointerController> model_;
    rx::CompositeDisposable subscriptions_;
};

} // namespace Kavo::Onboarding
