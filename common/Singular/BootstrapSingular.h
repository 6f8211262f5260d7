// The start-up step of the attribution SDK: starts it with the user id bound under `userIdKey`,
// binds the controller and the two listeners that feed it from the advert provider and the
// purchase manager. The SDK is optional: a failure is logged and the start-up goes on without it.
#pragma once

#include "Bootstrap/Runtime/Bootstrapper.h"
#include "Singular/SingularController.h"

#include <string>

namespace Kavo::Singular {

class BootstrapSingular final : public Bootstrap::Bootstrapper {
public:
    BootstrapSingular(std::string userIdKey, std::string templateObject,
                      sys::Ref<services::IAttributionSdk> sdk,
                      sys::Ref<services::IAdvertisingIdProvider> advertisingIdProvider);

    // The Android advertising id, or empty with the warning "SingularSDK: Failed to get Android
    // Advertiser ID: {message}" when the lookup fails.
    static std::string GetAndroidAdvertisingId(services::IAdvertisingIdProvider& provider);

protected:
    tasks::Task<> RunInternal(tasks::CancellationToken cancellationToken) override;

private:
    static tasks::Task<> Start(sys::Ref<BootstrapSingular> self, tasks::CancellationToken cancellationToken);
    static tasks::Task<> SetUp(sys::Ref<BootstrapSingular> self, tasks::CancellationToken cancellationToken);

    std::string userIdKey_;
    std::string templateObject_;
    sys::Ref<services::IAttributionSdk> sdk_;
    sys::Ref<services::IAdvertisingIdProvider> advertisingIdProvider_;
};

} // namespace Kavo::Singular
