/*
 * Turns the player's answers into tasks that a start-up can await. Each waiting method stores a
 * new completion source and returns its task; the matching setter, or Dispose, takes the source
 * out of its field and completes or cancels it. The setters also unload their pop-up scene if it
 * is loaded.
 */
#include "AcceptTermsOfService/AcceptTermsOfServiceController.h"

#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"

namespace Kavo::AcceptTermsOfService {

AcceptTermsOfServiceController::AcceptTermsOfServiceController(
    std::string acceptPopUpSceneName, std::string iOSAppTrackingTransparencyPopUpSceneName)
    : acceptPopUpSceneName_(std::move(acceptPopUpSceneName)),
      iOSAppTrackingTransparencyPopUpSceneName_(std::move(iOSAppTrackingTransparencyPopUpSceneName)) {}

tasks::Task<> AcceptTermsOfServiceController::AcceptTermsOfServiceAsync() {
    acceptedSource_ = sys::MakeRef<tasks::TaskCompletionSource<>>();
    auto task = acceptedSource_->Task();
    if (engine::PlayerPrefs::GetInt(AcceptedKey, 0) == 1) {
        // The completed source stays in its field, so a later setter or Dispose may reach it
        // again; the Try forms let that pass.
        acceptedSource_->TrySetResult();
    } else {
        engine::SceneManager::LoadSceneAsync(acceptPopUpSceneName_, engine::LoadSceneMode::Additive).Forget();
    }
    return task;
}

void AcceptTermsOfServiceController::SetTermsOfServiceAccepted() {
    // Stored before the wait completes, so code resumed by the completion already finds the
    // setting.
    engine::PlayerPrefs::SetInt(AcceptedKey, 1);
    // A second press (or one with no wait open) only stores the setting again.
    if (auto source = std::exchange(acceptedSource_, nullptr)) {
        // The field is already null here, so a call made back into this controller by a resumed
        // awaiter finds no open wait.
        source->TrySetResult();
    }
    // The scene isn't loaded when the stored setting let the wait complete at once.
    if (engine::SceneManager::GetSceneByName(acceptPopUpSceneName_)) {
        engine::SceneManager::UnloadSceneAsync(acceptPopUpSceneName_).Forget();
    }
}

tasks::Task<> AcceptTermsOfServiceController::DetermineAppTrackingAsync() {
    trackingSource_ = sys::MakeRef<tasks::TaskCompletionSource<>>();
    auto task = trackingSource_->Task();
    trackingSource_->TrySetResult();
    return task;
}

void AcceptTermsOfServiceController::SetAppTrackingDetermined() {
    if (auto source = std::exchange(trackingSource_, nullptr)) {
        source->TrySetResult();
    }
    if (engine::SceneManager::GetSceneByName(iOSAppTrackingTransparencyPopUpSceneName_)) {
        engine::SceneManager::UnloadSceneAsync(iOSAppTrackingTransparencyPopUpSceneName_).Forget();
    }
}

void AcceptTermsOfServiceController::Dispose() {
    // The awaiting start-up holds this controller: an open wait would keep both alive for ever.
    for (auto* source : {&acceptedSource_, &trackingSource_}) {
        if (auto open = std::exchange(*source, nullptr)) {
            open->TrySetCanceled();
        }
    }
}

} // namespace Kavo::AcceptTermsOfService
