// Asks the player to accept the terms of service once: the acceptance pop-up scene is loaded until
// they accept, and the acceptance is kept in the stored settings so later starts pass at once. The
// app-tracking decision that follows is made at once on this platform. Disposing it cancels a
// wait still open, so a start-up ended before the player answered lets go of what it awaited.
#pragma once

#include "rx/Core.h"
#include "system/Object.h"
#include "tasks/Task.h"
#include "tasks/TaskCompletionSource.h"

#include <string>

namespace Kavo::AcceptTermsOfService {

class AcceptTermsOfServiceController final : public rx::IDisposable {
public:
    static constexpr const char* AcceptedKey = "TERMS_OF_SERVICE_ACCEPTED";

    AcceptTermsOfServiceController(std::string acceptPopUpSceneName,
                                   std::string iOSAppTrackingTransparencyPopUpSceneName);

    // Completes at once when the stored setting is 1; otherwise loads the pop-up scene additively
    // and completes when the player accepts.
    tasks::Task<> AcceptTermsOfServiceAsync();
    // Stores the acceptance, completes the wait and unloads the pop-up scene.
    void SetTermsOfServiceAccepted();
    tasks::Task<> DetermineAppTrackingAsync();
    void SetAppTrackingDetermined();
    bool IsAppTrackingDetermined() const { return true; }
    // Cancels the open waits (their awaiters see OperationCanceledException).
    void Dispose() override;

    const std::string& AcceptPopUpSceneName() const { return acceptPopUpSceneName_; }

private:
    std::string acceptPopUpSceneName_;
    std::string iOSAppTrackingTransparencyPopUpSceneName_;
    sys::Ref<tasks::TaskCompletionSource<>> acceptedSource_;
    sys::Ref<tasks::TaskCompletionSource<>> trackingSource_;
};

} // namespace Kavo::AcceptTermsOfService
