/*
 * Binds a generator's values to text views as streams, so the texts follow the model without a
 * refresh method here. OnModelChanged works in two parts: the income texts come from the generator
 * itself, and cost, level and button from its upgrade. Views left unset are skipped one by one.
 */
#include "Presentation/Meta/IncomeGeneratorUpgradePresenter.h"

#include "Domain/Constants/ItemIds.h"
#include "Domain/IncomeGenerators/IncomeGeneratorExtensions.h"
#include "Domain/LevelUpgrades/LevelUpgradeExtensions.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollectionExtensions.h"
#include "rx/Operators.h"

namespace Kavo::Ringfort::Presentation {

using BigNumbers::BigNumber;

void IncomeGeneratorUpgradePresenter::OnModelChanged(
    const sys::Ref<IncomeGenerators::IIncomeGenerator>& model) {
    if (incomeText) {
        ModelSubscriptions().Add(incomeText->Set<BigNumber>(model->IncomePerTick(), 0));
    }
    if (incomeFrequencyText) {
        ModelSubscriptions().Add(incomeFrequencyText->Set<float>(
            IncomeGenerators::IncomeGeneratorExtensions::GetTimeBetweenIncomeTicks(model), 0));
    }
    // A generator without an upgrade keeps its income texts, but cost and level are not set and
    // the button does nothing.
    auto upgrade = model->LevelUpgrade();
    if (!upgrade) {
        return;
    }
    if (upgradeCostText) {
        auto cost =
            rx::Select(LevelUpgrades::LevelUpgradeExtensions::GetCostForNextLevel(upgrade),
                       [](const LevelUpgrades::LevelUpgradeExtensions::Items& items) {
                           // The price is a collection of items; only its soft currency is summed
                           // for the text.
                           return Inventory::InventoryItemCollectionExtensions::GetTotalAmount<BigNumber>(
                               items, Constants::ItemIds::SoftCurrency);
                       });
        ModelSubscriptions().Add(upgradeCostText->Set<BigNumber>(cost, 0));
    }
    if (levelText) {
        ModelSubscriptions().Add(levelText->Set<std::int32_t>(upgrade->CurrentLevel(), 0));
    }
    if (upgradeButton) {
        std::weak_ptr<LevelUpgrades::ILevelUpgrade> weak = upgrade;
        ModelSubscriptions().Add(upgradeButton->OnClickAsObservable()->Subscribe([weak](const rx::Unit&) {
            if (auto target = weak.lock()) {
                // Nothing is checked here before the call; whether the upgrade happens is left to
                // the model.
                target->TryUpgrade();
            }
        }));
    }
}

} // namespace Kavo::Ringfort::Presentation
