/*
 * Subscribes to each upgrade's level and writes what arrives into the save data through
 * OnSaveDataChanged. The initialized flag is raised only after all subscriptions exist and lowered
 * before they end.
 */
#include "Domain/LevelUpgrades/LevelUpgradesSaveDataController.h"

#include "system/Exceptions.h"

namespace Kavo::Ringfort::LevelUpgrades {

LevelUpgradesSaveDataController::LevelUpgradesSaveDataController(
    std::shared_ptr<LevelUpgradesSaveData> saveData, std::vector<sys::Ref<ILevelUpgrade>> levelUpgrades)
    : SaveDataController<LevelUpgradesSaveData>(std::move(saveData)),
      levelUpgrades_(std::move(levelUpgrades)) {
    // Checks the base's pointer, since the parameter has already been moved from.
    if (!SaveData()) {
        throw sys::ArgumentNullException("saveData");
    }
}

void LevelUpgradesSaveDataController::Initialize() {
    // Drops earlier subscriptions so that a repeated call does not store each level twice.
    subscriptions_.Clear();
    for (const auto& upgrade : levelUpgrades_) {
        if (!upgrade) {
            continue;
        }
        // The current level arrives during Subscribe, stored without a signal before initialisation.
        subscriptions_.Add(
            upgrade->CurrentLevel()->Subscribe([this, id = upgrade->Id()](const std::int32_t& level) {
                OnSaveDataChanged(
                    level, [this, &id](std::int32_t value) { SaveData()->LevelsPerId.set(id, value); });
            }));
    }
    SetIsInitialized(true);
}

void LevelUpgradesSaveDataController::Dispose() {
    SetIsInitialized(false);
    subscriptions_.Clear();
}

} // namespace Kavo::Ringfort::LevelUpgrades
