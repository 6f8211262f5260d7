// Keeps a SessionSaveData up to date with the session provider: every session count, and the
// time it was reached, go into the record through the save-data controller's change step.
#pragma once

#include "Initalizables/IInitializable.h"
#include "Saving/SaveDataController.h"
#include "Sessions/ISessionProvider.h"
#include "Sessions/SessionSaveData.h"
#include "TimeProvider/ITimeProvider.h"
#include "rx/Disposable.h"

namespace Kavo::Sessions {

class SessionSaveDataController final : public Saving::SaveDataController<SessionSaveData>,
                                        public Initializables::IInitializable,
                                        public rx::IDisposable {
public:
    SessionSaveDataController(std::shared_ptr<SessionSaveData> saveData,
                              sys::Ref<ISessionProvider> sessionProvider,
                              sys::Ref<TimeProviders::ITimeProvider> timeProvider);
    // Its handlers call into it: they end with it even when it was never disposed.
    ~SessionSaveDataController() override { subscriptions_.Clear(); }

    // Brings the record up to date with the current count without a save, then signals once.
    void Initialize() override;
    void Dispose() override;

private:
    sys::Ref<ISessionProvider> sessionProvider_;
    sys::Ref<TimeProviders::ITimeProvider> timeProvider_;
    rx::CompositeDisposable subscriptions_;
};

} // namespace Kavo::Sessions
