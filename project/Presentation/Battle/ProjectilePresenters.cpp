/*
 * Flies pooled projectiles and plays the effects of their hits. ProjectileFactory takes an idle
 * instance or makes one, and OnSpawned launches it; while it is active, it reports enemy hits and
 * excess travel to its skill, which decides what follows. Dispose parks the projectile and gives
 * it back through the callback it got at spawn, so each spawn is returned once at most. Apart from
 * that, the two VFX presenters follow the active heroes and keep one hit subscription per hero,
 * which they have to dispose themselves.
 */
#include "Presentation/Battle/ProjectilePresenters.h"

#include "Domain/Constants/BattleErrors.h"
#include "Presentation/Battle/EnemyPresenters.h"
#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"
#include "engine/GameObject.h"

#include <cmath>

namespace Kavo::Ringfort::Presentation {

namespace {

constexpr float RadiansToDegrees = 57.29578f;

// The enemy presenter of the object a collider belongs to, or of one of its parents.
sys::Ref<EnemyPresenter> EnemyPresenterOf(const sys::Ref<engine::Collider2D>& collider) {
    if (!engine::Alive(collider)) {
        return nullptr;
    }
    // Starts at the collider's own object and climbs, so the nearest presenter wins when several
    // are nested.
    for (auto transform = collider->GetTransform(); transform; transform = transform->Parent()) {
        if (auto presenter = transform->GetGameObject()->GetComponent<EnemyPresenter>()) {
            return presenter;
        }
    }
    return nullptr;
}

} // namespace

// Gives an owning reference to pass to the skill and the pool. It needs an object already held by
// a shared pointer, so it cannot be used in a constructor.
sys::Ref<ProjectilePresenter> ProjectilePresenter::Self() {
    return std::dynamic_pointer_cast<ProjectilePresenter>(shared_from_this());
}

// Without a skill the projectile still flies, but neither hits nor travel are reported.
void ProjectilePresenter::SetModel(const sys::Ref<Projectiles::ProjectileSkillController>& skill) {
    Model()->Set(skill);
}

void ProjectilePresenter::OnSpawned(engine::Vector2 startPosition, engine::Vector2 lookDirection, float speed,
                                    ReturnProjectileToPool returnToPool) {
    // Hidden while it is moved, so the jump from the parking place to the start is not seen.
    if (engine::Alive(visuals)) {
        visuals->SetActive(false);
    }
    returnToPool_ = std::move(returnToPool);
    startPosition_ = startPosition;
    // Normalised so that speed alone sets the pace: a direction of (3, 4) at speed 10 becomes
    // (0.6, 0.8) and a velocity of (6, 8).
    direction_ = lookDirection.Normalized();
    GetTransform()->SetPosition({startPosition.x, startPosition.y, 0.0f});
    GetTransform()->SetUp({lookDirection.x, lookDirection.y, 0.0f});
    if (engine::Alive(rb)) {
        rb->SetPosition(startPosition);
        // Dispose put the body to sleep.
        rb->WakeUp();
        rb->SetVelocity({direction_.x * speed, direction_.y * speed});
        // atan2 measures from the x axis, while the projectile points along its up axis, hence the
        // quarter turn: (0, 1) gives 90 - 90 = 0 degrees and (1, 0) gives -90.
        rb->SetRotation(std::atan2(lookDirection.y, lookDirection.x) * RadiansToDegrees - 90.0f);
    }
    if (engine::Alive(visuals)) {
        visuals->SetActive(true);
    }
    if (engine::Alive(collider)) {
        collider->SetEnabled(true);
    }
    // Set last, so a trigger or travel check during the setup is ignored.
    isActive_ = true;
}

void ProjectilePresenter::CheckTravel() {
    if (!isActive_ || !engine::Alive(rb)) {
        return;
    }
    const auto skill = Model()->Value();
    if (!skill || !skill->ProjectileConfig()) {
        return;
    }
    // Measures the straight line from the start, not the path flown. With a maximum of 5, an
    // offset of (3, 4) is still within it, as only a greater distance counts.
    const auto at = rb->Position();
    if (std::hypot(at.x - startPosition_.x, at.y - startPosition_.y) >
        skill->ProjectileConfig()->MaxTravelDistance) {
        skill->OnMaxTravelDistanceReached(Self());
    }
}

void ProjectilePresenter::OnTriggerEnter2D(const sys::Ref<engine::Collider2D>& other) {
    if (!isActive_) {
        return;
    }
    // The collider may belong to something other than an enemy, or to a presenter with no enemy
    // set; both are ignored, as are dead enemies, so the projectile flies on through them.
    const auto presenter = EnemyPresenterOf(other);
    const auto enemy = presenter ? presenter->Enemy() : nullptr;
    if (!enemy || enemy->Health()->IsDead()->Value()) {
        return;
    }
    if (const auto skill = Model()->Value()) {
        // The skill decides whether the hit ends the flight. Once it disposes the projectile,
        // isActive_ blocks further triggers.
        skill->OnHitEnemy(Self(), enemy);
    }
}

void ProjectilePresenter::Dispose() {
    // A second call finds the projectile inactive and the callback gone, so it cannot enter the
    // pool twice.
    if (!isActive_ && !returnToPool_) {
        return;
    }
    isActive_ = false;
    ModelSubscriptions().Clear();
    if (engine::Alive(rb)) {
        rb->SetVelocity({0.0f, 0.0f});
        // Parked far from the start position, at rest and with its collider off, so that it
        // touches nothing while idle.
        rb->SetPosition({1000.0f, 1000.0f});
        rb->Sleep();
    }
    if (engine::Alive(collider)) {
        collider->SetEnabled(false);
    }
    if (engine::Alive(visuals)) {
        visuals->SetActive(false);
    }
    if (auto giveBack = std::move(returnToPool_)) {
        // Moving does not promise an empty source, and the check at the top relies on an empty
        // callback. It is cleared before the call, so a Dispose from inside the callback returns
        // at once.
        returnToPool_ = nullptr;
        giveBack(Self());
    }
}

// Fills a pool for each config with a live prefab. Configs without one get no pool, so Create
// throws for their ids.
ProjectileFactory::ProjectileFactory(const std::vector<ProjectileConfig>& configs, int initialPoolSize) {
    for (const auto& config : configs) {
        if (!engine::Alive(config.Prefab)) {
            continue;
        }
        Pool& pool = (*pools_)[config.Id];
        pool.prefab = config.Prefab;
        pool.parent = engine::GameObject::Create(config.Id + " Pool");
        // The idle instances are children of this object, so they outlast a scene change with it.
        engine::DontDestroyOnLoad(pool.parent);
        for (int i = 0; i < initialPoolSize; ++i) {
            auto instance = MakeInstance(pool);
            instance->GetGameObject()->SetActive(false);
            pool.idle.push_back(instance);
        }
    }
}

// Adds a new child to the pool's object without putting it in the idle list; the caller decides
// whether it waits or flies.
sys::Ref<ProjectilePresenter> ProjectileFactory::MakeInstance(Pool& pool) {
    auto object = engine::Instantiate(pool.prefab->GetGameObject(), pool.parent->GetTransform());
    object->GetTransform()->SetLocalPosition(engine::Vector3::zero());
    return object->GetComponent<ProjectilePresenter>();
}

// Gives 0 for an unknown id. Instances destroyed while idle are counted until Create comes across
// them.
std::size_t ProjectileFactory::IdleCount(const std::string& id) const {
    auto it = pools_->find(id);
    return it == pools_->end() ? 0 : it->second.idle.size();
}

sys::Ref<Projectiles::IProjectile> ProjectileFactory::Create(const ConstructionArgs& args,
                                                             sys::Ref<rx::IDisposable>& disposable) {
    auto it = pools_->find(args.Id);
    if (it == pools_->end()) {
        throw Constants::OutOfRange("No projectile prefab found for id: " + args.Id);
    }
    Pool& pool = it->second;
    sys::Ref<ProjectilePresenter> instance;
    // Takes the last one returned first and drops those destroyed while idle: with a live A below
    // a destroyed B, B is discarded and A is used.
    while (!pool.idle.empty() && !instance) {
        instance = pool.idle.back();
        pool.idle.pop_back();
        if (!engine::Alive(instance)) {
            instance = nullptr;
        }
    }
    // The pool has no upper limit: when it runs dry it grows, and the new instance joins the idle
    // list after its flight.
    if (!instance) {
        instance = MakeInstance(pool);
    }
    instance->GetGameObject()->SetActive(true);
    // The callback sits in a projectile that the pool may hold, so a strong reference could form a
    // cycle. If the factory is gone, a returning projectile is just deactivated.
    std::weak_ptr<Pools> pools = pools_;
    // Copied because args is a reference and the callback runs long after this call.
    const std::string id = args.Id;
    instance->OnSpawned(args.SpawnPosition, args.Direction, args.Speed,
                        [pools, id](const sys::Ref<ProjectilePresenter>& returned) {
                            if (engine::Alive(returned)) {
                                returned->GetGameObject()->SetActive(false);
                            }
                            if (auto held = pools.lock()) {
                                (*held)[id].idle.push_back(returned);
                            }
                        });
    // The same object serves as projectile and as disposable: disposing it ends the flight and
    // returns it to the pool.
    disposable = instance;
    return instance;
}

void GunnerVFXPresenter::OnModelChanged(const sys::Ref<Heroes::IHeroSpawnController>& model) {
    // The hit subscriptions are not in ModelSubscriptions, so those of the last model are ended by
    // hand.
    UnfollowAll();
    auto heroes = model->ActiveHeroes();
    ModelSubscriptions().Add(heroes->ObserveAdd()->Subscribe(
        [this](const rx::CollectionAddEvent<sys::Ref<Heroes::IHero>>& added) { Follow(added.Value); }));
    ModelSubscriptions().Add(heroes->ObserveRemove()->Subscribe(
        [this](const rx::CollectionRemoveEvent<sys::Ref<Heroes::IHero>>& removed) {
            Unfollow(removed.Value);
        }));
    ModelSubscriptions().Add(heroes->ObserveReset()->Subscribe([this](const rx::Unit&) { UnfollowAll(); }));
    // Heroes already on the field get their effects too.
    for (const auto& hero : heroes->Items()) {
        Follow(hero);
    }
}

void GunnerVFXPresenter::OnModelChangedToNull() {
    UnfollowAll();
}

void GunnerVFXPresenter::Follow(const sys::Ref<Heroes::IHero>& hero) {
    // A hero followed twice would emit two particles per hit. The map is keyed by the raw pointer
    // and does not keep the hero alive.
    if (!hero || heroDisposables_.contains(hero.get())) {
        return;
    }
    for (const auto& skill : hero->ActiveSkills()) {
        // Only the first gunner skill is followed; a hero without one gets no entry, and Unfollow
        // then finds nothing to do.
        if (auto gunner = std::dynamic_pointer_cast<Projectiles::GunnerProjectileSkillController>(skill)) {
            heroDisposables_[hero.get()] =
                gunner->OnProjectilehit()->Subscribe([this](const engine::Vector2& at) {
                    if (engine::Alive(hitParticles)) {
                        hitParticles->GetTransform()->SetPosition({at.x, at.y, 0.0f});
                        hitParticles->Emit(1);
                    }
                });
            return;
        }
    }
}

void GunnerVFXPresenter::Unfollow(const sys::Ref<Heroes::IHero>& hero) {
    if (auto it = heroDisposables_.find(hero.get()); it != heroDisposables_.end()) {
        it->second->Dispose();
        heroDisposables_.erase(it);
    }
}

void GunnerVFXPresenter::UnfollowAll() {
    // Moved out first, so a Dispose that calls back into this presenter cannot change the map
    // during the loop.
    auto all = std::move(heroDisposables_);
    heroDisposables_.clear();
    for (auto& [hero, subscription] : all) {
        subscription->Dispose();
    }
}

void FlamerVFXPresenter::OnModelChanged(const sys::Ref<Heroes::IHeroSpawnController>& model) {
    UnfollowAll();
    auto heroes = model->ActiveHeroes();
    ModelSubscriptions().Add(heroes->ObserveAdd()->Subscribe(
        [this](const rx::CollectionAddEvent<sys::Ref<Heroes::IHero>>& added) { Follow(added.Value); }));
    ModelSubscriptions().Add(heroes->ObserveRemove()->Subscribe(
        [this](const rx::CollectionRemoveEvent<sys::Ref<Heroes::IHero>>& removed) {
            Unfollow(removed.Value);
        }));
    ModelSubscriptions().Add(heroes->ObserveReset()->Subscribe([this](const rx::Unit&) { UnfollowAll(); }));
    for (const auto& hero : heroes->Items()) {
        Follow(hero);
    }
}

void FlamerVFXPresenter::OnModelChangedToNull() {
    UnfollowAll();
}

// As for the gunner, one subscription per hero, but the event carries a radius that chooses
// between two effects.
void FlamerVFXPresenter::Follow(const sys::Ref<Heroes::IHero>& hero) {
    if (!hero || heroDisposables_.contains(hero.get())) {
        return;
    }
    for (const auto& skill : hero->ActiveSkills()) {
        if (auto flamer = std::dynamic_pointer_cast<Projectiles::FlamerProjectileSkillController>(skill)) {
            heroDisposables_[hero.get()] = flamer->OnProjectilehit()->Subscribe([this](
                                                                                    const Projectiles::
                                                                                        ExplosionEvent& hit) {
                // Exactly 0 means a hit without an area and plays the small effect; any other
                // radius plays the big one.
                if (hit.Radius == 0.0f) {
                    if (engine::Alive(smallExplosion)) {
                        smallExplosion->GetTransform()->SetPosition({hit.Position.x, hit.Position.y, 0.0f});
                        smallExplosion->Play();
                    }
                } else if (engine::Alive(bigExplosion)) {
                    bigExplosion->GetTransform()->SetPosition({hit.Position.x, hit.Position.y, 0.0f});
                    // The size follows the radius: 5 gives a scale of 1, 2.5 gives 0.5.
                    const float scale = hit.Radius * 0.2f;
                    bigExplosion->GetTransform()->SetLocalScale({scale, scale, scale});
                    bigExplosion->Play();
                }
            });
            return;
        }
    }
}

void FlamerVFXPresenter::Unfollow(const sys::Ref<Heroes::IHero>& hero) {
    if (auto it = heroDisposables_.find(hero.get()); it != heroDisposables_.end()) {
        it->second->Dispose();
        heroDisposables_.erase(it);
    }
}

// Leaves the map empty, so the same heroes can be followed again under the next model.
void FlamerVFXPresenter::UnfollowAll() {
    auto all = std::move(heroDisposables_);
    heroDisposables_.clear();
    for (auto& [hero, subscription] : all) {
        subscription->Dispose();
    }
}

void RegisterProjectileAssetClasses(engine::AssetDatabase& db) {
    // The callback ignores the JSON and returns null, so a loaded asset holds no factory at first;
    // the constructor needs configs and a pool size, which the callback does not have.
    ReactiveAssets::RegisterReactiveAssetClass<ProjectileFactoryReactiveAsset>(
        db, "ProjectileFactoryReactiveAsset",
        [](const nlohmann::json&, engine::AssetLoadContext&) { return sys::Ref<ProjectileFactory>(); });
}

} // namespace Kavo::Ringfort::Presentation
