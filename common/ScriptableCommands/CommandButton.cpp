#include "ScriptableCommands/CommandButton.h"

#include "system/Exceptions.h"
#include "system/Weakly.h"

#include <exception>
#include <memory>

namespace Kavo::ScriptableCommands {

void CommandButton::OnEnable() {
    StopListening();
    if (!button) {
        throw sys::NullReferenceException();
    }
    listenedTo = button;
    listener = button->OnClick().AddListener(sys::Weakly(*this, &CommandButton::OnClick));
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
