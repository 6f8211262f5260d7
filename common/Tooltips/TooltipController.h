// Holds the active tooltips, one per anchor property. Each tooltip has its own removal timer in
// scaled time; it also goes as soon as its anchor's value is empty, or when a later tooltip clears
// all others. Removed tooltips are kept for reuse.
#pragma once

#include "Tooltips/ITooltipController.h"
#include "rx/Disposable.h"
#include "tasks/CancellationTokenSource.h"
#include "tasks/Task.h"

#include <map>
#include <memory>
#include <vector>

namespace Kavo::Tooltips {

class TooltipController final : public ITooltipController,
                                public rx::IDisposable,
                                public std::enable_shared_from_this<TooltipController> {
public:
    TooltipController() = default;
    TooltipController(const TooltipController&) = delete;
    TooltipController& operator=(const TooltipController&) = delete;

    sys::Ref<ActiveTooltipsDictionary> ActiveTooltips() const override { return activeTooltips_; }
    // Throws ArgumentNullException for a null anchor, FormatException for a malformed text with
    // arguments (nothing is added then).
    void AddTooltip(const SceneAnchor& sceneAnchor, engine::Vector2 distanceFromAnchor, float showSeconds,
                    const std::string& text, bool clearAllOtherTooltips,
                    const std::vector<std::string>& textArguments = {}) override;

    void RemoveTooltipImmediate(const sys::Ref<Tooltip>& tooltip);
    // Replaces the tooltip's pending timer, if any.
    void RemoveTooltipAfterDelay(const sys::Ref<Tooltip>& tooltip, double delaySeconds);
    // Cancels every pending timer.
    void Dispose() override;

    std::size_t PooledCount() const { return tooltipPool_.size(); }

private:
    static tasks::Task<> RemoveAfterDelay(std::weak_ptr<TooltipController> controller,
                                          sys::Ref<Tooltip> tooltip, double delaySeconds,
                                          tasks::CancellationToken token);
    void OnSceneAnchorValueChanged(const sys::Ref<Tooltip>& tooltip,
                                   const sys::Ref<engine::Transform>& anchor);
    void CancelTimer(const sys::Ref<Tooltip>& tooltip);

    sys::Ref<rx::ReactiveDictionary<SceneAnchor, sys::Ref<Tooltip>>> activeTooltips_ =
        sys::MakeRef<rx::ReactiveDictionary<SceneAnchor, sys::Ref<Tooltip>>>();
    std::map<sys::Ref<Tooltip>, sys::Ref<rx::CompositeDisposable>> tooltipSubscriptions_;
    std::vector<sys::Ref<Tooltip>> tooltipPool_;
    std::map<sys::Ref<Tooltip>, sys::Ref<tasks::CancellationTokenSource>> removalTimers_;
};

} // namespace Kavo::Tooltips
