// The acceptance pop-up: links to the terms and the privacy policy, and the accept button that
// lets the start-up go on.
#pragma once

#include "AcceptTermsOfService/AcceptTermsOfServiceControllerReactiveAsset.h"
#include "engine/Behaviour.h"
#include "engine/ui/Button.h"
#include "rx/Disposable.h"

#include <string>

namespace Kavo::AcceptTermsOfService {

class AcceptTermsOfServiceUI final : public engine::Behaviour {
public:
    sys::Ref<AcceptTermsOfServiceControllerReactiveAsset> controller;
    sys::Ref<engine::Button> termsOfServiceButton;
    std::string termsOfServiceURL;
    sys::Ref<engine::Button> privacyPolicyButton;
    std::string privacyPolicyURL;
    sys::Ref<engine::Button> acceptButton;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Accept();

    rx::CompositeDisposable subscriptions_;
};

// The app-tracking pop-up; never loaded by the start-up on this platform, kept for the flow's sake.
class AcceptIOSAppTrackingUI final : public engine::Behaviour {
public:
    sys::Ref<AcceptTermsOfServiceControllerReactiveAsset> controller;
    sys::Ref<engine::Button> continueButton;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    rx::CompositeDisposable subscriptions_;
};

} // namespace Kavo::AcceptTermsOfService
