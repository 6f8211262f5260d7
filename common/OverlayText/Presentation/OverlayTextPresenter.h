// The base of overlay text views: while enabled, each message of the controller that its asset
// holds at enable time reaches OnTextAdded.
#pragma once

#include "OverlayText/IOverlayTextController.h"
#include "ReactiveAssets/Runtime/ReadOnlyReactiveAsset.h"
#include "engine/Behaviour.h"
#include "rx/Disposable.h"

namespace Kavo::OverlayText::Presentation {

// The designer-set fields of OverlayTextPresenter, copied whole with its object.
struct OverlayTextPresenterSettings {
    sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<IOverlayTextController>> controller;
    bool operator==(const OverlayTextPresenterSettings&) const = default;
};

class OverlayTextPresenter : public engine::Behaviour, public OverlayTextPresenterSettings {
public:
    OverlayTextPresenter() = default;
    OverlayTextPresenter(const OverlayTextPresenter& other)
        : sys::Object(other), engine::Behaviour(other), OverlayTextPresenterSettings(other) {}
    const OverlayTextPresenterSettings& Settings() const { return *this; }
    void SetSettings(const OverlayTextPresenterSettings& settings) {
        static_cast<OverlayTextPresenterSettings&>(*this) = settings;
    }

protected:
    virtual void OnTextAdded(const IOverlayTextController::OverlayTextSignal& text) = 0;

    // Subclasses that override the enable and disable steps call these.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    sys::Ref<rx::CompositeDisposable> enabledSubscriptions_ = sys::MakeRef<rx::CompositeDisposable>();
};

} // namespace Kavo::OverlayText::Presentation
