// The start-up step that holds the start-up until the terms of service are accepted, then lets the
// app-tracking decision be made. It must never time out: the player may take their time.
#pragma once

#include "Bootstrap/Runtime/Bootstrapper.h"

#include <string>

namespace Kavo::Bootstrapping {

class BootstrapAcceptTermsOfService final : public Bootstrap::Bootstrapper {
public:
    static constexpr const char* AppTrackingSceneName = "AcceptIOSAppTracking";

    explicit BootstrapAcceptTermsOfService(std::string sceneName) : sceneName_(std::move(sceneName)) {}

    bool CanNeverTimeout() const override { return true; }

protected:
    tasks::Task<> RunInternal(tasks::CancellationToken cancellationToken) override;

private:
    std::string sceneName_;
};

} // namespace Kavo::Bootstrapping
