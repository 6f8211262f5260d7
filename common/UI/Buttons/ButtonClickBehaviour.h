// The base of components that give a button one job: while enabled, every click of the button
// (by default the one on the same object) reaches OnClicked.
#pragma once

#include "engine/Behaviour.h"
#include "engine/ui/Button.h"
#include "rx/Disposable.h"

namespace Kavo::UI {

class ButtonClickBehaviour : public engine::Behaviour {
public:
    ButtonClickBehaviour() = default;
    ButtonClickBehaviour(const ButtonClickBehaviour& other)
        : sys::Object(other), engine::Behaviour(other), button(other.button) {}
    ~ButtonClickBehaviour() override { Unsubscribe(); }
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(button); }

    sys::Ref<engine::Button> button;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnClicked() = 0;

private:
    void Unsubscribe();

    sys::Ref<rx::IDisposable> buttonClickSubscription_;
};

} // namespace Kavo::UI
