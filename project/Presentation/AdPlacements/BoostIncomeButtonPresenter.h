// The income buff's button: a click watches an advert for more boosted time while one is allowed,
// and the slider shows the time left out of the most the buff can hold.
#pragma once

#include "Domain/IncomeAdPlacements/IncomeBuffAdPlacement.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace Kavo::Ringfort::Presentation {

class BoostIncomeButtonPresenter final
    : public ReactiveAssets::ReactiveAssetReferenceComponent<AdPlacements::IIncomeBuffAdPlacement> {
public:
    sys::Ref<engine::Button> button;
    sys::Ref<engine::Slider> slider;

    // Starts the advert when one may be watched now (not awaited); otherwise does nothing.
    void OnClicked();

protected:
    void OnModelChanged(const sys::Ref<AdPlacements::IIncomeBuffAdPlacement>& model) override;
    void OnModelChangedToNull() override { model_ = nullptr; }
    // The time left out of the maximum: 0 without a maximum, never outside 0 to 1.
    void Update() override;

private:
    sys::Ref<AdPlacements::IIncomeBuffAdPlacement> model_;
};

} // namespace Kavo::Ringfort::Presentation
