/*
 * Runs the store's in-app review as a coroutine: it first requests a flow, then launches it with
 * the info that request returned. An error code from either step is logged and opens the store
 * page instead, so the task still completes normally and the caller is not told which way it went.
 */
#include "RateApp/AndroidNativeRateAppPopUpDialogProvider.h"

#include "engine/Application.h"
#include "system/Format.h"
#include "system/Log.h"

namespace Kavo::RateApp {

AndroidNativeRateAppPopUpDialogProvider::AndroidNativeRateAppPopUpDialogProvider(
    sys::Ref<services::IInAppReview> reviewManager)
    : reviewManager_(reviewManager ? std::move(reviewManager) : sys::MakeRef<services::LocalInAppReview>()) {}

std::string AndroidNativeRateAppPopUpDialogProvider::StorePageUrl() {
    return "https://play.google.com/store/apps/details?id=" + engine::Application::Identifier();
}

tasks::Task<> AndroidNativeRateAppPopUpDialogProvider::Show() {
    return Run(reviewManager_);
}

// Static, with the client passed by value, so the coroutine frame holds its own reference and
// never touches the provider, which may be destroyed while an await is pending.
tasks::Task<> AndroidNativeRateAppPopUpDialogProvider::Run(sys::Ref<services::IInAppReview> reviewManager) {
    const services::ReviewFlowAnswer flow = co_await reviewManager->RequestReviewFlow();
    if (flow.error != services::ReviewErrorCode::NoError) {
        sys::Log::Error(sys::Format("Error while requesting review flow: {0} redirecting to store",
                                    services::ToString(flow.error)));
        engine::Application::OpenURL(StorePageUrl());
        co_return;
    }
    const services::ReviewErrorCode launch = co_await reviewManager->LaunchReviewFlow(flow.info);
    if (launch != services::ReviewErrorCode::NoError) {
        sys::Log::Error(sys::Format("Error while requesting launching flow: {0} redirecting to store",
                                    services::ToString(launch)));
        engine::Application::OpenURL(StorePageUrl());
        co_return;
    }
    sys::Log::Info("Android rate process finished");
}

} // namespace Kavo::RateApp
