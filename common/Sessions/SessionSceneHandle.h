// The per-frame watch of the session provider, on a scene object kept across scene loads: a
// frame that comes more than the minimum gap of real time after the one before it starts a new
// session. The loop does not run while the app is in the background, so the first frame after a
// long absence sees the whole absence as one gap.
#pragma once

#include "TimeProvider/ITimeProvider.h"
#include "engine/Behaviour.h"
#include "rx/Subject.h"
#include "system/TimeSpan.h"

namespace Kavo::Sessions {

class SessionSceneHandle final : public engine::Behaviour {
public:
    static inline const std::string ObjectName = "SessionSceneHandle";

    void SetUp(sys::TimeSpan minimumTimeBetweenSessions, sys::Ref<TimeProviders::ITimeProvider> timeProvider);
    sys::Ref<rx::IObservable<rx::Unit>> OnNewSessionStarted() const { return onNewSessionStarted_; }

protected:
    void Start() override;
    void Update() override;

private:
    sys::TimeSpan minimumTimeBetweenSessions_;
    sys::Ref<TimeProviders::ITimeProvider> timeProvider_;
    // Real seconds since the app started, at the last frame seen.
    double lastUpdateTimestamp_ = 0.0;
    sys::Ref<rx::Subject<rx::Unit>> onNewSessionStarted_ = sys::MakeRef<rx::Subject<rx::Unit>>();
};

} // namespace Kavo::Sessions
