// The store's in-app review flow; when it fails the app's store page opens instead, so a failure
// never reaches the player.
#pragma once

#include "RateApp/INativeRateAppPopUpDialogProvider.h"
#include "services/review/InAppReview.h"

#include <string>

namespace Kavo::RateApp {

class AndroidNativeRateAppPopUpDialogProvider final : public INativeRateAppPopUpDialogProvider {
public:
    // A null review client stands for the store's own (a local stand-in here).
    explicit AndroidNativeRateAppPopUpDialogProvider(
        sys::Ref<services::IInAppReview> reviewManager = nullptr);

    tasks::Task<> Show() override;

    // The app-details page of the application's identifier.
    static std::string StorePageUrl();

private:
    static tasks::Task<> Run(sys::Ref<services::IInAppReview> reviewManager);

    sys::Ref<services::IInAppReview> reviewManager_;
};

} // namespace Kavo::RateApp
