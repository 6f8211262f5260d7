// The start-up step of the social SDK: starts it (unless it has started) and activates the app.
// It never fails the start-up: an SDK that does not start is logged and skipped, and one that
// does not answer is waited for at most ten seconds.
#pragma once

#include "Bootstrap/Runtime/Bootstrapper.h"
#include "services/social/SocialSdk.h"

namespace Kavo::Facebook {

class BootstrapFacebookSDK final : public Bootstrap::Bootstrapper {
public:
    explicit BootstrapFacebookSDK(sys::Ref<services::ISocialSdk> sdk);

protected:
    tasks::Task<> RunInternal(tasks::CancellationToken cancellationToken) override;

private:
    static tasks::Task<> Start(sys::Ref<BootstrapFacebookSDK> self,
                               tasks::CancellationToken cancellationToken);

    sys::Ref<services::ISocialSdk> sdk_;
};

} // namespace Kavo::Facebook
