// The cloud back-end's start-up step: its dependency check, an optional outside step awaited for
// at most ten seconds. It never fails the start-up, and it must never time out.
#pragma once

#include "Bootstrap/Runtime/Bootstrapper.h"
#include "Bootstrap/Runtime/OptionalStep.h"
#include "services/cloud/CloudApp.h"

namespace Kavo::Ringfort::Bootstrapping {

class BootstrapFirebase final : public Bootstrap::Bootstrapper {
public:
    // Null app: the cloud back-end's current one.
    explicit BootstrapFirebase(sys::Ref<services::ICloudApp> app = nullptr,
                               double timeoutSeconds = Bootstrap::OptionalStepTimeoutSeconds)
        : app_(std::move(app)), timeoutSeconds_(timeoutSeconds) {}

    bool CanNeverTimeout() const override { return true; }

protected:
    tasks::Task<> RunInternal(tasks::CancellationToken cancellationToken) override;

private:
    sys::Ref<services::ICloudApp> app_;
    double timeoutSeconds_;
};

} // namespace Kavo::Ringfort::Bootstrapping
