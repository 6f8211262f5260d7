// Mirrors the level of every level upgrade into LevelUpgradesSaveData under the upgrade's id.
#pragma once

#include "Domain/LevelUpgrades/ILevelUpgrade.h"
#include "Domain/LevelUpgrades/LevelUpgradesSaveData.h"
#include "Initalizables/IInitializable.h"
#include "Saving/SaveDataController.h"
#include "rx/Disposable.h"

#include <vector>

namespace Kavo::Ringfort::LevelUpgrades {

class LevelUpgradesSaveDataController final : public Kavo::Saving::SaveDataController<LevelUpgradesSaveData>,
                                              public Initializables::IInitializable,
                                              public rx::IDisposable {
public:
    LevelUpgradesSaveDataController(std::shared_ptr<LevelUpgradesSaveData> saveData,
                                    std::vector<sys::Ref<ILevelUpgrade>> levelUpgrades);
    // Its handlers call into it: they end with it even when it was never disposed.
    ~LevelUpgradesSaveDataController() override { subscriptions_.Clear(); }

    void Initialize() override;
    void Dispose() override;

private:
    std::vector<sys::Ref<ILevelUpgrade>> levelUpgrades_;
    rx::CompositeDisposable subscriptions_;
};

} // namespace Kavo::Ringfort::LevelUpgrades
