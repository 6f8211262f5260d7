#include "ScriptableCommands/CommandButton.h"

#include "system/Exceptions.h"
#include "system/Weakly.h"

#include <exception>
#include <memory>

namespace Kavo::ScriptableCommands {

void CommandButton::OnEnable() {
    StopListening();
    if (!settings_.button) {
        throw sys::NullReferenceException();
    }
    listenedTo_ = settings_.button;
    listener_ = settings_.button->OnClick().AddListener(sys::Weakly(*this, &CommandButton::OnClick));
}

void CommandButton::OnClick() {
    // A command that throws before it hands out its task is reported like one whose task fails.
    try {
        if (!settings_.command) {
            throw sys::NullReferenceException();
        }
        settings_.command->Run().Forget();
    } catch (...) {
        tasks::Task<>::FromException(std::current_exception()).Forget();
    }
}

void CommandButton::StopListening() {
    if (listenedTo_) {
        listenedTo_->OnClick().RemoveListener(listener_);
    }
    listenedTo_ = nullptr;
    listener_ = 0;
}

} // namespace Kavo::ScriptableCommands
