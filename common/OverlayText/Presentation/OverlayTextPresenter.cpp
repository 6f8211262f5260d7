#include "OverlayText/Presentation/OverlayTextPresenter.h"

namespace Kavo::OverlayText::Presentation {

void OverlayTextPresenter::OnEnable() {
    enabledSubscriptions->Clear();
    auto model = controller ? controller->Value() : nullptr;
    if (!model) {
        return;
    }
    std::weak_ptr<engine::Component> weak = weak_from_this();
    enabledSubscriptions->Add(
        model->Text()->Subscribe([weak](const IOverlayTextController::OverlayTextSignal& s) {
            if (auto self = std::static_pointer_cast<OverlayTextPresenter>(weak.lock())) {
                self->OnTextAdded(s);
            }
        }));
}

void OverlayTextPresenter::OnDisable() {
    enabledSubscriptions->Clear();
}

void OverlayTextPresenter::OnDestroy() {
    enabledSubscriptions->Clear();
}

} // namespace Kavo::OverlayText::Presentation
