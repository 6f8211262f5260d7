/*
 * Makes the button follow the model's event: activeHandler is bound to IsEventActive, and each
 * value of that property also rewrites the time left.
 */
#include "LuckyDraw/Presentation/OpenLuckyDrawButtonPresenter.h"

#include "system/Weakly.h"

namespace Kavo::Marbleshot::LuckyDraw::Presentation {

void OpenLuckyDrawButtonPresenter::OnModelChanged(
    const sys::Ref<Kavo::LuckyDraw::ILuckyDrawController>& model) {
    if (activeHandler) {
        ModelSubscriptions().Add(activeHandler->SetActive(model->IsEventActive()));
    }
    std::weak_ptr<Kavo::LuckyDraw::ILuckyDrawController> weakModel = model;
    // The flag's value is ignored, as only the moment matters; the weak model reference keeps this
    // handler from prolonging the model's life.
    ModelSubscriptions().Add(model->IsEventActive()->Subscribe(
        sys::Weakly(*this, [weakModel](OpenLuckyDrawButtonPresenter& self, const bool&) {
            auto held = weakModel.lock();
            if (held && self.timeRemainingView) {
                self.timeRemainingView->SetTimespan(held->TimeLeftUntilCurrentEventEnd(), {});
            }
        })));
}

} // namespace Kavo::Marbleshot::LuckyDraw::Presentation
