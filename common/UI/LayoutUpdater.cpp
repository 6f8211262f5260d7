/*
 * Switches the listed layout components on for one layout pass and off again through a routine, of
 * which at most one is kept running.
 */
#include "UI/LayoutUpdater.h"

#include "engine/GameObject.h"
#include "tasks/Awaitables.h"

namespace Kavo::UI {

void LayoutUpdater::UpdateLayout() {
    // An earlier routine still waiting would switch the components off in the middle of the new
    // pass.
    if (routine_) {
        StopRoutine(routine_);
        routine_ = nullptr;
    }
    auto object = GetGameObject();
    if (object && object->ActiveInHierarchy()) {
        routine_ = StartRoutine(RunOnce());
    }
}

void LayoutUpdater::SetAllEnabled(bool enabled) {
    for (const auto& group : layoutGroups) {
        if (engine::Alive(group)) {
            group->SetEnabled(enabled);
        }
    }
    for (const auto& fitter : contentSizeFitters) {
        if (engine::Alive(fitter)) {
            fitter->SetEnabled(enabled);
        }
    }
}

engine::Routine LayoutUpdater::RunOnce() {
    SetAllEnabled(true);
    co_await tasks::NextFrame();
    // Disabling waits for the end of the next frame, so that frame's layout still runs with the
    // components on.
    co_await tasks::Yield(tasks::PlayerLoopTiming::EndOfFrame);
    SetAllEnabled(false);
}

} // namespace Kavo::UI
