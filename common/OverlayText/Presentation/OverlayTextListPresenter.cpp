/*
 * Writes each incoming message into the slot at currentIndex_ and moves the index on, so once all
 * slots have been used the one filled longest ago is taken again. Each slot has at most one
 * pending hide routine, kept in hideRoutines_ under the slot's index.
 */
#include "OverlayText/Presentation/OverlayTextListPresenter.h"

#include "engine/GameObject.h"
#include "system/Log.h"
#include "tasks/Awaitables.h"

#include <algorithm>

namespace Kavo::OverlayText::Presentation {

// The shorter list sets the ring's size: 3 views and 2 handlers give 2 slots, so a slot below the
// count is a valid index into both.
std::int32_t OverlayTextListPresenter::SlotCount() const {
    return static_cast<std::int32_t>(std::min(textViews.size(), activeHandlers.size()));
}

void OverlayTextListPresenter::Awake() {
    if (textViews.size() != activeHandlers.size()) {
        sys::Log::Warning("Overlay text list '" + Name() + "' has " + std::to_string(textViews.size()) +
                          " text views but " + std::to_string(activeHandlers.size()) +
                          " active handlers; only the slots that have both are used");
    }
    // A handler that was never shown already counts as hidden, so its object is switched off
    // directly.
    for (const auto& handler : activeHandlers) {
        if (handler) {
            handler->SkipAnimation(false);
        }
    }
}

void OverlayTextListPresenter::OnTextAdded(const IOverlayTextController::OverlayTextSignal& text) {
    const std::int32_t count = SlotCount();
    if (count == 0) {
        return;
    }
    const std::int32_t slot = currentIndex_ % count;
    const auto& handler = activeHandlers[static_cast<std::size_t>(slot)];
    const auto& view = textViews[static_cast<std::size_t>(slot)];
    if (handler) {
        // Hidden first, so that the SetActive(true) below is a change of state even when the slot
        // still shows an older message.
        handler->SetActive(false, true, nullptr);
    }
    if (view) {
        view->Set(text.Text);
        view->SetColor(text.TextColor);
    }
    if (handler) {
        handler->SetActive(true);
        handler->GetTransform()->SetAsLastSibling();
    }
    // Without this stop the older message's timer would hide the new one early: at 2 seconds each,
    // a message replacing another after 1.5 would vanish after 0.5.
    if (auto it = hideRoutines_.find(slot); it != hideRoutines_.end()) {
        StopRoutine(it->second);
    }
    hideRoutines_[slot] = StartRoutine(HideAfterWait(slot));
    // With 3 slots the index runs 0, 1, 2, 0.
    currentIndex_ = (slot + 1) % count;
}

engine::Routine OverlayTextListPresenter::HideAfterWait(std::int32_t slot) {
    co_await tasks::Delay(activeDurationInSeconds, tasks::DelayType::DeltaTime);
    if (const auto& handler = activeHandlers[static_cast<std::size_t>(slot)]) {
        handler->SetActive(false);
    }
}

} // namespace Kavo::OverlayText::Presentation
