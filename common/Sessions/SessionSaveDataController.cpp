/*
 * Writes each session count and the time it arrived into the save record through
 * OnSaveDataChanged, from Initialize until Dispose.
 */
#include "Sessions/SessionSaveDataController.h"

#include "system/Exceptions.h"

namespace Kavo::Sessions {

SessionSaveDataController::SessionSaveDataController(std::shared_ptr<SessionSaveData> saveData,
                                                     sys::Ref<ISessionProvider> sessionProvider,
                                                     sys::Ref<TimeProviders::ITimeProvider> timeProvider)
    : SaveDataController<SessionSaveData>(std::move(saveData)), sessionProvider_(std::move(sessionProvider)),
      timeProvider_(std::move(timeProvider)) {
    if (!SaveData() || !sessionProvider_ || !timeProvider_) {
        throw sys::ArgumentNullException();
    }
}

void SessionSaveDataController::Initialize() {
    // Subscribers live no longer than this controller, which the container owns and disposes.
    subscriptions_.Add(sessionProvider_->SessionCount()->Subscribe([this](const std::int32_t& count) {
        OnSaveDataChanged(count, [this](std::int32_t value) { SaveData()->SessionCount = value; });
    }));
    // The clock is read here because SessionProvider publishes the count before its new start
    // timestamp, which at this moment still holds the old value.
    subscriptions_.Add(sessionProvider_->SessionCount()->Subscribe([this](const std::int32_t&) {
        OnSaveDataChanged(timeProvider_->GetNowUTC(), [this](const sys::DateTimeOffset& value) {
            SaveData()->LastSessionStartTimestamp = value;
        });
    }));
    // Comes last: subscribing already delivers the current count, and those first writes must
    // happen before the controller counts as initialised.
    SetIsInitialized(true);
}

void SessionSaveDataController::Dispose() {
    SetIsInitialized(false);
    // Clear, unlike Dispose, leaves the composite able to take new subscriptions, so Initialize
    // can run again.
    subscriptions_.Clear();
}

} // namespace Kavo::Sessions
