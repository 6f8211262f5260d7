/*
 * Runs one enemy: its timed effects, its burn, its walk towards the player and its attacks.
 * Initialize registers it for ticks, Tick does the work while the level is active, and Dispose
 * takes it off the list and ends its effects. ApplyStat adds effects that Tick later removes, with
 * their records reused through a pool. Damage, its own burn included, goes out through the attacks
 * controller, whose subscribers may call back into this enemy.
 */
#include "Domain/Enemies/Enemy.h"

#include "Domain/Constants/AttackSourceIds.h"
#include "Domain/Constants/BattleErrors.h"
#include "Domain/Constants/IdLists.h"
#include "Domain/Constants/StatIds.h"
#include "engine/Time.h"
#include "system/Exceptions.h"

#include <algorithm>
#include <cmath>

namespace Kavo::Ringfort::Enemies {

using Constants::StatIds;

namespace {

constexpr float BurnIntervalSeconds = 0.5f;

} // namespace

Enemy::Enemy(sys::Ref<EnemyConfig> config, engine::Vector2 position,
             sys::Ref<Level::ILevelController> levelController,
             sys::Ref<Attacks::IAttacksController> attacksController,
             sys::Ref<Ticks::CompositeTickable> tickables, EngineClock engineClock)
    : config_(std::move(config)), position_(sys::MakeRef<rx::ReactiveProperty<engine::Vector2>>(position)),
      onStatsChanged_(sys::MakeRef<rx::Subject<rx::Unit>>()),
      onAttack_(sys::MakeRef<rx::Subject<rx::Unit>>()), levelController_(std::move(levelController)),
      attacksController_(std::move(attacksController)), tickables_(tickables),
      engineClock_(std::move(engineClock)) {
    if (!config_) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'config')");
    }
    // A negative or NaN rate would attack without end or never settle its timer; 0 never attacks.
    if (!(config_->AttacksPerSecond >= 0.0f)) {
        throw sys::ArgumentException("Enemy config " + config_->Id + " has an invalid AttacksPerSecond " +
                                     std::to_string(config_->AttacksPerSecond) + " (it must be 0 or more)");
    }
    // Effect end times are read from this clock, whereas the burn and attack timers add up the
    // deltaTime given to Tick.
    if (!engineClock_) {
        engineClock_ = [] { return engine::Time::ScaledTime(); };
    }
    health_ = sys::MakeRef<Health::HealthController>(static_cast<float>(config_->Health));
    // One pipeline per id, so every id that passes the check in ApplyStat is found in stats_.
    for (const char* id : StatIds::Enemy::All) {
        stats_.set(id, sys::MakeRef<ProcessingPipelines::ProcessingPipelineStatFloat>());
    }
}

Enemy::~Enemy() = default;

// The enemy must already be owned by a Ref, as shared_from_this throws otherwise; this is why the
// constructor cannot register it.
void Enemy::Initialize() {
    attackTimer_ = 0.0f;
    if (auto tickables = tickables_.lock()) {
        tickables->Add(shared_from_this());
    }
}

void Enemy::Dispose() {
    if (disposed_) {
        return;
    }
    // Set before anything is called, so a nested Dispose returns at once and a running Tick can
    // notice it.
    disposed_ = true;
    if (auto tickables = tickables_.lock()) {
        tickables->Remove(shared_from_this());
    }
    // Moved out first, so the loop runs over a list that no callback can change.
    auto stats = std::move(activeStats_);
    activeStats_.clear();
    for (const auto& stat : stats) {
        stat->Dispose();
    }
}

void Enemy::Tick(float deltaTime) {
    if (disposed_ || !levelController_->IsLevelActive()->Value()) {
        return;
    }
    // Cleared on each tick so that an earlier burn is not dealt again.
    burnDamage_ = 0.0f;
    const float now = engineClock_();
    bool removed = false;
    // Indexed: a record disposed here stays in the list until the sweep below.
    std::vector<bool> ended(activeStats_.size(), false);
    for (std::size_t i = 0; i < activeStats_.size(); ++i) {
        const auto& stat = activeStats_[i];
        // Runs before the expiry check, so a burn effect still counts on the tick that ends it.
        if (stat->StatId == StatIds::Enemy::FlamerBurnDamagePerTick) {
            BurnStep(deltaTime);
        }
        if (stat->DisableTimestamp <= now) {
            ended[i] = true;
            removed = true;
        }
    }
    if (removed) {
        std::vector<sys::Ref<ActiveStat>> kept;
        std::vector<sys::Ref<ActiveStat>> done;
        for (std::size_t i = 0; i < activeStats_.size(); ++i) {
            (ended[i] ? done : kept).push_back(activeStats_[i]);
        }
        // The list is settled before the records are disposed and subscribers told, so an effect
        // added in response joins the new list. However many effects ended, one notification is
        // sent.
        activeStats_ = std::move(kept);
        for (const auto& stat : done) {
            stat->Dispose();
        }
        onStatsChanged_->OnNext(rx::Unit{});
    }

    // Burn that dealt nothing is no hit: a skill triggered by burn would otherwise stack an
    // effect every frame.
    if (burnDamage_ > 0.0f) {
        attacksController_->AddAttack(Constants::AttackSourceIds::FlamerBurn, shared_from_this(),
                                      burnDamage_);
        // Killed by its own burn: the wave has let go of it, and a dead enemy neither walks nor hits.
        if (disposed_ || health_->IsDead()->Value()) {
            return;
        }
    }

    auto position = position_->Value();
    // Walks down until y is at or below the range: from y 5 with speed 2 and a tick of 0.5 s it
    // reaches 4. A tick that walks does not attack, even if it arrives.
    if (position.y > config_->AttackRange) {
        position.y -= config_->MovementSpeed * deltaTime;
        position_->SetValue(position);
        return;
    }
    // Also keeps the division below from dividing by zero.
    if (config_->AttacksPerSecond <= 0.0f) {
        return;
    }
    const float interval = 1.0f / config_->AttacksPerSecond;
    attackTimer_ += deltaTime;
    int attacks = 0;
    // The timer starts at 0, so the first attack comes one full interval after arrival. At 2
    // attacks per second the interval is 0.5 s; a tick of 0.6 s gives one attack and carries 0.1 s
    // over.
    while (attackTimer_ >= interval) {
        if (attacks == MaxAttacksPerTick) {
            // A tick this long is not play: keep only the remainder below one interval.
            attackTimer_ = std::fmod(attackTimer_, interval);
            break;
        }
        attackTimer_ -= interval;
        ++attacks;
        attacksController_->AddAttack(config_->Id, levelController_, config_->Damage);
        onAttack_->OnNext(rx::Unit{});
        // The attack or its subscribers may have ended the level or disposed this enemy, so the
        // attacks still due are dropped.
        if (disposed_ || !levelController_->IsLevelActive()->Value()) {
            return;
        }
    }
}

void Enemy::BurnStep(float deltaTime) {
    burnTimer_ += deltaTime;
    if (burnTimer_ >= BurnIntervalSeconds) {
        // Starts from 0, so the damage comes entirely from the effects now active on the stat.
        burnDamage_ = stats_.at(StatIds::Enemy::FlamerBurnDamagePerTick)->Process(0.0f);
        // Restarting from 0 means one call yields at most one burn, however long deltaTime is.
        burnTimer_ = 0.0f;
    }
}

// A reused record still holds old values, so ApplyStat has to set all four of its fields.
sys::Ref<ActiveStat> Enemy::TakeRecord() {
    if (pool_.empty()) {
        return sys::MakeRef<ActiveStat>();
    }
    auto record = std::move(pool_.back());
    pool_.pop_back();
    return record;
}

void Enemy::ApplyStat(const Skills::AffectEnemyStatSkillConfig::StatConfig& statConfig) {
    if (!Constants::Contains(StatIds::Enemy::All, statConfig.StatId)) {
        throw sys::InvalidOperationException("Invalid stat id for enemy: " + statConfig.StatId);
    }
    auto* stat = stats_.find(statConfig.StatId);
    if (!stat) {
        throw sys::InvalidOperationException("Stat not found for id: " + statConfig.StatId);
    }
    // An effect that does not stack is dropped while one on the same stat is active; the running
    // one keeps its value and end time.
    if (!statConfig.CanStack) {
        for (const auto& active : activeStats_) {
            if (active->StatId == statConfig.StatId) {
                return;
            }
        }
    }
    sys::Ref<rx::IDisposable> processor;
    switch (statConfig.Mode) {
    case Skills::ValueMode::Multiplicative:
        processor = (*stat)->Multiply(statConfig.Value);
        break;
    case Skills::ValueMode::Additive:
        processor = (*stat)->Add(statConfig.Value);
        break;
    default:
        // Thrown before a record is taken, so the pool and the active list stay unchanged.
        throw Constants::OutOfRange("statConfig", Skills::NameOf(statConfig.Mode));
    }
    auto record = TakeRecord();
    record->StatId = statConfig.StatId;
    // An effect of 3 s applied at clock 10 ends on the first active tick at 13 or later. A
    // duration of 0 or less gives -1, which is already past at the next one.
    record->DisableTimestamp =
        statConfig.DurationSeconds > 0.0f ? engineClock_() + statConfig.DurationSeconds : -1.0f;
    record->ProcessorSubscription = std::move(processor);
    // Held weakly because the enemy owns the record; a strong reference would form a cycle and
    // keep both alive.
    std::weak_ptr<Enemy> self = weak_from_this();
    record->ReturnToPool = [self](sys::Ref<ActiveStat> given) {
        if (auto enemy = self.lock()) {
            enemy->pool_.push_back(std::move(given));
        }
    };
    activeStats_.push_back(std::move(record));
    onStatsChanged_->OnNext(rx::Unit{});
}

} // namespace Kavo::Ringfort::Enemies
