/*
 * Ties a button and a slider to the income buff's model: clicks go to OnClicked, while Update
 * reads the remaining time afresh.
 */
#include "Presentation/AdPlacements/BoostIncomeButtonPresenter.h"

#include <algorithm>
#include <cmath>

namespace Kavo::Ringfort::Presentation {

void BoostIncomeButtonPresenter::OnModelChanged(const sys::Ref<AdPlacements::IIncomeBuffAdPlacement>& model) {
    model_ = model;
    if (button) {
        // The handler holds the presenter weakly, so the click subscription does not keep it alive
        // and a click after its end does nothing.
        std::weak_ptr<engine::Component> weak = weak_from_this();
        ModelSubscriptions().Add(button->OnClickAsObservable()->Subscribe([weak](const rx::Unit&) {
            if (auto self = weak.lock()) {
                static_cast<BoostIncomeButtonPresenter&>(*self).OnClicked();
            }
        }));
    }
}

void BoostIncomeButtonPresenter::OnClicked() {
    // Asked again at the click, as the answer may have changed since the model was set.
    if (model_ && model_->CanWatchAd()->Value()) {
        model_->WatchAd().Forget();
    }
}

void BoostIncomeButtonPresenter::Update() {
    if (!model_ || !slider) {
        return;
    }
    // With 30 of 120 seconds left the slider stands at 0.25.
    const double max = model_->MaxActiveTime().TotalSeconds();
    const double left = model_->ActiveTimeLeft().TotalSeconds();
    // The last frame of a buff may leave its time just below zero.
    const double fraction = max > 0.0 && std::isfinite(left) ? std::clamp(left / max, 0.0, 1.0) : 0.0;
    slider->SetValue(static_cast<float>(fraction));
}

} // namespace Kavo::Ringfort::Presentation
