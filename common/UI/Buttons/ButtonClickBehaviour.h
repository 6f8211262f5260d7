// The base of components that give a button one job: while enabled, every click of the button
// (by default the one on the same object) reaches OnClicked.
#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/Button.h"
#include "rx/Disposable.h"

namespace Kavo::UI {

// The designer-set fields of ButtonClickBehaviour, copied whole with its object.
struct ButtonClickBehaviourSettings {
    sys::Ref<engine::Button> button;
    bool operator==(const ButtonClickBehaviourSettings&) const = default;
};

class ButtonClickBehaviour : public engine::Behaviour, public ButtonClickBehaviourSettings {
public:
    ButtonClickBehaviour() = default;
    ButtonClickBehaviour(const ButtonClickBehaviour& other)
        : sys::Object(other), engine::Behaviour(other), ButtonClickBehaviourSettings(other) {}
    const ButtonClickBehaviourSettings& Settings() const { return *this; }
    void SetSettings(const ButtonClickBehaviourSettings& settings) {
        static_cast<ButtonClickBehaviourSettings&>(*this) = settings;
    }
    ~ButtonClickBehaviour() override { Unsubscribe(); }
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(button); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnClicked() = 0;

private:
    void Unsubscribe();

    sys::Ref<rx::IDisposable> buttonClickSubscription_;
};

} // namespace Kavo::UI
