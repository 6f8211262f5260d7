// The rules of the rate-the-app prompt, as its pop-up and whoever shows it see them.
#pragma once

#include "rx/Core.h"

namespace Kavo::RateApp {

class IRateAppPopUpController : public virtual sys::Object {
public:
    // True when the prompt closed as rated, false when the player refused it for good.
    virtual sys::Ref<rx::IObservable<bool>> OnRatePopUpClosed() const = 0;
    // Closes it as postponed.
    virtual void ClosePopUp() = 0;
    virtual void DontShowPopUpAgain() = 0;
    // Starts the device's rating flow; the prompt counts as rated when it ends with the pop-up open.
    virtual void TriggerRateApp() = 0;
    virtual void ShowPopUp() = 0;
    virtual bool CanShowPopUp() = 0;
    virtual bool IsPopUpLoaded() const = 0;
};

} // namespace Kavo::RateApp
