// The heroes' attacks: each projectile skill shoots at the nearest living enemy at its rate. The
// gunner's can fire several bullets and split a bullet on impact into a fan; the flamer's makes
// an explosion around the enemy it hits.
#pragma once

#include "Domain/Attacks/IAttacksController.h"
#include "Domain/Heroes/IHero.h"
#include "Domain/Level/ILevelController.h"
#include "Domain/Level/ILevelWaveController.h"
#include "Domain/Projectiles/IProjectile.h"
#include "Domain/Skills/SkillController.h"
#include "Factories/IFactory.h"
#include "Initalizables/IInitializable.h"
#include "Ticks/Runtime/CompositeTickable.h"
#include "Ticks/Runtime/ITickable.h"
#include "rx/Disposable.h"
#include "rx/Subject.h"

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Kavo::Ringfort::Projectiles {

class ProjectileSkillController : public Skills::SkillController,
                                  public Ticks::ITickable,
                                  public virtual Initializables::IInitializable,
                                  public rx::IDisposable,
                                  public std::enable_shared_from_this<ProjectileSkillController> {
public:
    using ProjectileFactoryType = Factories::IFactory<ProjectileFactoryConstructionArgs, IProjectile>;

    // At most this many shots in one tick, however long the tick.
    static constexpr int MaxShotsPerTick = 64;

    // Fails with ArgumentException for a negative or NaN attack rate (0 never fires).
    ProjectileSkillController(sys::Ref<Skills::ProjectileSkillConfig> config,
                              sys::Ref<Heroes::IHero> castingHero,
                              sys::Ref<Level::ILevelController> levelController,
                              sys::Ref<Level::ILevelWaveController> waveController,
                              sys::Ref<Attacks::IAttacksController> attacksController,
                              sys::Ref<Ticks::CompositeTickable> tickables,
                              sys::Ref<ProjectileFactoryType> projectileFactory);
    ~ProjectileSkillController() override;

    const sys::Ref<Skills::ProjectileSkillConfig>& ProjectileConfig() const { return config_; }
    // The direction of each shot (split bullets are not shots).
    sys::Ref<rx::IObservable<engine::Vector2>> OnProjectileShotObservable() { return onProjectileShot_; }
    std::size_t ActiveProjectileCount() const { return activeProjectiles_.size(); }
    bool IsActive(const IProjectile& projectile) const { return activeProjectiles_.contains(&projectile); }

    // Joins the composite tickable; a level's end hands back what is still flying.
    void Initialize() override;
    void Tick(float deltaTimeInSeconds) override;
    void Dispose() override;

    // An armed projectile of this skill touched a living enemy. A projectile already handed back
    // reports nothing.
    void OnHitEnemy(const sys::Ref<IProjectile>& projectile, const sys::Ref<Enemies::IEnemy>& enemy);
    void OnMaxTravelDistanceReached(const sys::Ref<IProjectile>& projectile);

protected:
    struct ActiveProjectile {
        sys::Ref<IProjectile> Projectile;
        std::int32_t HitCount = 0;
    };

    virtual void Shoot();
    virtual void Hit(ActiveProjectile& projectile, const sys::Ref<Enemies::IEnemy>& enemy);

    // The living enemy nearest the heroes (lowest y), or null.
    sys::Ref<Enemies::IEnemy> NearestLivingEnemy() const;
    std::vector<sys::Ref<Enemies::IEnemy>> LivingEnemies() const;
    // Fires one projectile at the direction and records it; `shot` raises the shot signal.
    sys::Ref<IProjectile> Fire(engine::Vector2 from, engine::Vector2 direction, bool shot);
    void ShootAt(const Enemies::IEnemy& target);
    // Removes and hands back a recorded projectile.
    void Release(const IProjectile& projectile);
    void ReleaseAll();
    // The hero's stat processed from `base`; `base` when the hero has no such stat.
    float HeroStat(const char* statId, float base) const;
    sys::Ref<Heroes::IHero> Hero() const { return castingHero_.lock(); }

    sys::Ref<Skills::ProjectileSkillConfig> config_;
    sys::WeakRef<Heroes::IHero> castingHero_;
    sys::Ref<Level::ILevelController> levelController_;
    sys::Ref<Level::ILevelWaveController> waveController_;
    sys::Ref<Attacks::IAttacksController> attacksController_;
    sys::WeakRef<Ticks::CompositeTickable> tickables_;
    sys::Ref<ProjectileFactoryType> projectileFactory_;
    std::unordered_map<const IProjectile*, ActiveProjectile> activeProjectiles_;
    sys::Ref<rx::Subject<engine::Vector2>> onProjectileShot_;
    sys::Ref<rx::IDisposable> levelEnded_;
    float attackTimer_ = 0.0f;
    bool disposed_ = false;
};

class GunnerProjectileSkillController final : public ProjectileSkillController {
public:
    GunnerProjectileSkillController(sys::Ref<Skills::GunnerProjectileSkillConfig> config,
                                    sys::Ref<Heroes::IHero> castingHero,
                                    sys::Ref<Level::ILevelController> levelController,
                                    sys::Ref<Level::ILevelWaveController> waveController,
                                    sys::Ref<Attacks::IAttacksController> attacksController,
                                    sys::Ref<Ticks::CompositeTickable> tickables,
                                    sys::Ref<ProjectileFactoryType> projectileFactory);

    // The position of each enemy hit.
    sys::Ref<rx::IObservable<engine::Vector2>> OnProjectilehit() { return onProjectileHit_; }

protected:
    void Shoot() override;
    void Hit(ActiveProjectile& projectile, const sys::Ref<Enemies::IEnemy>& enemy) override;

private:
    void Split(const IProjectile& hit, const sys::Ref<Enemies::IEnemy>& enemy, std::int32_t count,
               float totalAngle);

    // A split bullet and the enemy whose hit made it.
    std::unordered_map<const IProjectile*, sys::WeakRef<Enemies::IEnemy>> splitOrigins_;
    sys::Ref<rx::Subject<engine::Vector2>> onProjectileHit_;
};

struct ExplosionEvent {
    engine::Vector2 Position;
    float Radius = 0.0f;
};

class FlamerProjectileSkillController final : public ProjectileSkillController {
public:
    FlamerProjectileSkillController(sys::Ref<Skills::FlamerProjectileSkillConfig> config,
                                    sys::Ref<Heroes::IHero> castingHero,
                                    sys::Ref<Level::ILevelController> levelController,
                                    sys::Ref<Level::ILevelWaveController> waveController,
                                    sys::Ref<Attacks::IAttacksController> attacksController,
                                    sys::Ref<Ticks::CompositeTickable> tickables,
                                    sys::Ref<ProjectileFactoryType> projectileFactory);

    // The hit enemy's position and the explosion's radius (0: no explosion).
    sys::Ref<rx::IObservable<ExplosionEvent>> OnProjectilehit() { return onProjectileHit_; }

protected:
    void Hit(ActiveProjectile& projectile, const sys::Ref<Enemies::IEnemy>& enemy) override;

private:
    sys::Ref<Skills::FlamerProjectileSkillConfig> flamerConfig_;
    sys::Ref<rx::Subject<ExplosionEvent>> onProjectileHit_;
};

} // namespace Kavo::Ringfort::Projectiles
