/*
 * Runs the attribution SDK's start as one bootstrap step. RunInternal passes a shared reference to
 * this object into Start, which leaves at once in the editor and otherwise awaits SetUp as an
 * optional step. SetUp configures the SDK, binds one controller, starts the SDK and then binds two
 * listeners that share that controller.
 */
#include "Singular/BootstrapSingular.h"

#include "Ads/IRewardedAdProvider.h"
#include "Bootstrap/Runtime/OptionalStep.h"
#include "InAppPurchases/InAppPurchaseManager.h"
#include "Singular/SingularAdsAnalyticsListener.h"
#include "Singular/SingularIAPAnalyticsListener.h"
#include "engine/Application.h"
#include "system/Log.h"

namespace Kavo::Singular {

BootstrapSingular::BootstrapSingular(std::string userIdKey, std::string templateObject,
                                     sys::Ref<services::IAttributionSdk> sdk,
                                     sys::Ref<services::IAdvertisingIdProvider> advertisingIdProvider)
    : userIdKey_(std::move(userIdKey)), templateObject_(std::move(templateObject)), sdk_(std::move(sdk)),
      advertisingIdProvider_(std::move(advertisingIdProvider)) {
    // The members are tested because the parameters have been moved from. A null dependency
    // surfaces at construction, before the optional step begins.
    if (!sdk_ || !advertisingIdProvider_) {
        throw sys::ArgumentNullException();
    }
}

std::string BootstrapSingular::GetAndroidAdvertisingId(services::IAdvertisingIdProvider& provider) {
    try {
        return provider.GetAdvertisingId();
    } catch (const std::exception& error) {
        sys::Log::Warning(std::string("SingularSDK: Failed to get Android Advertiser ID: ") + error.what());
        return {};
    }
}

// The object must already be owned by a sys::Ref, since shared_from_this needs an owner.
tasks::Task<> BootstrapSingular::RunInternal(tasks::CancellationToken cancellationToken) {
    return Start(std::static_pointer_cast<BootstrapSingular>(shared_from_this()),
                 std::move(cancellationToken));
}

// Static with `self` by value: the coroutine frame holds its own reference, so the object outlives
// a suspension.
tasks::Task<> BootstrapSingular::Start(sys::Ref<BootstrapSingular> self,
                                       tasks::CancellationToken cancellationToken) {
    if (engine::Application::IsEditor()) {
        co_return;
    }
    co_await Bootstrap::AwaitOptionalStep(SetUp(self, cancellationToken), "The attribution SDK's start",
                                          cancellationToken);
}

tasks::Task<> BootstrapSingular::SetUp(sys::Ref<BootstrapSingular> self,
                                       tasks::CancellationToken cancellationToken) {
    self->sdk_->SetLimitDataSharing(false);
    self->sdk_->InstantiateTemplate(self->templateObject_);
    // The only look at the token in this body, placed before the first Bind so that a cancelled
    // start binds nothing.
    if (cancellationToken.IsCancellationRequested()) {
        co_return;
    }
    auto controller = self->Bind<SingularController>(sys::MakeRef<SingularController>(self->sdk_));
    // The user id and the data-sharing choice are handed over before InitializeSdk.
    controller->SetSingUserId(self->Get<std::string>(sys::Any(self->userIdKey_)));
    self->sdk_->InitializeSdk();
    const std::string deviceId = GetAndroidAdvertisingId(*self->advertisingIdProvider_);
    // An empty id means the lookup failed or found none; DeviceId() then stays empty and the
    // set-up carries on.
    if (!deviceId.empty()) {
        controller->SetDeviceId(deviceId);
    }
    self->Bind<SingularAdsAnalyticsListener>(
        sys::MakeRef<SingularAdsAnalyticsListener>(self->Get<Ads::IRewardedAdProvider>(), controller));
    self->Bind<SingularIAPAnalyticsListener>(sys::MakeRef<SingularIAPAnalyticsListener>(
        controller, self->Get<InAppPurchases::InAppPurchaseManager>()));
}

} // namespace Kavo::Singular
