// A scene component that runs a command, without waiting for it, whenever its button is clicked.
#pragma once

#include "ScriptableCommands/ScriptableCommand.h"
#include "engine/Behaviour.h"
#include "engine/ui/Button.h"

#include <utility>

namespace Kavo::ScriptableCommands {

class CommandButton : public engine::Behaviour {
public:
    CommandButton() = default;
    // Copies the stored fields; the copy listens on its own.
    CommandButton(const CommandButton& other)
        : sys::Object(other), engine::Behaviour(other), command_(other.command_), button_(other.button_) {}
    ~CommandButton() override { StopListening(); }
    ENGINE_CLONEABLE(CommandButton)

    // --- stored fields ---
    const sys::Ref<ScriptableCommand>& Command() const { return command_; }
    void SetCommand(sys::Ref<ScriptableCommand> value) { command_ = std::move(value); }
    const sys::Ref<engine::Button>& GetButton() const { return button_; }
    void SetButton(sys::Ref<engine::Button> value) { button_ = std::move(value); }

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(button_); }

    // The editor's reset hook: the button on this component's own object.
    void Reset() { button_ = GetComponent<engine::Button>(); }

protected:
    void OnEnable() override;
    void OnDisable() override { StopListening(); }

private:
    // A failed run (a null command included) is logged as an unhandled error of that run.
    void OnClick();
    void StopListening();

    sys::Ref<ScriptableCommand> command_;
    sys::Ref<engine::Button> button_;
    sys::Ref<engine::Button> listenedTo_;
    engine::UIEvent::Token listener_ = 0;
};

} // namespace Kavo::ScriptableCommands
