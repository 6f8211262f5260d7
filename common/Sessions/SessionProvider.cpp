/*
 * Keeps the session count, the start time and the first-of-day flag, and advances them together in
 * StartNewSession. Initialize places a frame watcher in the scene, whose signal starts each later
 * session, and then starts the first one itself. Dispose removes the watcher but leaves the last
 * values readable.
 */
#include "Sessions/SessionProvider.h"

#include "engine/GameObject.h"
#include "system/Exceptions.h"
#include "system/Weakly.h"

#include <limits>

namespace Kavo::Sessions {

SessionProvider::SessionProvider(std::int32_t startingSessionCount,
                                 sys::DateTimeOffset lastSessionStartTimestamp,
                                 sys::TimeSpan minimumTimeBetweenSessions,
                                 sys::Ref<TimeProviders::ITimeProvider> timeProvider)
    : sessionCount_(sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(startingSessionCount)),
      minimumTimeBetweenSessions_(minimumTimeBetweenSessions), timeProvider_(std::move(timeProvider)),
      lastSessionStartTimestamp_(lastSessionStartTimestamp),
      sessionStartTimestamp_(
          sys::MakeRef<rx::ReactiveProperty<sys::DateTimeOffset>>(sys::DateTimeOffset::Now())) {
    // Tests the member, because the parameter has already been moved from.
    if (!timeProvider_) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'timeProvider')");
    }
}

void SessionProvider::Initialize() {
    // The flag stays set after Dispose, so a disposed provider does not start again.
    if (initialized_) {
        return;
    }
    initialized_ = true;
    auto object = engine::GameObject::Create(SessionSceneHandle::ObjectName);
    sceneHandle_ = object->AddComponent<SessionSceneHandle>();
    // Must come before the first frame, when the watcher compares the gap with this minimum.
    sceneHandle_->SetUp(minimumTimeBetweenSessions_, timeProvider_);
    engine::DontDestroyOnLoad(object);
    newSessionSubscription_ = sceneHandle_->OnNewSessionStarted()->Subscribe(
        sys::Weakly(*this, [](SessionProvider& self, const rx::Unit&) { self.StartNewSession(); }));
    StartNewSession();
}

void SessionProvider::Dispose() {
    if (newSessionSubscription_) {
        newSessionSubscription_->Dispose();
        newSessionSubscription_.reset();
    }
    // The reference can outlast the engine's object, so only a live component is used to reach and
    // destroy it.
    if (sceneHandle_ && sceneHandle_->IsAlive()) {
        if (auto object = sceneHandle_->GetGameObject()) {
            engine::Destroy(object);
        }
    }
    sceneHandle_.reset();
}

void SessionProvider::StartNewSession() {
    // A count read from a tampered save may sit at the top of the range; it stays there.
    const std::int32_t count = sessionCount_->Value();
    sessionCount_->SetValue(count < std::numeric_limits<std::int32_t>::max() ? count + 1 : count);
    const sys::DateTimeOffset start = timeProvider_->GetNowUTC();
    sessionStartTimestamp_->SetValue(start);
    // Judged against the previous start, so the overwrite below must come after it: a second
    // session on the same day then gives false.
    isFirstSessionOfTheDay_ = timeProvider_->IsOtherDayInPast(lastSessionStartTimestamp_);
    lastSessionStartTimestamp_ = start;
}

} // namespace Kavo::Sessions
