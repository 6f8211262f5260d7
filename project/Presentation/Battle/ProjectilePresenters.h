// Projectiles in flight and the effects of their hits. A projectile presenter launches its physics
// body, reports hits on living enemies and the end of its flight to its skill, and parks itself
// when the skill hands it back. The projectile factory keeps pools of them per skill id. The two
// effect presenters play particles where the gunner's and the flamer's shots hit.
#pragma once

#include "Bootstrap/Runtime/ContainerFactory.h"
#include "Domain/Heroes/IHeroSpawnController.h"
#include "Domain/Projectiles/ProjectileSkillControllers.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {
class AssetDatabase;
}

namespace Kavo::Ringfort::Presentation {

class ProjectilePresenter;
using ReturnProjectileToPool = std::function<void(const sys::Ref<ProjectilePresenter>&)>;

class IPooleableProjectile {
public:
    virtual ~IPooleableProjectile() = default;
    virtual void OnSpawned(engine::Vector2 startPosition, engine::Vector2 lookDirection, float speed,
                           ReturnProjectileToPool returnToPool) = 0;
};

// The designer-set fields of ProjectilePresenter, copied whole with its object.
struct ProjectilePresenterSettings {
    sys::Ref<engine::Rigidbody2D> rb;
    sys::Ref<engine::Collider2D> collider;
    sys::Ref<engine::GameObject> visuals;
    bool operator==(const ProjectilePresenterSettings&) const = default;
};

class ProjectilePresenter
    : public ReactiveAssets::ReactiveAssetReferenceComponent<Projectiles::ProjectileSkillController>,
      public Projectiles::IProjectile,
      public IPooleableProjectile,
      public engine::ITriggerEnter2DHandler,
      public ProjectilePresenterSettings {
public:
    ProjectilePresenter() = default;
    ProjectilePresenter(const ProjectilePresenter& other)
        : sys::Object(other), ReactiveAssetReferenceComponent(other), ProjectilePresenterSettings(other) {}
    ENGINE_CLONEABLE(ProjectilePresenter)
    const ProjectilePresenterSettings& Settings() const { return *this; }
    void SetSettings(const ProjectilePresenterSettings& settings) {
        static_cast<ProjectilePresenterSettings&>(*this) = settings;
    }

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(rb, collider, visuals); }

    void OnSpawned(engine::Vector2 startPosition, engine::Vector2 lookDirection, float speed,
                   ReturnProjectileToPool returnToPool) override;
    // The hand-back: the skill is done with it.
    void Dispose() override;
    void SetModel(const sys::Ref<Projectiles::ProjectileSkillController>& skill) override;
    engine::Vector2 FlightDirection() const override { return direction_; }
    void OnTriggerEnter2D(const sys::Ref<engine::Collider2D>& other) override;

    bool IsActive() const { return isActive_; }
    // Past the skill's travel distance from the launch point: the skill is told, once.
    void CheckTravel();

protected:
    void FixedUpdate() override { CheckTravel(); }
    // The travel check runs each fixed step while flying; nothing else follows the model.
    void OnModelChanged(const sys::Ref<Projectiles::ProjectileSkillController>&) override {}

private:
    sys::Ref<ProjectilePresenter> Self();

    bool isActive_ = false;
    ReturnProjectileToPool returnToPool_;
    engine::Vector2 startPosition_;
    engine::Vector2 direction_;
};

struct ProjectileConfig {
    std::string Id;
    // A template, inactive, of the projectile of that skill.
    sys::Ref<ProjectilePresenter> Prefab;
};

class ProjectileFactory final
    : public Bootstrap::ContainerFactory<Projectiles::ProjectileFactoryConstructionArgs,
                                         Projectiles::IProjectile> {
public:
    using ConstructionArgs = Projectiles::ProjectileFactoryConstructionArgs;
    static constexpr int InitialPoolSize = 128;

    // Makes a pool of InitialPoolSize parked copies per template, under an object "<id> Pool".
    explicit ProjectileFactory(const std::vector<ProjectileConfig>& configs,
                               int initialPoolSize = InitialPoolSize);

    using Bootstrap::ContainerFactory<ConstructionArgs, Projectiles::IProjectile>::Create;
    sys::Ref<Projectiles::IProjectile> Create(const ConstructionArgs& args,
                                              sys::Ref<rx::IDisposable>& disposable) override;

    std::size_t IdleCount(const std::string& id) const;

private:
    struct Pool {
        sys::Ref<ProjectilePresenter> prefab;
        sys::Ref<engine::GameObject> parent;
        std::vector<sys::Ref<ProjectilePresenter>> idle;
    };
    // Shared with the return callbacks, which may outlive the factory.
    using Pools = std::map<std::string, Pool>;
    static sys::Ref<ProjectilePresenter> MakeInstance(Pool& pool);

    std::shared_ptr<Pools> pools_ = std::make_shared<Pools>();
};

// The reactive asset that builds the projectile factory from its templates (the game's scene
// code gives them).
class ProjectileFactoryReactiveAsset final : public ReactiveAssets::ReactiveAsset<ProjectileFactory> {
public:
    std::vector<ProjectileConfig> ProjectileConfigs;
    sys::Ref<ProjectileFactory> Create() const { return sys::MakeRef<ProjectileFactory>(ProjectileConfigs); }
};

// The designer-set fields of GunnerVFXPresenter, copied whole with its object.
struct GunnerVFXPresenterSettings {
    sys::Ref<engine::ParticleSystem> hitParticles;
    bool operator==(const GunnerVFXPresenterSettings&) const = default;
};

// Hit particles where the gunner's bullets land.
class GunnerVFXPresenter
    : public ReactiveAssets::ReactiveAssetReferenceComponent<Heroes::IHeroSpawnController>,
      public GunnerVFXPresenterSettings {
public:
    GunnerVFXPresenter() = default;
    GunnerVFXPresenter(const GunnerVFXPresenter& other)
        : sys::Object(other), ReactiveAssetReferenceComponent(other), GunnerVFXPresenterSettings(other) {}
    ENGINE_CLONEABLE(GunnerVFXPresenter)
    const GunnerVFXPresenterSettings& Settings() const { return *this; }
    void SetSettings(const GunnerVFXPresenterSettings& settings) {
        static_cast<GunnerVFXPresenterSettings&>(*this) = settings;
    }

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(hitParticles); }

protected:
    void OnModelChanged(const sys::Ref<Heroes::IHeroSpawnController>& model) override;
    void OnModelChangedToNull() override;

private:
    void Follow(const sys::Ref<Heroes::IHero>& hero);
    void Unfollow(const sys::Ref<Heroes::IHero>& hero);
    void UnfollowAll();

    std::map<const Heroes::IHero*, sys::Ref<rx::IDisposable>> heroDisposables_;
};

// The designer-set fields of FlamerVFXPresenter, copied whole with its object.
struct FlamerVFXPresenterSettings {
    sys::Ref<engine::ParticleSystem> smallExplosion;
    sys::Ref<engine::ParticleSystem> bigExplosion;
    bool operator==(const FlamerVFXPresenterSettings&) const = default;
};

// Explosions where the flamer's shots land: the small one without radius, the big one scaled to it.
class FlamerVFXPresenter
    : public ReactiveAssets::ReactiveAssetReferenceComponent<Heroes::IHeroSpawnController>,
      public FlamerVFXPresenterSettings {
public:
    FlamerVFXPresenter() = default;
    FlamerVFXPresenter(const FlamerVFXPresenter& other)
        : sys::Object(other), ReactiveAssetReferenceComponent(other), FlamerVFXPresenterSettings(other) {}
    ENGINE_CLONEABLE(FlamerVFXPresenter)
    const FlamerVFXPresenterSettings& Settings() const { return *this; }
    void SetSettings(const FlamerVFXPresenterSettings& settings) {
        static_cast<FlamerVFXPresenterSettings&>(*this) = settings;
    }

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(smallExplosion, bigExplosion); }

protected:
    void OnModelChanged(const sys::Ref<Heroes::IHeroSpawnController>& model) override;
    void OnModelChangedToNull() override;

private:
    void Follow(const sys::Ref<Heroes::IHero>& hero);
    void Unfollow(const sys::Ref<Heroes::IHero>& hero);
    void UnfollowAll();

    std::map<const Heroes::IHero*, sys::Ref<rx::IDisposable>> heroDisposables_;
};

// Registers "ProjectileFactoryReactiveAsset" (its templates come from code, not from the file).
void RegisterProjectileAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::Ringfort::Presentation
