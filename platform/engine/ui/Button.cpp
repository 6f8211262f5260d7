/*
 * Keeps the listeners of an event under tokens and raises it for a button. A pointer click with
 * button 0 and a click from code both go through Press, which checks the state first.
 */
#include "engine/ui/Button.h"

#include <algorithm>

namespace engine {

UIEvent::Token UIEvent::AddListener(std::function<void()> listener) {
    Token t = next_++;
    listeners_.emplace_back(t, std::move(listener));
    return t;
}

void UIEvent::RemoveListener(Token token) {
    listeners_.erase(
        std::remove_if(listeners_.begin(), listeners_.end(), [&](const auto& p) { return p.first == token; }),
        listeners_.end());
}

void UIEvent::RemoveAllListeners() {
    listeners_.clear();
}

void UIEvent::Invoke() {
    // A listener may add or remove listeners while this runs.
    auto snapshot = listeners_;
    // A listener removed during this pass still runs in it; one added waits for the next.
    for (const auto& [token, fn] : snapshot) {
        if (fn) {
            fn();
        }
    }
    subject_->OnNext(rx::Unit{});
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) {
        return;
    }
    onClick_.Invoke();
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != 0) {
        return;
    }
    Press();
}

} // namespace engine
