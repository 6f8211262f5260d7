// Owns the life of one level: start by number (clearing last level's hero items and setting the
// player's health), and the end, won or lost, with its pop-up. Late initialisation starts level 1.
#pragma once

#include "Domain/Health/HealthController.h"
#include "Domain/Level/ILevelController.h"
#include "Initalizables/ILateInitializable.h"
#include "SceneManagement/ISceneLoader.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

#include <array>
#include <vector>

namespace Kavo::Inventory {
class IInventoryItemCollection;
}

namespace Kavo::Ringfort::Level {

class LevelController final : public ILevelController,
                              public virtual Initializables::ILateInitializable,
                              public rx::IDisposable {
public:
    static constexpr std::array<const char*, 3> ItemIdsToClear{"flamer", "gunner", "hero-experience"};

    // Reads entry 0 at once: an empty list fails here.
    LevelController(std::vector<sys::Ref<LevelConfig>> levelConfigs,
                    sys::Ref<Inventory::IInventoryItemCollection> inventory,
                    sys::Ref<SceneManagement::ISceneLoader> wonPopUp,
                    sys::Ref<SceneManagement::ISceneLoader> lostPopUp);
    ~LevelController() override;

    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsLevelActive() const override { return isLevelActive_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> CurrentLevel() const override {
        return currentLevel_;
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<LevelConfig>>> CurrentLevelConfig() const override {
        return currentLevelConfig_;
    }
    sys::Ref<rx::IObservable<rx::Unit>> OnLevelStarted() override { return onLevelStarted_; }
    sys::Ref<rx::IObservable<rx::Unit>> OnLevelEnded() override { return onLevelEnded_; }
    std::int32_t MaxLevel() const override { return static_cast<std::int32_t>(levelConfigs_.size()) - 1; }
    sys::Ref<Health::IHealthController> PlayerHealth() const override { return playerHealth_; }
    // Fails with the list's index error outside 0 ... count - 1, changing nothing.
    void StartLevel(std::int32_t level) override;
    // Does nothing once the level has ended: a level ends once.
    void OnPlayerWon() override;

    void LateInitialize() override;
    void Dispose() override;

private:
    void EndLevel(SceneManagement::ISceneLoader& popUp);
    const sys::Ref<LevelConfig>& ConfigAt(std::int32_t level) const;

    std::vector<sys::Ref<LevelConfig>> levelConfigs_;
    sys::Ref<Inventory::IInventoryItemCollection> inventory_;
    sys::Ref<SceneManagement::ISceneLoader> wonPopUp_;
    sys::Ref<SceneManagement::ISceneLoader> lostPopUp_;
    sys::Ref<rx::ReactiveProperty<bool>> isLevelActive_;
    sys::Ref<rx::ReactiveProperty<std::int32_t>> currentLevel_;
    sys::Ref<rx::ReactiveProperty<sys::Ref<LevelConfig>>> currentLevelConfig_;
    sys::Ref<rx::Subject<rx::Unit>> onLevelStarted_;
    sys::Ref<rx::Subject<rx::Unit>> onLevelEnded_;
    sys::Ref<Health::HealthController> playerHealth_;
    sys::Ref<rx::CompositeDisposable> levelSubscriptions_;
};

} // namespace Kavo::Ringfort::Level
