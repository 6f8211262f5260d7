#include "OverlayText/Presentation/OverlayTextPresenter.h"

#include "system/Weakly.h"

namespace Kavo::OverlayText::Presentation {

void OverlayTextPresenter::OnEnable() {
    enabledSubscriptions->Clear();
    auto model = controller ? controller->Value() : nullptr;
    if (!model) {
        return;
    }
    enabledSubscriptions->Add(
        model->Text()->Subscribe(sys::Weakly(*this, &OverlayTextPresenter::OnTextAdded)));
}

void OverlayTextPresenter::OnDisable() {
    enabledSubscriptions->Clear();
}

void OverlayTextPresenter::OnDestroy() {
    enabledSubscriptions->Clear();
}

} // namespace Kavo::OverlayText::Presentation
