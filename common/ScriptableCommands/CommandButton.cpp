#include "ScriptableCommands/CommandButton.h"

#include "system/Exceptions.h"

#include <exception>
#include <memory>

namespace Kavo::ScriptableCommands {

void CommandButton::OnEnable() {
    StopListening();
    if (!button) {
        throw sys::NullReferenceException();
    }
    std::weak_ptr<engine::Component> weak = weak_from_this();
    listenedTo = button;
    listener = button->OnClick().AddListener([weak] {
        if (auto self = weak.lock()) {
            static_cast<CommandButton*>(self.get())->OnClick();
        }
    });
}

void CommandButton::OnClick() {
    // A command that throws before it hands out its task is reported like one whose task fails.
    try {
        if (!command) {
            throw sys::NullReferenceException();
        }
        command->Run().Forget();
    } catch (...) {
        tasks::Task<>::FromException(std::current_exception()).Forget();
    }
}

void CommandButton::StopListening() {
    if (listenedTo) {
        listenedTo->OnClick().RemoveListener(listener);
    }
    listenedTo = nullptr;
    listener = 0;
}

} // namespace Kavo::ScriptableCommands
