/*
 * Runs the cloud back-end's dependency check as an optional start-up step with a time limit, and
 * logs an error if it completes with a status other than Available.
 */
#include "Bootstrapping/BootstrapFirebase.h"

#include "services/cloud/CloudBackend.h"
#include "system/Format.h"
#include "system/Log.h"

#include <memory>

namespace Kavo::Ringfort::Bootstrapping {

namespace {

tasks::Task<> Check(sys::Ref<services::ICloudApp> app, std::shared_ptr<services::DependencyStatus> status) {
    *status = co_await app->CheckAndFixDependenciesAsync();
}

tasks::Task<> CheckWithTimeout(sys::Ref<services::ICloudApp> app, tasks::CancellationToken cancellationToken,
                               double timeoutSeconds) {
    // Shared with Check, so a check still running after the timeout has a live object to write to.
    auto status = std::make_shared<services::DependencyStatus>(services::DependencyStatus::UnavailableOther);
    const bool ok = co_await Bootstrap::AwaitOptionalStep(
        Check(app, status), "The cloud back-end's dependency check", cancellationToken, timeoutSeconds);
    // The status is read only if the step succeeded; otherwise it may still hold its starting
    // value.
    if (ok && *status != services::DependencyStatus::Available) {
        sys::Log::Error(sys::Format("Could not resolve all Firebase dependencies: {0}",
                                    services::DependencyStatusName(*status)));
    }
}

} // namespace

tasks::Task<> BootstrapFirebase::RunInternal(tasks::CancellationToken cancellationToken) {
    // The app's own reference goes first; CloudBackend supplies one when it is null.
    return CheckWithTimeout(app_ ? app_ : services::CloudBackend::AppRef(), std::move(cancellationToken),
                            timeoutSeconds_);
}

} // namespace Kavo::Ringfort::Bootstrapping
