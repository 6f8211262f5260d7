#include "Sessions/SessionSceneHandle.h"

#include "engine/Time.h"

namespace Kavo::Sessions {

void SessionSceneHandle::SetUp(sys::TimeSpan minimumTimeBetweenSessions,
                               sys::Ref<TimeProviders::ITimeProvider> timeProvider) {
    minimumTimeBetweenSessions_ = minimumTimeBetweenSessions;
    timeProvider_ = std::move(timeProvider);
}

void SessionSceneHandle::Start() {
    lastUpdateTimestamp_ = engine::Time::Clock().RealtimeSinceStartup();
}

void SessionSceneHandle::Update() {
    const double now = engine::Time::Clock().RealtimeSinceStartup();
    const double gap = now - lastUpdateTimestamp_;
    // Recorded first: a handler that throws must not make every later frame a new session.
    lastUpdateTimestamp_ = now;
    if (gap > minimumTimeBetweenSessions_.TotalSeconds()) {
        onNewSessionStarted_->OnNext(rx::Unit{});
    }
}

} // namespace Kavo::Sessions
