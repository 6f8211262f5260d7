/*
 * Hands the time left until midnight to a duration view and waits for the provider to report the
 * next day, then does so again. Arm is the single way in: it ends an earlier wait, shows the time
 * and starts the routine. Disabling or destroying the view ends the wait through CancelWait, which
 * clears its handles and so can be called twice.
 */
#include "UI/Text/TimeSpanUntilNextDayView.h"

#include "system/Log.h"
#include "tasks/Awaitables.h"

namespace Kavo::UI {

void TimeSpanUntilNextDayView::Start() {
    Arm();
}

void TimeSpanUntilNextDayView::OnEnable() {
    // The first enabling comes before Start, which does the arming then; later ones have to arm
    // here.
    if (HasStarted()) {
        Arm();
    }
}

void TimeSpanUntilNextDayView::OnDisable() {
    CancelWait();
}

void TimeSpanUntilNextDayView::OnDestroy() {
    CancelWait();
}

void TimeSpanUntilNextDayView::CancelWait() {
    if (routine_) {
        StopRoutine(routine_);
        routine_ = nullptr;
    }
    // The provider's wait polls every frame; a view that no longer listens ends it.
    if (waitCancellation_) {
        waitCancellation_->Cancel();
        waitCancellation_ = nullptr;
    }
}

void TimeSpanUntilNextDayView::Arm() {
    CancelWait();
    auto provider = timeProvider ? timeProvider->Value() : nullptr;
    if (!provider || !timeSpanView) {
        sys::Log::Error("TimeSpanUntilNextDayView on '" + Name() + "' has no time provider or view.");
        return;
    }
    Show(*provider);
    // Each wait gets its own source, so cancelling an old one cannot end the new one.
    waitCancellation_ = sys::MakeRef<tasks::CancellationTokenSource>();
    routine_ = StartRoutine(RearmAtMidnight(provider, waitCancellation_->Token()));
}

engine::Routine TimeSpanUntilNextDayView::RearmAtMidnight(sys::Ref<TimeProviders::ITimeProvider> provider,
                                                          tasks::CancellationToken token) {
    while (true) {
        co_await provider->WaitUntilNextDay(token);
        Show(*provider);
        // A clock that reports midnight at once must not spin within one frame.
        co_await tasks::NextFrame();
    }
}

void TimeSpanUntilNextDayView::Show(TimeProviders::ITimeProvider& provider) {
    // With no further arguments, the duration alone fills slot 0.
    timeSpanView->SetTimespan(provider.GetTimeUntilMidnight(), timeSpanView->format,
                              timeSpanView->autoTickDown, {});
}

} // namespace Kavo::UI
