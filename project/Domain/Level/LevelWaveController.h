// Runs the waves of the current level: a general skill choice at each wave, enemies spawned one at
// a time on the tick stream by weight within the wave's budget, kill rewards paid, then the next
// wave or the win. Also keeps the general skills chosen during the level.
#pragma once

#include "Domain/Enemies/EnemyFactory.h"
#include "Domain/Level/ILevelController.h"
#include "Domain/Level/ILevelWaveController.h"
#include "Domain/SkillChoice/ISkillChoiceController.h"
#include "Domain/Skills/SkillFactoryConstructionArgs.h"
#include "Factories/IFactory.h"
#include "Initalizables/IInitializable.h"
#include "Ticks/Runtime/ITickProvider.h"
#include "rx/Disposable.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"
#include "system/Random.h"

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace Kavo::Inventory {
// The forward declaration is enough while this header only holds a Ref to the collection; code
// that calls its methods needs the full header.
class IInventoryItemCollection;
}

namespace Kavo::Ringfort::Level {

class LevelWaveController final : public ILevelWaveController,
                                  public virtual Initializables::IInitializable,
                                  public rx::IDisposable {
public:
    using EnemyFactoryType = Factories::IFactory<Enemies::EnemyFactoryConstructionArgs, Enemies::IEnemy>;
    using SkillFactoryType =
        Factories::IFactory<Skills::SkillFactoryConstructionArgs, Skills::ISkillController>;
    // The run's seeded random source; none draws from the engine's global one, which is the run's.
    using RandomSource = std::function<sys::Random&()>;

    // `random` defaults to an empty std::function, and calling an empty one throws
    // std::bad_function_call, so the default has to be tested or replaced before a draw.
    LevelWaveController(sys::Ref<ILevelController> levelController,
                        sys::Ref<Inventory::IInventoryItemCollection> inventory,
                        sys::Ref<EnemyFactoryType> enemyFactory, sys::Ref<SkillFactoryType> skillFactory,
                        sys::Ref<SkillChoice::ISkillChoiceController> skillChoiceController,
                        sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<Ticks::ITickProvider>>> tickProvider,
                        RandomSource random = nullptr);
    ~LevelWaveController() override;

    // Callers share the live collection through a read-only interface, not a snapshot: they can
    // follow it but get no way to add or remove an enemy.
    sys::Ref<rx::IReadOnlyReactiveCollection<sys::Ref<Enemies::IEnemy>>> ActiveEnemies() const override {
        return activeEnemies_;
    }
    // Returns the vector itself, not a copy. The reference ends with the controller, and adding or
    // removing a skill can invalidate iterators, so copy it before running code that may change
    // the list.
    const std::vector<sys::Ref<Skills::ISkillController>>& ActiveGeneralSkills() const override {
        return activeGeneralSkills_;
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> CurrentWave() const override {
        return currentWave_;
    }
    std::int32_t MaxWave() const override;

    void Initialize() override;
    void Dispose() override;

    bool IsFinishedSpawning() const;

private:
    void OnLevelStarted();
    void OnLevelEnded();
    void StartWave(std::int32_t wave);
    void SpawnStep(float deltaTime);
    void OnEnemyDied(const sys::Ref<Enemies::IEnemy>& enemy);
    void EndWaveIfCleared();
    void OnGeneralSkillChosen(const SkillChoice::SkillChosenEvent& chosen);
    void StopSpawning();
    void ReleaseEnemies();
    // The raw pointers own nothing, so the result must not outlive the configs it points at.
    std::vector<const SpawnableEnemyConfig*> FittingEnemies() const;

    sys::Ref<ILevelController> levelController_;
    sys::Ref<Inventory::IInventoryItemCollection> inventory_;
    sys::Ref<EnemyFactoryType> enemyFactory_;
    sys::Ref<SkillFactoryType> skillFactory_;
    sys::Ref<SkillChoice::ISkillChoiceController> skillChoiceController_;
    sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<Ticks::ITickProvider>>> tickProvider_;
    RandomSource random_;

    sys::Ref<rx::ReactiveCollection<sys::Ref<Enemies::IEnemy>>> activeEnemies_;
    std::vector<sys::Ref<Skills::ISkillController>> activeGeneralSkills_;
    sys::Ref<rx::ReactiveProperty<std::int32_t>> currentWave_;
    // Keyed by address, which does not keep the enemy alive. An entry must go no later than its
    // enemy, because a new enemy can get the same address and would then meet the stale entry.
    std::unordered_map<const Enemies::IEnemy*, sys::Ref<rx::IDisposable>> deathSubscriptions_;
    // Null at first and never an owner: something else must keep the target alive for as long as
    // this points at it.
    const WaveConfig* waveConfig_ = nullptr;
    sys::Ref<LevelConfig> levelConfig_;
    sys::Ref<rx::IDisposable> spawnSubscription_;
    float spawnTimer_ = 0.0f;
    float spawnDelay_ = 0.0f;
    // Being a float, it may miss zero after repeated subtraction: 1.0 less ten times 0.1 leaves a
    // tiny remainder, so compare it with a bound, not for equality.
    float worthLeft_ = 0.0f;
    sys::Ref<rx::CompositeDisposable> subscriptions_;
};

} // namespace Kavo::Ringfort::Level
