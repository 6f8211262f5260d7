#include "UI/Buttons/ButtonClickBehaviour.h"

#include "system/Log.h"

namespace Kavo::UI {

void ButtonClickBehaviour::OnEnable() {
    if (!button) {
        button = GetComponent<engine::Button>();
    }
    if (!button) {
        sys::Log::Error("The button behaviour on '" + Name() + "' has no button.", Owner());
        return;
    }
    Unsubscribe();
    std::weak_ptr<engine::Component> weak = weak_from_this();
    buttonClickSubscription_ = button->OnClickAsObservable()->Subscribe([weak](const rx::Unit&) {
        if (auto self = weak.lock()) {
            static_cast<ButtonClickBehaviour&>(*self).OnClicked();
        }
    });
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
