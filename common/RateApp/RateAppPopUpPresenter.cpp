/*
 * Subscribes the buttons to controller actions while the component is enabled; OnDisable drops the
 * subscriptions, so enabling again does not make one click act twice.
 */
#include "RateApp/RateAppPopUpPresenter.h"

#include "system/Log.h"

namespace Kavo::RateApp {

void RateAppPopUpPresenter::OnEnable() {
    Wire(rateButtons, [](IRateAppPopUpController& c) { c.TriggerRateApp(); });
    Wire(closeButtons, [](IRateAppPopUpController& c) { c.ClosePopUp(); });
    Wire(dontShowAgainButtons, [](IRateAppPopUpController& c) { c.DontShowPopUpAgain(); });
}

void RateAppPopUpPresenter::OnDisable() {
    subscriptions_.Clear();
}

void RateAppPopUpPresenter::Wire(const std::vector<sys::Ref<engine::Button>>& buttons,
                                 void (*action)(IRateAppPopUpController&)) {
    // A local copy, so the handlers hold the asset itself and not the presenter.
    auto asset = controller;
    for (const auto& button : buttons) {
        if (!engine::Alive(button)) {
            continue;
        }
        subscriptions_.Add(button->OnClickAsObservable()->Subscribe([asset, action](const rx::Unit&) {
            // Read at click time, not when wiring, so a controller bound or replaced after
            // OnEnable is the one used.
            auto model = asset ? asset->Value() : nullptr;
            if (!model) {
                sys::Log::Warning("The rate-the-app pop-up was used before its controller was bound");
                return;
            }
            action(*model);
        }));
    }
}

} // namespace Kavo::RateApp
