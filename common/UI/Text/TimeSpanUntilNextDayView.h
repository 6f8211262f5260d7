// Shows the time until the next local midnight in a duration view, and starts again after each
// midnight so that the view never sits at "0s".
#pragma once

#include "ReactiveAssets/Runtime/ReadOnlyReactiveAsset.h"
#include "TimeProvider/ITimeProvider.h"
#include "UI/Text/TimeSpanView.h"
#include "engine/Routine.h"
#include "tasks/CancellationTokenSource.h"

namespace Kavo::UI {

// The designer-set fields of TimeSpanUntilNextDayView, copied whole with its object.
struct TimeSpanUntilNextDayViewSettings {
    sys::Ref<ReactiveAssets::ReadOnlyReactiveAsset<TimeProviders::ITimeProvider>> timeProvider;
    sys::Ref<TimeSpanView> timeSpanView;
    bool operator==(const TimeSpanUntilNextDayViewSettings&) const = default;
};

class TimeSpanUntilNextDayView : public engine::Behaviour, public TimeSpanUntilNextDayViewSettings {
public:
    TimeSpanUntilNextDayView() = default;
    TimeSpanUntilNextDayView(const TimeSpanUntilNextDayView& other)
        : sys::Object(other), engine::Behaviour(other), TimeSpanUntilNextDayViewSettings(other) {}
    ENGINE_CLONEABLE(TimeSpanUntilNextDayView)
    const TimeSpanUntilNextDayViewSettings& Settings() const { return *this; }
    void SetSettings(const TimeSpanUntilNextDayViewSettings& settings) {
        static_cast<TimeSpanUntilNextDayViewSettings&>(*this) = settings;
    }
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(timeSpanView); }

protected:
    void Start() override;
    // A re-activated view has lost its midnight wait (routines end with their object).
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Arm();
    void CancelWait();
    void Show(TimeProviders::ITimeProvider& provider);
    engine::Routine RearmAtMidnight(sys::Ref<TimeProviders::ITimeProvider> provider,
                                    tasks::CancellationToken token);

    engine::RoutineHandle routine_;
    sys::Ref<tasks::CancellationTokenSource> waitCancellation_;
};

} // namespace Kavo::UI
