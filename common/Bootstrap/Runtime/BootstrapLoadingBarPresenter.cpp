/*
 * Each progress value replaces the move in flight, so one routine at a time writes the bar;
 * disabling drops both subscription and move, and enabling starts again from an empty bar.
 */
#include "Bootstrap/Runtime/BootstrapLoadingBarPresenter.h"

#include "engine/Time.h"
#include "system/Weakly.h"
#include "tasks/Awaitables.h"

#include <algorithm>

namespace Kavo::Bootstrap {

void BootstrapLoadingBarPresenter::OnEnable() {
    fillBar->Model()->Set(0.0f);
    auto progress = bootstrapper ? bootstrapper->Progress() : nullptr;
    if (!progress) {
        return;
    }
    subscription = progress->Subscribe(sys::Weakly(*this, &BootstrapLoadingBarPresenter::OnProgress));
}

void BootstrapLoadingBarPresenter::OnDisable() {
    if (subscription) {
        subscription->Dispose();
        subscription = nullptr;
    }
    StopMove();
}

void BootstrapLoadingBarPresenter::StopMove() {
    if (move) {
        StopRoutine(move);
        move = nullptr;
    }
}

void BootstrapLoadingBarPresenter::OnProgress(float target) {
    StopMove();
    move = StartRoutine(Move(target));
}

engine::Routine BootstrapLoadingBarPresenter::Move(float target) {
    const float start = fillBar->Model()->Value();
    float elapsed = 0.0f;
    while (elapsed < moveDuration) {
        elapsed += engine::Time::DeltaTime();
        // From 0.2 towards 0.6, half the duration gives 0.2 + 0.5 * 0.4 = 0.4; the clamp keeps a
        // long frame from overshooting.
        fillBar->Model()->Set(start + std::clamp(elapsed / moveDuration, 0.0f, 1.0f) * (target - start));
        co_await tasks::NextFrame();
    }
    // With a moveDuration of zero the loop is skipped and this is the only write.
    fillBar->Model()->Set(target);
}

} // namespace Kavo::Bootstrap
