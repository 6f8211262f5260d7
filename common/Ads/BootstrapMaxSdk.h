// The start-up step of the mediation SDK: hands it the user id bound under `userIdKey` and starts
// it. The SDK's start is an optional outside step: after ten seconds without it the start-up goes
// on, and adverts stay unavailable (shows return Failure) until the SDK has started.
#pragma once

#include "Bootstrap/Runtime/Bootstrapper.h"
#include "Bootstrap/Runtime/OptionalStep.h"
#include "services/ads/MediationSdk.h"

#include <string>

namespace Kavo::Ads {

class BootstrapMaxSdk final : public Bootstrap::Bootstrapper {
public:
    // Null SDK: the one the game reaches (services::AdMediation).
    explicit BootstrapMaxSdk(std::string userIdKey, sys::Ref<services::IMediationSdk> sdk = nullptr,
                             double startTimeoutSeconds = Bootstrap::OptionalStepTimeoutSeconds);

protected:
    tasks::Task<> RunInternal(tasks::CancellationToken cancellationToken) override;

private:
    static tasks::Task<> Start(sys::Ref<BootstrapMaxSdk> self, tasks::CancellationToken cancellationToken);

    std::string userIdKey_;
    sys::Ref<services::IMediationSdk> sdk_;
    double startTimeoutSeconds_;
};

} // namespace Kavo::Ads
