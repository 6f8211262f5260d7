// An enemy walks down the battlefield until it is within range, then hits the player at its
// rate. Skills put timed effects on its stats; a burning enemy takes burn damage every 0.5 s.
#pragma once

#include "Domain/Attacks/IAttacksController.h"
#include "Domain/Enemies/IEnemy.h"
#include "Domain/Health/HealthController.h"
#include "Domain/Level/ILevelController.h"
#include "Initalizables/IInitializable.h"
#include "Ticks/Runtime/CompositeTickable.h"
#include "Ticks/Runtime/ITickable.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

#include <functional>
#include <memory>
#include <vector>

namespace Kavo::Ringfort::Enemies {

class Enemy final : public IEnemy,
                    public Ticks::ITickable,
                    public virtual Initializables::IInitializable,
                    public rx::IDisposable,
                    public std::enable_shared_from_this<Enemy> {
public:
    using ActiveStat = Enemies::ActiveStat;
    // Engine seconds now: the clock that timed effects run on (not the game-time multiplier).
    using EngineClock = std::function<float()>;

    // At most this many attacks run in one tick, however long the tick.
    static constexpr int MaxAttacksPerTick = 64;

    // Fails with ArgumentException when the config's attack rate is negative or NaN.
    Enemy(sys::Ref<EnemyConfig> config, engine::Vector2 position,
          sys::Ref<Level::ILevelController> levelController,
          sys::Ref<Attacks::IAttacksController> attacksController,
          sys::Ref<Ticks::CompositeTickable> tickables, EngineClock engineClock = nullptr);
    ~Enemy() override;
    Enemy(const Enemy&) = delete;
    Enemy& operator=(const Enemy&) = delete;

    sys::Ref<rx::IObservable<rx::Unit>> OnStatsChanged() override { return onStatsChanged_; }
    sys::Ref<rx::IObservable<rx::Unit>> OnAttack() override { return onAttack_; }
    const sys::Ref<EnemyConfig>& Config() const override { return config_; }
    sys::Ref<Health::IHealthController> Health() const override { return health_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<engine::Vector2>> Position() const override { return position_; }
    const StatMap& Stats() const override { return stats_; }
    const std::vector<sys::Ref<ActiveStat>>& ActiveStats() const override { return activeStats_; }
    void ApplyStat(const Skills::AffectEnemyStatSkillConfig::StatConfig& statConfig) override;

    // Joins the composite tickable.
    void Initialize() override;
    void Tick(float deltaTimeInSeconds) override;
    // Leaves the composite tickable and ends every timed effect.
    void Dispose() override;
    bool IsDisposed() const { return disposed_; }

private:
    void BurnStep(float deltaTime);
    sys::Ref<ActiveStat> TakeRecord();

    sys::Ref<EnemyConfig> config_;
    sys::Ref<Health::HealthController> health_;
    sys::Ref<rx::ReactiveProperty<engine::Vector2>> position_;
    StatMap stats_;
    std::vector<sys::Ref<ActiveStat>> activeStats_;
    std::vector<sys::Ref<ActiveStat>> pool_;
    sys::Ref<rx::Subject<rx::Unit>> onStatsChanged_;
    sys::Ref<rx::Subject<rx::Unit>> onAttack_;
    sys::Ref<Level::ILevelController> levelController_;
    sys::Ref<Attacks::IAttacksController> attacksController_;
    sys::WeakRef<Ticks::CompositeTickable> tickables_;
    EngineClock engineClock_;
    float attackTimer_ = 0.0f;
    float burnTimer_ = 0.0f;
    float burnDamage_ = 0.0f;
    bool disposed_ = false;
};

} // namespace Kavo::Ringfort::Enemies
