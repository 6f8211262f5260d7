// The base of components that apply a designer's shaded colour to something: the reactive colour
// is made on first use and applied at once and on every change, until the component goes.
#pragma once

#include "ColorPalettes/ReactiveShadedColor.h"
#include "engine/Behaviour.h"
#include "rx/Disposable.h"

namespace Kavo::ColorPalettes {

// The designer-set fields of ApplyShadedColorBehaviour, copied whole with its object.
struct ApplyShadedColorBehaviourSettings {
    ShadedColor color;
    bool operator==(const ApplyShadedColorBehaviourSettings&) const = default;
};

class ApplyShadedColorBehaviour : public engine::Behaviour, public ApplyShadedColorBehaviourSettings {
public:
    ApplyShadedColorBehaviour() = default;
    ApplyShadedColorBehaviour(const ApplyShadedColorBehaviour& other)
        : sys::Object(other), engine::Behaviour(other), ApplyShadedColorBehaviourSettings(other) {}
    ~ApplyShadedColorBehaviour() override { DisposeSubscription(); }
    const ApplyShadedColorBehaviourSettings& Settings() const { return *this; }
    void SetSettings(const ApplyShadedColorBehaviourSettings& settings) {
        static_cast<ApplyShadedColorBehaviourSettings&>(*this) = settings;
    }

    const sys::Ref<ReactiveShadedColor>& ReactiveColor();

    // The editor's validation hook.
    void OnValidate() { ApplyColor(color.Value()); }

protected:
    virtual void ApplyColor(engine::Color c) = 0;
    void OnDestroy() override { DisposeSubscription(); }

private:
    void DisposeSubscription();

    sys::Ref<ReactiveShadedColor> reactiveColor_;
    sys::Ref<rx::IDisposable> subscription_;
};

} // namespace Kavo::ColorPalettes
