// The battlefield's enemies: a pool of presenters placed in the game scene, one per active enemy.
// A presenter moves its enemy's physics body, shows its sprite, health bar and stat markers, plays
// its spawn, idle, attack and death animations, and turns a tap on the enemy into tap damage.
#pragma once

#include "Domain/Attacks/IAttacksController.h"
#include "Domain/Enemies/IEnemy.h"
#include "Domain/Level/ILevelController.h"
#include "Domain/Level/ILevelWaveController.h"
#include "Presentation/Battle/HealthPresenter.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReference.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "engine/Routine.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/SpriteRenderer.h"
#include "tween/Sequence.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Kavo::Ringfort::Presentation {

template <class T> using AssetRef = sys::Ref<ReactiveAssets::ReactiveAssetReference<T>>;
template <class T> AssetRef<T> NewAssetRef() {
    return sys::MakeRef<ReactiveAssets::ReactiveAssetReference<T>>();
}
template <class T> AssetRef<T> CopyAssetRef(const AssetRef<T>& other) {
    return other ? sys::MakeRef<ReactiveAssets::ReactiveAssetReference<T>>(*other) : nullptr;
}

// The designer-set fields of EnemyConfigPresenter, copied whole with its object.
struct EnemyConfigPresenterSettings {
    std::vector<sys::Ref<engine::SpriteRenderer>> enemySprites;
    bool operator==(const EnemyConfigPresenterSettings&) const = default;
};

class EnemyConfigPresenter : public ReactiveAssets::ReactiveAssetReferenceComponent<Enemies::EnemyConfig>,
                             public EnemyConfigPresenterSettings {
public:
    EnemyConfigPresenter() = default;
    EnemyConfigPresenter(const EnemyConfigPresenter& other)
        : sys::Object(other), ReactiveAssetReferenceComponent(other), EnemyConfigPresenterSettings(other) {}
    ENGINE_CLONEABLE(EnemyConfigPresenter)
    const EnemyConfigPresenterSettings& Settings() const { return *this; }
    void SetSettings(const EnemyConfigPresenterSettings& settings) {
        static_cast<EnemyConfigPresenterSettings&>(*this) = settings;
    }

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(enemySprites); }

protected:
    void OnModelChanged(const sys::Ref<Enemies::EnemyConfig>& model) override;
};

using ReturnEnemyToPool = std::function<void(const sys::Ref<Enemies::IEnemy>&)>;

class IPoolableEnemyPresenter {
public:
    virtual ~IPoolableEnemyPresenter() = default;
    virtual void OnSpawned(ReturnEnemyToPool returnToPool) = 0;
};

class EnemyPresenter : public ReactiveAssets::ReactiveAssetReferenceComponent<Enemies::IEnemy>,
                       public IPoolableEnemyPresenter,
                       public rx::IDisposable {
public:
    struct StatPresenter {
        std::string statId;
        sys::Ref<engine::GameObject> statVisuals;
    };

    static constexpr engine::Vector3 SquashedIdleScale{1.15f, 0.85f, 1.15f};
    static constexpr engine::Vector3 StretchedIdleScale{0.85f, 1.15f, 0.85f};
    // The death animation's length: the presenter stays out of the pool this long.
    static constexpr float DeathDuration = 0.8f;

    EnemyPresenter() = default;
    EnemyPresenter(const EnemyPresenter& other)
        : sys::Object(other), ReactiveAssetReferenceComponent(other),
          attacksController(CopyAssetRef(other.attacksController)),
          levelController(CopyAssetRef(other.levelController)), healthPresenter(other.healthPresenter),
          configPresenter(other.configPresenter), rigidBody(other.rigidBody), tapButton(other.tapButton),
          visuals(other.visuals), shadowSprite(other.shadowSprite), statPresenters(other.statPresenters) {}
    ENGINE_CLONEABLE(EnemyPresenter)
    ~EnemyPresenter() override;

    AssetRef<Attacks::IAttacksController> attacksController = NewAssetRef<Attacks::IAttacksController>();
    AssetRef<Level::ILevelController> levelController = NewAssetRef<Level::ILevelController>();
    sys::Ref<HealthPresenter> healthPresenter;
    sys::Ref<EnemyConfigPresenter> configPresenter;
    sys::Ref<engine::Rigidbody2D> rigidBody;
    sys::Ref<engine::Button> tapButton;
    sys::Ref<engine::Transform> visuals;
    sys::Ref<engine::SpriteRenderer> shadowSprite;
    std::vector<StatPresenter> statPresenters;

    void RemapReferences(const engine::CloneMap& map) override;

    void OnSpawned(ReturnEnemyToPool returnToPool) override;
    // The enemy has left the active set: the death animation, then back to the pool.
    void Dispose() override;
    // The enemy shown now, or null.
    sys::Ref<Enemies::IEnemy> Enemy() const { return enemy_; }
    // A tap: the level's tap damage, as a player's tap deals it.
    void Tap();

protected:
    void OnDestroy() override;
    void OnModelChanged(const sys::Ref<Enemies::IEnemy>& model) override;
    void OnModelChangedToNull() override;

private:
    void UpdateStatMarkers();
    void PlayIdle();
    void PlayAttack();
    void StopSequences();
    std::shared_ptr<tween::Sequence> NewSequence();

    sys::Ref<Enemies::IEnemy> enemy_;
    ReturnEnemyToPool returnToPool_;
    std::shared_ptr<tween::Sequence> spawnSequence_;
    std::shared_ptr<tween::Sequence> animationSequence_;
};

// The designer-set fields of EnemyCollectionPresenter, copied whole with its object.
struct EnemyCollectionPresenterSettings {
    std::vector<sys::Ref<EnemyPresenter>> enemyPresenters;
    bool operator==(const EnemyCollectionPresenterSettings&) const = default;
};

// Hands out the scene's enemy presenters, one per active enemy of the waves. An empty pool grows by
// copying its first presenter; a scene without any presenter is reported when it is built.
class EnemyCollectionPresenter
    : public ReactiveAssets::ReactiveAssetReferenceComponent<Level::ILevelWaveController>,
      public EnemyCollectionPresenterSettings {
public:
    EnemyCollectionPresenter() = default;
    EnemyCollectionPresenter(const EnemyCollectionPresenter& other)
        : sys::Object(other), ReactiveAssetReferenceComponent(other),
          EnemyCollectionPresenterSettings(other) {}
    ENGINE_CLONEABLE(EnemyCollectionPresenter)
    const EnemyCollectionPresenterSettings& Settings() const { return *this; }
    void SetSettings(const EnemyCollectionPresenterSettings& settings) {
        static_cast<EnemyCollectionPresenterSettings&>(*this) = settings;
    }

    void RemapReferences(const engine::CloneMap& map) override { map.Remap(enemyPresenters); }

    sys::Ref<EnemyPresenter> PresenterOf(const sys::Ref<Enemies::IEnemy>& enemy) const;
    std::size_t IdleCount() const { return pool_.size(); }

protected:
    void Awake() override;
    void OnModelChanged(const sys::Ref<Level::ILevelWaveController>& model) override;
    void OnModelChangedToNull() override;

private:
    void ResetPool();
    void Show(const sys::Ref<Enemies::IEnemy>& enemy);
    void OnRemoved(const sys::Ref<Enemies::IEnemy>& enemy);
    void ReturnToPool(const sys::Ref<Enemies::IEnemy>& enemy);
    sys::Ref<EnemyPresenter> Grow();

    std::vector<sys::Ref<EnemyPresenter>> pool_;
    std::map<const Enemies::IEnemy*, sys::Ref<EnemyPresenter>> active_;
};

// Points at the enemies until the player's first tap: shown after a delay of engine time, gone
// for good at the first tap.
class EnemyTapOnboardingPresenter
    : public ReactiveAssets::ReactiveAssetReferenceComponent<Level::ILevelWaveController> {
public:
    EnemyTapOnboardingPresenter() = default;
    EnemyTapOnboardingPresenter(const EnemyTapOnboardingPresenter& other)
        : sys::Object(other), ReactiveAssetReferenceComponent(other),
          attacksController(CopyAssetRef(other.attacksController)),
          onboardingPointer(other.onboardingPointer), spawnDelay(other.spawnDelay) {}
    ENGINE_CLONEABLE(EnemyTapOnboardingPresenter)

    AssetRef<Attacks::IAttacksController> attacksController = NewAssetRef<Attacks::IAttacksController>();
    sys::Ref<engine::GameObject> onboardingPointer;
    float spawnDelay = 5.0f;
    void RemapReferences(const engine::CloneMap& map) override { map.Remap(onboardingPointer); }

protected:
    void OnModelChanged(const sys::Ref<Level::ILevelWaveController>& model) override;

private:
    engine::Routine ShowPointerLater();
    void SetPointer(bool shown);

    engine::RoutineHandle routine_;
};

} // namespace Kavo::Ringfort::Presentation
