/*
 * Turns elapsed time into shots and shots into attacks on enemies. Tick counts out attack
 * intervals and calls the virtual Shoot, which goes through ShootAt to Fire; Fire takes a
 * projectile from the factory and records it in activeProjectiles_. The projectile later calls
 * back through OnHitEnemy, which passes recorded projectiles to the virtual Hit, or through
 * OnMaxTravelDistanceReached. Release and ReleaseAll take projectiles out of the record before
 * disposing them, so late or repeated reports find nothing. Initialize must run on an instance
 * already owned by a shared reference, because it hands out shared_from_this.
 */
#include "Domain/Projectiles/ProjectileSkillControllers.h"

#include "Domain/Constants/StatIds.h"
#include "Domain/Enemies/IEnemy.h"
#include "system/Exceptions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Kavo::Ringfort::Projectiles {

using Constants::StatIds;

namespace {

// Positive degrees turn counter-clockwise with y up, and the length is kept: (1, 0) by 90 degrees
// gives about (0, 1).
engine::Vector2 Rotated(engine::Vector2 v, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

float Distance(engine::Vector2 a, engine::Vector2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace

ProjectileSkillController::ProjectileSkillController(sys::Ref<Skills::ProjectileSkillConfig> config,
                                                     sys::Ref<Heroes::IHero> castingHero,
                                                     sys::Ref<Level::ILevelController> levelController,
                                                     sys::Ref<Level::ILevelWaveController> waveController,
                                                     sys::Ref<Attacks::IAttacksController> attacksController,
                                                     sys::Ref<Ticks::CompositeTickable> tickables,
                                                     sys::Ref<ProjectileFactoryType> projectileFactory)
    : SkillController(config), config_(std::move(config)), castingHero_(castingHero),
      levelController_(std::move(levelController)), waveController_(std::move(waveController)),
      attacksController_(std::move(attacksController)), tickables_(tickables),
      projectileFactory_(std::move(projectileFactory)),
      onProjectileShot_(sys::MakeRef<rx::Subject<engine::Vector2>>()) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused
    // together with negative rates.
    if (!(config_->AttacksPerSecond >= 0.0f)) {
        throw sys::ArgumentException("Projectile skill " + config_->Id + " has an invalid AttacksPerSecond " +
                                     std::to_string(config_->AttacksPerSecond) + " (it must be 0 or more)");
    }
    activeProjectiles_.reserve(64);
}

// The level-end handler captures a bare this, so its subscription must not outlive the object.
// Leaving the composite tickable belongs to Dispose, since shared_from_this no longer works in a
// destructor.
ProjectileSkillController::~ProjectileSkillController() {
    if (levelEnded_) {
        levelEnded_->Dispose();
    }
}

void ProjectileSkillController::Initialize() {
    if (auto tickables = tickables_.lock()) {
        tickables->Add(shared_from_this());
    }
    // A repeated call replaces the earlier subscription instead of adding a second one.
    if (levelEnded_) {
        levelEnded_->Dispose();
    }
    // What flies when the level ends goes back to its pool: nothing of it may hit later.
    levelEnded_ = levelController_->OnLevelEnded()->Subscribe([this](const rx::Unit&) { ReleaseAll(); });
}

void ProjectileSkillController::Dispose() {
    if (disposed_) {
        return;
    }
    // Set before the clean-up, so a nested call returns at once and Tick and OnHitEnemy do nothing
    // from here on.
    disposed_ = true;
    if (auto tickables = tickables_.lock()) {
        tickables->Remove(shared_from_this());
    }
    // Moving the subscription out leaves the member empty, so the destructor does not dispose it
    // again.
    if (auto subscription = std::move(levelEnded_)) {
        subscription->Dispose();
    }
    ReleaseAll();
}

void ProjectileSkillController::Tick(float deltaTime) {
    // Returns before the timer advances, so time outside an active level earns no shots. A rate of
    // 0 leaves here too, before an interval is asked for.
    if (disposed_ || !levelController_->IsLevelActive()->Value() || config_->AttacksPerSecond <= 0.0f) {
        return;
    }
    const float interval = config_->AttackIntervalSeconds();
    attackTimer_ += deltaTime;
    int shots = 0;
    // The remainder carries over to the next tick. With an interval of 0.5, a timer at 0.25 and a
    // tick of 1.0, the timer reaches 1.25, two shots are due and 0.25 stays.
    while (attackTimer_ >= interval) {
        if (shots == MaxShotsPerTick) {
            // Drops the whole intervals still owed but keeps the phase. With an interval of 0.25
            // and 20.1 seconds due, 64 shots use 16 seconds, and of the 4.1 left only about 0.1
            // remains.
            attackTimer_ = std::fmod(attackTimer_, interval);
            break;
        }
        // Paid before Shoot and whether or not a target exists, so intervals without enemies are
        // not saved up for a later burst.
        attackTimer_ -= interval;
        ++shots;
        Shoot();
        // A subscriber to the shot signal may end the level or dispose the skill, so both are
        // checked again before the next shot.
        if (disposed_ || !levelController_->IsLevelActive()->Value()) {
            return;
        }
    }
}

std::vector<sys::Ref<Enemies::IEnemy>> ProjectileSkillController::LivingEnemies() const {
    std::vector<sys::Ref<Enemies::IEnemy>> living;
    for (const auto& enemy : waveController_->ActiveEnemies()->Items()) {
        if (enemy && !enemy->Health()->IsDead()->Value()) {
            living.push_back(enemy);
        }
    }
    return living;
}

// Compares y alone, ignoring sideways distance. The strict comparison lets the first in the wave's
// list win a tie.
sys::Ref<Enemies::IEnemy> ProjectileSkillController::NearestLivingEnemy() const {
    sys::Ref<Enemies::IEnemy> nearest;
    for (const auto& enemy : waveController_->ActiveEnemies()->Items()) {
        if (!enemy || enemy->Health()->IsDead()->Value()) {
            continue;
        }
        if (!nearest || enemy->Position()->Value().y < nearest->Position()->Value().y) {
            nearest = enemy;
        }
    }
    return nearest;
}

void ProjectileSkillController::Shoot() {
    if (auto target = NearestLivingEnemy()) {
        ShootAt(*target);
    }
}

// Aims at where the enemy stands now, with no lead for its movement. From a hero at (0, 0), an
// enemy at (3, 4) gives the direction (0.6, 0.8).
void ProjectileSkillController::ShootAt(const Enemies::IEnemy& target) {
    auto hero = Hero();
    // The hero is held weakly; once it is gone there is no position to shoot from.
    if (!hero) {
        return;
    }
    const auto from = hero->Position()->Value();
    const auto to = target.Position()->Value();
    const engine::Vector2 delta{to.x - from.x, to.y - from.y};
    Fire(from, delta.Normalized(), true);
}

sys::Ref<IProjectile> ProjectileSkillController::Fire(engine::Vector2 from, engine::Vector2 direction,
                                                      bool shot) {
    auto projectile = projectileFactory_->Create(
        ProjectileFactoryConstructionArgs{config_->Id, from, direction, config_->ProjectileMovementSpeed});
    if (!projectile) {
        return nullptr;
    }
    projectile->SetModel(shared_from_this());
    // The key is the bare address and the record owns a reference, so the address cannot pass to
    // another object while it is listed. Recording comes before the shot signal, so subscribers
    // already see the projectile as active.
    activeProjectiles_[projectile.get()] = ActiveProjectile{projectile, 0};
    if (shot) {
        onProjectileShot_->OnNext(direction);
    }
    return projectile;
}

void ProjectileSkillController::OnHitEnemy(const sys::Ref<IProjectile>& projectile,
                                           const sys::Ref<Enemies::IEnemy>& enemy) {
    if (!projectile || !enemy || disposed_) {
        return;
    }
    auto it = activeProjectiles_.find(projectile.get());
    // A projectile already released has no record, so a second touch in the same flight deals no
    // damage.
    if (it == activeProjectiles_.end()) {
        return;
    }
    Hit(it->second, enemy);
}

void ProjectileSkillController::Hit(ActiveProjectile& projectile, const sys::Ref<Enemies::IEnemy>& enemy) {
    ++projectile.HitCount;
    // The attack may end the level, and ReleaseAll then destroys the record that the parameter
    // refers to. This reference keeps the projectile alive for Release, which in that case finds
    // no record and does nothing.
    auto held = projectile.Projectile;
    attacksController_->AddAttack(config_->Id, enemy, config_->ProjectileDamage);
    Release(*held);
}

void ProjectileSkillController::OnMaxTravelDistanceReached(const sys::Ref<IProjectile>& projectile) {
    if (projectile) {
        Release(*projectile);
    }
}

void ProjectileSkillController::Release(const IProjectile& projectile) {
    auto it = activeProjectiles_.find(&projectile);
    if (it == activeProjectiles_.end()) {
        return;
    }
    // Taken out and erased before the projectile is told anything, so a call back into this method
    // finds no record. The local reference keeps the object alive until Dispose returns.
    auto held = std::move(it->second.Projectile);
    activeProjectiles_.erase(it);
    held->SetModel(nullptr);
    held->Dispose();
}

void ProjectileSkillController::ReleaseAll() {
    // The whole map is moved out first, so callbacks raised while disposing cannot alter the map
    // being walked.
    auto active = std::move(activeProjectiles_);
    activeProjectiles_.clear();
    for (auto& [key, record] : active) {
        record.Projectile->SetModel(nullptr);
        record.Projectile->Dispose();
    }
}

float ProjectileSkillController::HeroStat(const char* statId, float base) const {
    auto hero = Hero();
    if (!hero) {
        return base;
    }
    if (const auto* stat = hero->Stats().find(statId)) {
        return (*stat)->Process(static_cast<const float&>(base));
    }
    return base;
}

GunnerProjectileSkillController::GunnerProjectileSkillController(
    sys::Ref<Skills::GunnerProjectileSkillConfig> config, sys::Ref<Heroes::IHero> castingHero,
    sys::Ref<Level::ILevelController> levelController, sys::Ref<Level::ILevelWaveController> waveController,
    sys::Ref<Attacks::IAttacksController> attacksController, sys::Ref<Ticks::CompositeTickable> tickables,
    sys::Ref<ProjectileFactoryType> projectileFactory)
    : ProjectileSkillController(std::move(config), std::move(castingHero), std::move(levelController),
                                std::move(waveController), std::move(attacksController), std::move(tickables),
                                std::move(projectileFactory)),
      onProjectileHit_(sys::MakeRef<rx::Subject<engine::Vector2>>()) {}

void GunnerProjectileSkillController::Shoot() {
    // Fractions are cut off: 2.9 gives two bullets. Without the stat the base of 1 gives one
    // bullet, and below 1 none is fired.
    const auto bullets =
        static_cast<std::int32_t>(std::floor(HeroStat(StatIds::Gunner::MoreBulletsBulletAmount, 1.0f)));
    // A copy: shooting may change the wave's list.
    auto targets = LivingEnemies();
    if (targets.empty()) {
        return;
    }
    // Lowest y comes first, and enemies level with each other keep the wave's order.
    std::stable_sort(targets.begin(), targets.end(), [](const auto& a, const auto& b) {
        return a->Position()->Value().y < b->Position()->Value().y;
    });
    std::size_t front = 0;
    // One bullet per enemy from the front: five bullets and three enemies give targets 0, 1, 2, 2,
    // 2.
    for (std::int32_t i = 0; i < std::min(bullets, MaxShotsPerTick); ++i) {
        const auto target = targets[front];
        // Spare bullets all go to the last enemy left.
        if (front + 1 < targets.size()) {
            ++front;
        }
        ShootAt(*target);
    }
}

void GunnerProjectileSkillController::Hit(ActiveProjectile& projectile,
                                          const sys::Ref<Enemies::IEnemy>& enemy) {
    const IProjectile* key = projectile.Projectile.get();
    const auto origin = splitOrigins_.find(key);
    const bool isSplit = origin != splitOrigins_.end();
    // Split bullets start at this enemy's position and would otherwise strike it at once.
    // Returning here leaves the bullet recorded and flying, with no damage or signal. If the
    // origin no longer exists, lock gives null, which never equals the non-null enemy that
    // OnHitEnemy passes.
    if (isSplit && origin->second.lock() == enemy) {
        return; // a split bullet flies on through the enemy it split from
    }
    auto held = projectile.Projectile;
    onProjectileHit_->OnNext(enemy->Position()->Value());
    ++projectile.HitCount;
    attacksController_->AddAttack(config_->Id, enemy,
                                  HeroStat(StatIds::HeroDamage, config_->ProjectileDamage));
    const auto count =
        static_cast<std::int32_t>(std::floor(HeroStat(StatIds::Gunner::SplitBulletAmount, 0.0f)));
    const float totalAngle = HeroStat(StatIds::Gunner::SplitBulletAngle, 0.0f);
    // Split bullets do not split again, so one shot makes at most one fan. This comes before the
    // release because Split reads the flight direction of the bullet that hit.
    if (count > 0 && !isSplit && !disposed_) {
        Split(*held, enemy, std::min(count, MaxShotsPerTick), totalAngle);
    }
    splitOrigins_.erase(key);
    Release(*held);
}

void GunnerProjectileSkillController::Split(const IProjectile& hit, const sys::Ref<Enemies::IEnemy>& enemy,
                                            std::int32_t count, float totalAngle) {
    const auto from = enemy->Position()->Value();
    const auto direction = hit.FlightDirection();
    // Spreads the fan evenly about the flight direction: three bullets over 30 degrees get a step
    // of 15 and fly at -15, 0 and 15. A single bullet would divide by zero, hence the check.
    const float step = count > 1 ? totalAngle / static_cast<float>(count - 1) : 0.0f;
    for (std::int32_t i = 0; i < count; ++i) {
        const float angle = step * static_cast<float>(i) - totalAngle / 2.0f;
        // Passing false keeps split bullets out of the shot signal. Fire may return null, and then
        // there is no origin to note.
        if (auto bullet = Fire(from, Rotated(direction, angle), false)) {
            splitOrigins_[bullet.get()] = enemy;
        }
    }
}

FlamerProjectileSkillController::FlamerProjectileSkillController(
    sys::Ref<Skills::FlamerProjectileSkillConfig> config, sys::Ref<Heroes::IHero> castingHero,
    sys::Ref<Level::ILevelController> levelController, sys::Ref<Level::ILevelWaveController> waveController,
    sys::Ref<Attacks::IAttacksController> attacksController, sys::Ref<Ticks::CompositeTickable> tickables,
    sys::Ref<ProjectileFactoryType> projectileFactory)
    : ProjectileSkillController(config, std::move(castingHero), std::move(levelController),
                                std::move(waveController), std::move(attacksController), std::move(tickables),
                                std::move(projectileFactory)),
      flamerConfig_(std::move(config)), onProjectileHit_(sys::MakeRef<rx::Subject<ExplosionEvent>>()) {}

void FlamerProjectileSkillController::Hit(ActiveProjectile& projectile,
                                          const sys::Ref<Enemies::IEnemy>& enemy) {
    // The base hit releases the projectile and erases its record, so the parameter must not be
    // used after this call.
    ProjectileSkillController::Hit(projectile, enemy);
    const auto center = enemy->Position()->Value();
    const float radius = HeroStat(StatIds::Flamer::FlamerExplosionRadius, 0.0f);
    // Raised for every hit, even with radius 0, and before any blast damage.
    onProjectileHit_->OnNext(ExplosionEvent{center, radius});
    if (!(radius > 0.0f)) {
        return;
    }
    const float damage = HeroStat(StatIds::HeroDamage, flamerConfig_->ExplosionDamage);
    // A snapshot: a death in the blast changes the wave's list while it is walked.
    for (const auto& other : LivingEnemies()) {
        // The enemy hit directly has had its damage already. Death is checked again because an
        // earlier attack in this loop may have killed one from the snapshot.
        if (other == enemy || other->Health()->IsDead()->Value()) {
            continue;
        }
        // The edge counts as inside: with radius 2, an enemy exactly 2 away is hit.
        if (Distance(other->Position()->Value(), center) <= radius) {
            attacksController_->AddAttack(config_->Id, other, damage);
        }
    }
}

} // namespace Kavo::Ringfort::Projectiles
