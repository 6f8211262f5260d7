// The rate-the-app pop-up's buttons: rate, later (close) and don't show again.
#pragma once

#include "RateApp/RateAppPopUpControllerReactiveAsset.h"
#include "engine/Behaviour.h"
#include "engine/ui/Button.h"
#include "rx/Disposable.h"

#include <vector>

namespace Kavo::RateApp {

// The controller asset and button lists are read in OnEnable, so they must be filled before then;
// replacing them later takes effect at the next enable.
class RateAppPopUpPresenter final : public engine::Behaviour {
public:
    sys::Ref<RateAppPopUpControllerReactiveAsset> controller;
    std::vector<sys::Ref<engine::Button>> rateButtons;
    std::vector<sys::Ref<engine::Button>> closeButtons;
    std::vector<sys::Ref<engine::Button>> dontShowAgainButtons;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Wire(const std::vector<sys::Ref<engine::Button>>& buttons, void (*action)(IRateAppPopUpController&));

    // Holds one subscription per live button entry from OnEnable until OnDisable clears it.
    rx::CompositeDisposable subscriptions_;
};

} // namespace Kavo::RateApp
