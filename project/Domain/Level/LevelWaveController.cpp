/*
 * Drives a level's waves as a loop of events. A level start leads to StartWave, which opens a
 * skill choice and subscribes SpawnStep to the ticks; each spawn spends part of the wave's worth
 * budget, and each death pays its reward and checks whether the wave is over. EndWaveIfCleared
 * then starts the next wave or reports the win. The level's active flag is checked again at each
 * stage, because listeners can end the level in between.
 */
#include "Domain/Level/LevelWaveController.h"

#include "Domain/Skills/SkillConfig.h"
#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "engine/Random.h"
#include "system/Exceptions.h"
#include "system/Format.h"
#include "system/Log.h"

namespace Kavo::Ringfort::Level {

namespace {

// A null reference or an object that is not disposable passes through without effect.
void DisposeIfDisposable(const sys::Ref<sys::Object>& object) {
    if (auto disposable = std::dynamic_pointer_cast<rx::IDisposable>(object)) {
        disposable->Dispose();
    }
}

} // namespace

LevelWaveController::LevelWaveController(
    sys::Ref<ILevelController> levelController, sys::Ref<Inventory::IInventoryItemCollection> inventory,
    sys::Ref<EnemyFactoryType> enemyFactory, sys::Ref<SkillFactoryType> skillFactory,
    sys::Ref<SkillChoice::ISkillChoiceController> skillChoiceController,
    sys::Ref<rx::IReadOnlyReactiveProperty<sys::Ref<Ticks::ITickProvider>>> tickProvider, RandomSource random)
    : levelController_(std::move(levelController)), inventory_(std::move(inventory)),
      enemyFactory_(std::move(enemyFactory)), skillFactory_(std::move(skillFactory)),
      skillChoiceController_(std::move(skillChoiceController)), tickProvider_(std::move(tickProvider)),
      random_(std::move(random)),
      activeEnemies_(sys::MakeRef<rx::ReactiveCollection<sys::Ref<Enemies::IEnemy>>>()),
      currentWave_(sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(0)),
      subscriptions_(sys::MakeRef<rx::CompositeDisposable>()) {
    if (!random_) {
        random_ = []() -> sys::Random& { return engine::Random::Source(); };
    }
}

LevelWaveController::~LevelWaveController() {
    Dispose();
}

std::int32_t LevelWaveController::MaxWave() const {
    // Four entries give 3, since entry 0 is not played; without a config the result is -1.
    const auto config = levelController_->CurrentLevelConfig()->Value();
    return config ? static_cast<std::int32_t>(config->WaveConfigs.size()) - 1 : -1;
}

void LevelWaveController::Initialize() {
    subscriptions_->Add(
        levelController_->OnLevelStarted()->Subscribe([this](const rx::Unit&) { OnLevelStarted(); }));
    subscriptions_->Add(
        levelController_->OnLevelEnded()->Subscribe([this](const rx::Unit&) { OnLevelEnded(); }));
    subscriptions_->Add(
        skillChoiceController_->OnChosen()->Subscribe([this](const SkillChoice::SkillChosenEvent& e) {
            // Choices made for a hero are not handled here.
            if (!e.Hero) {
                OnGeneralSkillChosen(e);
            }
        }));
}

void LevelWaveController::Dispose() {
    subscriptions_->Clear();
    StopSpawning();
}

void LevelWaveController::OnLevelStarted() {
    // The list is emptied before its skills are disposed, so code reading the active skills
    // meanwhile sees none. Last level's skills and enemies are let go here, at the next start, not
    // when their level ends.
    auto skills = std::move(activeGeneralSkills_);
    activeGeneralSkills_.clear();
    for (const auto& skill : skills) {
        DisposeIfDisposable(skill);
    }
    ReleaseEnemies();
    StartWave(1);
}

void LevelWaveController::OnLevelEnded() {
    // Nothing of an ended level goes on: no spawns, and deaths after this pay nothing.
    StopSpawning();
}

void LevelWaveController::ReleaseEnemies() {
    // Works on a copy, so a change to the collection during disposal cannot upset the loop.
    auto enemies = activeEnemies_->Items();
    for (const auto& enemy : enemies) {
        DisposeIfDisposable(enemy);
    }
    activeEnemies_->Clear();
    // The map is keyed by raw pointer, so its entries must go with the enemies: a later enemy
    // could get the same address.
    auto deaths = std::move(deathSubscriptions_);
    deathSubscriptions_.clear();
    for (auto& [enemy, subscription] : deaths) {
        subscription->Dispose();
    }
}

void LevelWaveController::StopSpawning() {
    // The member is emptied before the disposal, so calling this again, even from within a tick,
    // does nothing.
    if (auto subscription = std::move(spawnSubscription_)) {
        subscription->Dispose();
    }
}

void LevelWaveController::StartWave(std::int32_t wave) {
    // Holding the config here keeps it alive while waveConfig_ points into its wave list.
    levelConfig_ = levelController_->CurrentLevelConfig()->Value();
    if (!levelConfig_ || wave < 0 || static_cast<std::size_t>(wave) >= levelConfig_->WaveConfigs.size()) {
        throw sys::ArgumentOutOfRangeException(
            "Index was out of range. Must be non-negative and less than the size of the collection. "
            "(Parameter 'index')");
    }
    currentWave_->SetValue(wave);
    waveConfig_ = &levelConfig_->WaveConfigs[static_cast<std::size_t>(wave)];
    spawnTimer_ = 0.0f;
    // With timer and delay both at 0, the first tick of a wave spawns at once.
    spawnDelay_ = 0.0f;
    worthLeft_ = static_cast<float>(waveConfig_->TotalSpawnWorth);

    skillChoiceController_->StartSkillChoice();

    // Leaves no earlier tick subscription running beside the new one, which would spawn at double
    // pace.
    StopSpawning();
    // The choice's listeners may have ended the level already.
    if (!levelController_->IsLevelActive()->Value()) {
        return;
    }
    auto provider = tickProvider_->Value();
    if (!provider) {
        throw sys::InvalidOperationException("No tick provider is bound: the waves cannot spawn");
    }
    spawnSubscription_ = provider->OnTick()->Subscribe([this](const float& dt) { SpawnStep(dt); });
}

// The pointers lead into the held wave config and stay valid only as long as it does. With 5 worth
// left, enemies worth 3 and 5 are returned and one worth 6 is not.
std::vector<const SpawnableEnemyConfig*> LevelWaveController::FittingEnemies() const {
    std::vector<const SpawnableEnemyConfig*> fitting;
    if (!waveConfig_) {
        return fitting;
    }
    for (const auto& enemy : waveConfig_->SpawnableEnemies) {
        if (static_cast<float>(enemy.Worth) <= worthLeft_) {
            fitting.push_back(&enemy);
        }
    }
    return fitting;
}

bool LevelWaveController::IsFinishedSpawning() const {
    // A remainder too small for any enemy also ends spawning: a budget of 10 with one enemy worth
    // 4 goes 10, 6, 2 and stops with 2 unspent.
    return worthLeft_ <= 0.0f || FittingEnemies().empty();
}

void LevelWaveController::SpawnStep(float deltaTime) {
    if (!levelController_->IsLevelActive()->Value()) {
        StopSpawning();
        return;
    }
    spawnTimer_ += deltaTime;
    // At most one enemy spawns per tick, and the timer restarts from 0 afterwards, so a long frame
    // does not catch up on missed spawns.
    if (spawnTimer_ < spawnDelay_) {
        return;
    }
    const auto fitting = FittingEnemies();
    if (worthLeft_ <= 0.0f || fitting.empty()) {
        StopSpawning();
        // A wave that fits no enemy at all has nothing to wait for.
        EndWaveIfCleared();
        return;
    }
    auto& random = random_();
    float totalWeight = 0.0f;
    for (const auto* enemy : fitting) {
        totalWeight += static_cast<float>(enemy->Weight);
    }
    // Weighted pick by running sum: with weights 1 and 3, r lies between 0 and 4; r = 0.5 takes
    // the first enemy, while r = 2.5 passes the sum of 1 and takes the second at 4. The last
    // fitting enemy is the fallback should rounding leave the sum below r.
    const float r = random.Range(0.0f, totalWeight);
    const SpawnableEnemyConfig* picked = fitting.back();
    float sum = 0.0f;
    for (const auto* enemy : fitting) {
        sum += static_cast<float>(enemy->Weight);
        if (sum >= r) {
            picked = enemy;
            break;
        }
    }
    const engine::Vector2 position{
        random.Range(picked->XPositionSpawnRange[0], picked->XPositionSpawnRange[1]),
        random.Range(picked->YPositionSpawnRange[0], picked->YPositionSpawnRange[1])};
    auto enemy = enemyFactory_->Create(Enemies::EnemyFactoryConstructionArgs{picked->Id, position});
    auto health = enemy->Health();
    health->SetMaxHealth(health->MaxHealth()->Value() * waveConfig_->EnemyMaxHealthMultiplier);
    // Listed and paid for from the budget before its death is watched, so even a death reported
    // during Subscribe finds correct counts.
    activeEnemies_->Add(enemy);
    worthLeft_ -= static_cast<float>(picked->Worth);

    // The handler holds the enemy weakly, so a subscription on its health does not keep the enemy
    // alive.
    std::weak_ptr<Enemies::IEnemy> weakEnemy = enemy;
    deathSubscriptions_[enemy.get()] = health->IsDead()->Subscribe([this, weakEnemy](const bool& dead) {
        if (auto died = weakEnemy.lock(); dead && died) {
            OnEnemyDied(died);
        }
    });

    spawnTimer_ = 0.0f;
    spawnDelay_ = random.Range(waveConfig_->DelayBetweenSpawnsSecondRange[0],
                               waveConfig_->DelayBetweenSpawnsSecondRange[1]);
}

// The reward is paid first, while the enemy is still intact. The enemy must leave the collection
// before the wave check, or the last death would still count one living enemy.
void LevelWaveController::OnEnemyDied(const sys::Ref<Enemies::IEnemy>& enemy) {
    if (!levelController_->IsLevelActive()->Value()) {
        return;
    }
    if (const auto& config = enemy->Config()) {
        inventory_->Add(config->KillReward.Items(), "");
    }
    DisposeIfDisposable(enemy);
    activeEnemies_->Remove(enemy);
    if (auto it = deathSubscriptions_.find(enemy.get()); it != deathSubscriptions_.end()) {
        // This runs inside the subscription's own handler, so it is taken out of the map before
        // being disposed.
        auto subscription = std::move(it->second);
        deathSubscriptions_.erase(it);
        subscription->Dispose();
    }
    sys::Log::Info(sys::Format("Killed Enemy! Enemies left {0} | isFinishedSpawningEnemies {1}",
                               activeEnemies_->Count(), IsFinishedSpawning()));
    EndWaveIfCleared();
}

void LevelWaveController::EndWaveIfCleared() {
    // An empty field alone does not end a wave: while an affordable enemy remains, spawning goes
    // on.
    if (activeEnemies_->Count() > 0 || !IsFinishedSpawning() || !levelController_->IsLevelActive()->Value()) {
        return;
    }
    StopSpawning();
    if (!levelConfig_) {
        return;
    }
    const auto waves = static_cast<std::int32_t>(levelConfig_->WaveConfigs.size());
    // With four entries, wave 3 is the last (4 == 3 + 1) and wins the level; after wave 2, wave 3
    // starts.
    if (waves == currentWave_->Value() + 1) {
        levelController_->OnPlayerWon();
    } else {
        StartWave(currentWave_->Value() + 1);
    }
}

void LevelWaveController::OnGeneralSkillChosen(const SkillChoice::SkillChosenEvent& chosen) {
    if (!chosen.Config) {
        return;
    }
    // A levelable skill that is already active gains a level instead of a second controller. A
    // skill that cannot level gets a new controller each time it is chosen.
    if (dynamic_cast<const Skills::ILevelableSkillConfig*>(chosen.Config.get())) {
        for (const auto& skill : activeGeneralSkills_) {
            if (skill->Config() && skill->Config()->Id == chosen.Config->Id) {
                skill->OnLevelUp();
                return;
            }
        }
    }
    activeGeneralSkills_.push_back(
        skillFactory_->Create(Skills::SkillFactoryConstructionArgs{chosen.Config->Id, nullptr}));
}

} // namespace Kavo::Ringfort::Level
