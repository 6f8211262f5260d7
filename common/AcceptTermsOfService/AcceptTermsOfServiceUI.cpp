/*
 * Connects the pop-ups' buttons to their actions while the pop-ups are enabled. Subscriptions made
 * in OnEnable are dropped in OnDisable, and presses reach the controller through the reactive
 * asset.
 */
#include "AcceptTermsOfService/AcceptTermsOfServiceUI.h"

#include "engine/Application.h"
#include "system/Log.h"

namespace Kavo::AcceptTermsOfService {

namespace {

// A button that is unset or destroyed is skipped, and the others still work.
void OnClick(rx::CompositeDisposable& subscriptions, const sys::Ref<engine::Button>& button,
             std::function<void()> action) {
    if (!engine::Alive(button)) {
        return;
    }
    subscriptions.Add(button->OnClickAsObservable()->Subscribe([action](const rx::Unit&) { action(); }));
}

} // namespace

void AcceptTermsOfServiceUI::OnEnable() {
    // The address is copied on enabling, so a later change to the field takes effect at the next
    // OnEnable.
    OnClick(subscriptions_, termsOfServiceButton,
            [url = termsOfServiceURL] { engine::Application::OpenURL(url); });
    OnClick(subscriptions_, privacyPolicyButton,
            [url = privacyPolicyURL] { engine::Application::OpenURL(url); });
    OnClick(subscriptions_, acceptButton, [this] { Accept(); });
}

void AcceptTermsOfServiceUI::OnDisable() {
    subscriptions_.Clear();
}

void AcceptTermsOfServiceUI::Accept() {
    // Looked up at the press rather than on enabling, so a controller bound in between is found.
    auto model = controller ? controller->Value() : nullptr;
    if (!model) {
        sys::Log::Warning("The terms of service were accepted before their controller was bound");
        return;
    }
    model->SetTermsOfServiceAccepted();
}

void AcceptIOSAppTrackingUI::OnEnable() {
    subscriptions_.Clear();
    if (!engine::Alive(continueButton)) {
        return;
    }
    continueButton->SetInteractable(true);
    // The handler holds its own references and doesn't capture this component.
    auto button = continueButton;
    auto asset = controller;
    subscriptions_.Add(continueButton->OnClickAsObservable()->Subscribe([button, asset](const rx::Unit&) {
        // Turned off before the controller is told, so a second press has no effect until OnEnable
        // turns the button on again.
        button->SetInteractable(false);
        if (auto model = asset ? asset->Value() : nullptr) {
            model->SetAppTrackingDetermined();
        }
    }));
}

void AcceptIOSAppTrackingUI::OnDisable() {
    subscriptions_.Clear();
}

} // namespace Kavo::AcceptTermsOfService
