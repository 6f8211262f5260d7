// A scene component that runs a command, without waiting for it, whenever its button is clicked.
#pragma once

#include "ScriptableCommands/ScriptableCommand.h"
#include "engine/Behaviour.h"
#include "engine/ui/Button.h"

#include <utility>

namespace Kavo::ScriptableCommands {

// The designer-set fields of a command button, copied whole with its object.
struct CommandButtonSettings {
    sys::Ref<ScriptableCommand> command;
    sys::Ref<engine::Button> button;
    bool operator==(const CommandButtonSettings&) const = default;
};

class CommandButton : public engine::Behaviour {
public:
    CommandButton() = default;
    // Copies the stored fields; the copy listens on its own.
    CommandButton(const CommandButton& other)
        : sys::Object(other), engine::Behaviour(other), settings_(other.settings_) {}
    ~CommandButton() override { StopListening(); }
    ENGINE_CLONEABLE(CommandButton)

    // --- stored fields ---
    const CommandButtonSettings& Settings() const { return settings_; }
    void SetSettings(const CommandButtonSettings& settings) { settings_ = settings; }
    const sys::Ref<ScriptableCommand>& Command() const { return settings_.command; }
    void SetCommand(sys::Ref<ScriptableCommand> value) { settings_.command = std::move(value); }
    const sys::Ref<engine::Button>& GetButton() const { return settings_.button; }
    void SetButton(sys::Ref<engine::Button> value) { settings_.button = std::move(value); }

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(settings_.button); }

    // The editor's reset hook: the button on this component's own object.
    void Reset() { settings_.button = GetComponent<engine::Button>(); }

protected:
    void OnEnable() override;
    void OnDisable() override { StopListening(); }

private:
    // A failed run (a null command included) is logged as an unhandled error of that run.
    void OnClick();
    void StopListening();

    CommandButtonSettings settings_;
    sys::Ref<engine::Button> listenedTo_;
    engine::UIEvent::Token listener_ = 0;
};

} // namespace Kavo::ScriptableCommands
