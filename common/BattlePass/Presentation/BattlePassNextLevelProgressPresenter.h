// The bar toward the next battle pass level: the next level's number, the progress against its
// requirement and the fraction of the step done; "MAX" and a full bar at the last level. With a
// flying-icons presenter the bar waits for the icons still on their way.
#pragma once

#include "BattlePass/IBattlePassController.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "UI/FlyingIcons/FlyingIconsPresenter.h"
#include "UI/Text/TextView.h"
#include "engine/ui/Slider.h"

#include <cstdint>
#include <vector>

namespace Kavo::Template::BattlePass::Presentation {

struct NextLevelProgress {
    // Empty at the last level.
    std::int32_t nextLevel = 0;
    bool isMax = false;
    std::int32_t progress = 0;
    std::int32_t nextRequirement = 0;
    float fraction = 0.0f;
};

class BattlePassNextLevelProgressPresenter final
    : public ReactiveAssets::ReactiveAssetReferenceComponent<Kavo::BattlePass::IBattlePassController> {
public:
    static constexpr const char* MaxText = "MAX";

    sys::Ref<UI::TextView> nextLevelView;
    sys::Ref<engine::Slider> progressToNextLevelSlider;
    // Argument 0: the progress shown; argument 1: the next level's requirement.
    sys::Ref<UI::TextView> progressText;
    sys::Ref<FlyingIcons::FlyingIconsPresenter> flyingIconsPresenter;

    static NextLevelProgress Compute(const std::vector<std::int32_t>& requirements, std::int32_t progress);

protected:
    void OnModelChanged(const sys::Ref<Kavo::BattlePass::IBattlePassController>& model) override;

private:
    void Show(const NextLevelProgress& shown);
};

} // namespace Kavo::Template::BattlePass::Presentation
