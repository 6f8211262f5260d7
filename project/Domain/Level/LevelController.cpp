/*
 * Runs a level as a small state machine around the active flag. StartLevel prepares items, config
 * and health, raises the flag and signals the start; both a win and the player's death go through
 * EndLevel, which lowers the flag and signals the end. Listeners such as the wave controller do
 * their work inside those signals.
 */
#include "Domain/Level/LevelController.h"

#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "system/Exceptions.h"

namespace Kavo::Ringfort::Level {

LevelController::LevelController(std::vector<sys::Ref<LevelConfig>> levelConfigs,
                                 sys::Ref<Inventory::IInventoryItemCollection> inventory,
                                 sys::Ref<SceneManagement::ISceneLoader> wonPopUp,
                                 sys::Ref<SceneManagement::ISceneLoader> lostPopUp)
    : levelConfigs_(std::move(levelConfigs)), inventory_(std::move(inventory)),
      wonPopUp_(std::move(wonPopUp)), lostPopUp_(std::move(lostPopUp)),
      isLevelActive_(sys::MakeRef<rx::ReactiveProperty<bool>>(false)),
      currentLevel_(sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(0)),
      currentLevelConfig_(sys::MakeRef<rx::ReactiveProperty<sys::Ref<LevelConfig>>>(ConfigAt(0))),
      onLevelStarted_(sys::MakeRef<rx::Subject<rx::Unit>>()),
      onLevelEnded_(sys::MakeRef<rx::Subject<rx::Unit>>()),
      playerHealth_(sys::MakeRef<Health::HealthController>(0.0f)),
      levelSubscriptions_(sys::MakeRef<rx::CompositeDisposable>()) {}

LevelController::~LevelController() {
    levelSubscriptions_->Dispose();
}

const sys::Ref<LevelConfig>& LevelController::ConfigAt(std::int32_t level) const {
    if (level < 0 || static_cast<std::size_t>(level) >= levelConfigs_.size()) {
        throw sys::ArgumentOutOfRangeException(
            "Index was out of range. Must be non-negative and less than the size of the collection. "
            "(Parameter 'index')");
    }
    return levelConfigs_[static_cast<std::size_t>(level)];
}

// Runs late because the start signal is not replayed: the wave controller subscribes in its
// Initialize and would miss an earlier one.
void LevelController::LateInitialize() {
    StartLevel(1);
}

void LevelController::StartLevel(std::int32_t level) {
    const auto& config = ConfigAt(level);
    // Still inactive from the last end, so heroes and their spawner let these removals pass.
    for (const char* id : ItemIdsToClear) {
        if (inventory_->Contains(id)) {
            inventory_->TryRemove(inventory_->GetItem(id), "");
        }
    }
    currentLevel_->SetValue(level);
    currentLevelConfig_->SetValue(config);
    playerHealth_->SetMaxHealth(static_cast<float>(config->PlayerHealth));

    // Drops the death watch of an earlier start, so one death is not handled twice.
    levelSubscriptions_->Clear();
    levelSubscriptions_->Add(playerHealth_->IsDead()->Subscribe([this](const bool& dead) {
        // Subscribing delivers the current value at once; after an ended level the flag is still
        // down here, so that value cannot end the new level.
        if (dead && isLevelActive_->Value()) {
            EndLevel(*lostPopUp_);
        }
    }));
    // The flag must be up before the signal: the wave controller starts wave 1 inside it and would
    // not begin spawning in an inactive level.
    isLevelActive_->SetValue(true);
    onLevelStarted_->OnNext(rx::Unit{});
}

void LevelController::OnPlayerWon() {
    if (!isLevelActive_->Value()) {
        return;
    }
    EndLevel(*wonPopUp_);
}

void LevelController::EndLevel(SceneManagement::ISceneLoader& popUp) {
    popUp.Load();
    levelSubscriptions_->Clear();
    // Lowered before the end signal, so its listeners already see an inactive level.
    isLevelActive_->SetValue(false);
    onLevelEnded_->OnNext(rx::Unit{});
}

void LevelController::Dispose() {
    levelSubscriptions_->Clear();
}

} // namespace Kavo::Ringfort::Level
