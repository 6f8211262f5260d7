/*
 * Shows one tooltip for each anchor and takes it down when its time ends, its anchor dies or
 * another takes its place. AddTooltip clears what is in the way, fills a pooled or new tooltip,
 * records it, and only then subscribes to the anchor and starts the timer. The ways out meet in
 * RemoveTooltipImmediate, where an entry in tooltipSubscriptions_ is what marks a tooltip as
 * active.
 */
#include "Tooltips/TooltipController.h"

#include "engine/Object.h"
#include "system/Exceptions.h"
#include "tasks/Awaitables.h"

namespace Kavo::Tooltips {

void TooltipController::AddTooltip(const SceneAnchor& sceneAnchor, engine::Vector2 distanceFromAnchor,
                                   float showSeconds, const std::string& text, bool clearAllOtherTooltips,
                                   const std::vector<std::string>& textArguments) {
    if (!sceneAnchor) {
        throw sys::ArgumentNullException("sceneAnchor");
    }
    // Removal erases from tooltipSubscriptions_, which would break a loop running over that map,
    // so the tooltips are copied out first.
    if (clearAllOtherTooltips) {
        std::vector<sys::Ref<Tooltip>> snapshot;
        for (const auto& [tooltip, subscriptions] : tooltipSubscriptions_) {
            snapshot.push_back(tooltip);
        }
        for (const auto& tooltip : snapshot) {
            RemoveTooltipImmediate(tooltip);
        }
    }
    sys::Ref<Tooltip> existing;
    if (activeTooltips_->TryGetValue(sceneAnchor, existing)) {
        RemoveTooltipImmediate(existing);
    }
    // A dead anchor gets no tooltip, though the clearing and replacing above have already happened
    // by then.
    if (!engine::Alive(sceneAnchor->Value())) {
        return;
    }

    sys::Ref<Tooltip> tooltip;
    if (tooltipPool_.empty()) {
        tooltip = sys::MakeRef<Tooltip>();
    } else {
        tooltip = std::move(tooltipPool_.back());
        tooltipPool_.pop_back();
    }
    // The tooltip is in no map yet, so returning it to the pool is all there is to undo.
    try {
        tooltip->Set(sceneAnchor, distanceFromAnchor, text, textArguments);
    } catch (...) {
        tooltipPool_.push_back(tooltip);
        throw;
    }

    auto subscriptions = sys::MakeRef<rx::CompositeDisposable>();
    // Both records must exist before Subscribe, because a reactive property hands its current
    // value to a new subscriber at once, and a dead anchor then removes the tooltip through them.
    tooltipSubscriptions_[tooltip] = subscriptions;
    activeTooltips_->Add(sceneAnchor, tooltip);
    // The controller owns the subscription that owns this callback, so strong captures would form
    // a cycle and keep both alive.
    std::weak_ptr<TooltipController> weak = weak_from_this();
    std::weak_ptr<Tooltip> weakTooltip = tooltip;
    subscriptions->Add(sceneAnchor->Subscribe([weak, weakTooltip](const sys::Ref<engine::Transform>& anchor) {
        auto self = weak.lock();
        auto t = weakTooltip.lock();
        if (self && t) {
            self->OnSceneAnchorValueChanged(t, anchor);
        }
    }));
    // The tooltip may already have been removed during the calls above; a timer started then could
    // later take down a reused one.
    if (tooltipSubscriptions_.contains(tooltip)) {
        RemoveTooltipAfterDelay(tooltip, showSeconds);
    }
}

void TooltipController::OnSceneAnchorValueChanged(const sys::Ref<Tooltip>& tooltip,
                                                  const sys::Ref<engine::Transform>& anchor) {
    if (!engine::Alive(anchor)) {
        RemoveTooltipImmediate(tooltip);
    }
}

void TooltipController::RemoveTooltipImmediate(const sys::Ref<Tooltip>& tooltip) {
    auto it = tooltipSubscriptions_.find(tooltip);
    if (it == tooltipSubscriptions_.end()) {
        // Not active (already removed): nothing to undo, and it must not enter the pool twice.
        return;
    }
    // The entry goes before observers are told, so a nested removal of the same tooltip returns
    // early. The tooltip enters the pool last, once its former anchor can no longer call it.
    CancelTimer(tooltip);
    auto subscriptions = it->second;
    tooltipSubscriptions_.erase(it);
    sys::Ref<Tooltip> shown;
    if (activeTooltips_->TryGetValue(tooltip->GetSceneAnchor(), shown) && shown == tooltip) {
        activeTooltips_->Remove(tooltip->GetSceneAnchor());
    }
    subscriptions->Dispose();
    tooltipPool_.push_back(tooltip);
}

void TooltipController::RemoveTooltipAfterDelay(const sys::Ref<Tooltip>& tooltip, double delaySeconds) {
    CancelTimer(tooltip);
    auto source = sys::MakeRef<tasks::CancellationTokenSource>();
    removalTimers_[tooltip] = source;
    RemoveAfterDelay(weak_from_this(), tooltip, delaySeconds, source->Token()).Forget();
}

// The tooltip and the weak controller are taken by value because the coroutine outlives its
// caller's arguments.
tasks::Task<> TooltipController::RemoveAfterDelay(std::weak_ptr<TooltipController> controller,
                                                  sys::Ref<Tooltip> tooltip, double delaySeconds,
                                                  tasks::CancellationToken token) {
    bool cancelled = false;
    try {
        co_await tasks::Delay(delaySeconds, tasks::DelayType::DeltaTime, token);
    } catch (const sys::OperationCanceledException&) {
        cancelled = true;
    }
    auto self = controller.lock();
    if (cancelled || !self || token.IsCancellationRequested()) {
        co_return;
    }
    // The fired timer's entry goes first; otherwise CancelTimer, called by the removal, would
    // cancel and dispose the source of this running task.
    self->removalTimers_.erase(tooltip);
    self->RemoveTooltipImmediate(tooltip);
}

void TooltipController::CancelTimer(const sys::Ref<Tooltip>& tooltip) {
    auto it = removalTimers_.find(tooltip);
    if (it == removalTimers_.end()) {
        return;
    }
    // The entry is erased before Cancel, since cancelling can run waiting code that should find
    // the map up to date.
    auto source = it->second;
    removalTimers_.erase(it);
    source->Cancel();
    source->Dispose();
}

void TooltipController::Dispose() {
    auto timers = std::move(removalTimers_);
    // A moved-from map has unspecified content, so it is emptied explicitly.
    removalTimers_.clear();
    for (const auto& [tooltip, source] : timers) {
        source->Cancel();
        source->Dispose();
    }
}

} // namespace Kavo::Tooltips
