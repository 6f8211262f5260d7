/*
 * Ties a click subscription to the enabled state of the component. A button left unset is looked
 * up when enabled and then kept.
 */
#include "UI/Buttons/ButtonClickBehaviour.h"

#include "system/Log.h"
#include "system/Weakly.h"

namespace Kavo::UI {

void ButtonClickBehaviour::OnEnable() {
    if (!button) {
        button = GetComponent<engine::Button>();
    }
    if (!button) {
        sys::Log::Error("The button behaviour on '" + Name() + "' has no button.", Owner());
        return;
    }
    // Ending any earlier subscription first keeps one click from reaching OnClicked twice.
    Unsubscribe();
    buttonClickSubscription_ = button->OnClickAsObservable()->Subscribe(
        sys::Weakly(*this, [](ButtonClickBehaviour& self, const rx::Unit&) { self.OnClicked(); }));
}

void ButtonClickBehaviour::OnDisable() {
    Unsubscribe();
}

void ButtonClickBehaviour::Unsubscribe() {
    if (buttonClickSubscription_) {
        buttonClickSubscription_->Dispose();
        buttonClickSubscription_ = nullptr;
    }
}

} // namespace Kavo::UI
