/*
 * Ties the message subscription to the enabled state. With no asset, or one that holds no
 * controller, nothing is subscribed and the next enable looks again.
 */
#include "OverlayText/Presentation/OverlayTextPresenter.h"

#include "system/Weakly.h"

namespace Kavo::OverlayText::Presentation {

void OverlayTextPresenter::OnEnable() {
    // Clearing first keeps a repeated enable from delivering each message twice.
    enabledSubscriptions_->Clear();
    auto model = controller ? controller->Value() : nullptr;
    if (!model) {
        return;
    }
    enabledSubscriptions_->Add(
        model->Text()->Subscribe(sys::Weakly(*this, &OverlayTextPresenter::OnTextAdded)));
}

void OverlayTextPresenter::OnDisable() {
    enabledSubscriptions_->Clear();
}

void OverlayTextPresenter::OnDestroy() {
    enabledSubscriptions_->Clear();
}

} // namespace Kavo::OverlayText::Presentation
