// Counts sessions: one when the app starts and one whenever the frame loop resumes after a gap
// longer than the minimum (a return from the background). Each start is taken from the time
// provider in UTC; the first session of the day is judged by the provider's local-day rule.
#pragma once

#include "Initalizables/IInitializable.h"
#include "Sessions/ISessionProvider.h"
#include "Sessions/SessionSceneHandle.h"
#include "TimeProvider/ITimeProvider.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"

#include <memory>

namespace Kavo::Sessions {

class SessionProvider final : public ISessionProvider,
                              public Initializables::IInitializable,
                              public rx::IDisposable,
                              public std::enable_shared_from_this<SessionProvider> {
public:
    SessionProvider(std::int32_t startingSessionCount, sys::DateTimeOffset lastSessionStartTimestamp,
                    sys::TimeSpan minimumTimeBetweenSessions,
                    sys::Ref<TimeProviders::ITimeProvider> timeProvider);

    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> SessionCount() const override {
        return sessionCount_;
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<sys::DateTimeOffset>> SessionStartTimestamp() const override {
        return sessionStartTimestamp_;
    }
    bool IsFirstSessionOfTheDay() const override { return isFirstSessionOfTheDay_; }

    // Puts the watch object in the running engine and starts this run's first session. Once.
    void Initialize() override;
    // Ends the watch and destroys its object, if it still exists.
    void Dispose() override;

    // The watch object's component while initialised (null after Dispose).
    const sys::Ref<SessionSceneHandle>& SceneHandle() const { return sceneHandle_; }

private:
    void StartNewSession();

    sys::Ref<rx::ReactiveProperty<std::int32_t>> sessionCount_;
    sys::TimeSpan minimumTimeBetweenSessions_;
    sys::Ref<TimeProviders::ITimeProvider> timeProvider_;
    sys::DateTimeOffset lastSessionStartTimestamp_;
    sys::Ref<rx::ReactiveProperty<sys::DateTimeOffset>> sessionStartTimestamp_;
    bool isFirstSessionOfTheDay_ = false;
    bool initialized_ = false;
    sys::Ref<SessionSceneHandle> sceneHandle_;
    sys::Ref<rx::IDisposable> newSessionSubscription_;
};

} // namespace Kavo::Sessions
