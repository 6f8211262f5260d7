// The debug menu's clock controls: local and UTC now every frame, the engine's time scale, and a
// debug shift of the clock in whole hours, which this game's time provider ignores; applying it
// quits, so that the shift would take effect from the start of the next run.
#pragma once

#include "TimeProvider/TimeProvider.h"
#include "TimeProvider/TimeProviderReactiveAsset.h"
#include "UI/Text/TextView.h"
#include "engine/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "rx/Disposable.h"

namespace Kavo::Template::DebugControls {

struct DebugMenuTimeSettings {
    // Its value is the concrete TimeProvider.
    sys::Ref<TimeProviders::TimeProviderReactiveAsset> timeProvider;
    sys::Ref<engine::InputField> debugHoursInput;
    sys::Ref<engine::Button> applyDebugHoursButton;
    sys::Ref<engine::InputField> debugTimeScaleInput;
    sys::Ref<engine::Button> applyDebugTimeScaleButton;
    sys::Ref<UI::TextView> timeTextView;
};

class DebugMenuTime : public engine::Behaviour {
public:
    DebugMenuTimeSettings settings;

    void ApplyDebugHours();
    void ApplyDebugTimeScale();
    void Quit();

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    sys::Ref<TimeProviders::TimeProvider> Provider() const;

    rx::CompositeDisposable buttonSubscriptions_;
};

} // namespace Kavo::Template::DebugControls
