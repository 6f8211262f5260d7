// One income generator with its upgrade: income per payment, seconds between payments, level and
// the soft-currency price of the next level (0 at the maximum), and the button that buys it.
#pragma once

#include "Domain/IncomeGenerators/IIncomeGenerator.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "UI/Text/TextView.h"
#include "engine/ui/Button.h"

namespace Kavo::Ringfort::Presentation {

class IncomeGeneratorUpgradePresenter final
    : public ReactiveAssets::ReactiveAssetReferenceComponent<IncomeGenerators::IIncomeGenerator> {
public:
    // Each shows its value as argument 0.
    sys::Ref<UI::TextView> incomeText;
    sys::Ref<UI::TextView> incomeFrequencyText;
    sys::Ref<UI::TextView> upgradeCostText;
    sys::Ref<UI::TextView> levelText;
    sys::Ref<engine::Button> upgradeButton;

protected:
    void OnModelChanged(const sys::Ref<IncomeGenerators::IIncomeGenerator>& model) override;
};

} // namespace Kavo::Ringfort::Presentation
