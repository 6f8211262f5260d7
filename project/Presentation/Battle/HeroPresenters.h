// The heroes on the battlefield: a presenter per hero from a pool, placed at the hero's slot, with
// its name, icon and sprites, and a shooting presenter that turns the weapon towards each shot and
// plays the muzzle flash of the skill.
#pragma once

#include "Domain/Heroes/IHeroSpawnController.h"
#include "Domain/Projectiles/ProjectileSkillControllers.h"
#include "Presentation/Battle/EnemyPresenters.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/PooledReactiveAssetReferenceComponents.h"
#include "ReactiveAssets/Runtime/ReactiveAssetReferences/ReactiveAssetReferenceComponent.h"
#include "UI/Text/TextView.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Kavo::Ringfort::Presentation {

// The designer-set fields of HeroConfigPresenter, copied whole with its object.
struct HeroConfigPresenterSettings {
    // Each list can show the same value in several places. Unset or destroyed entries are skipped
    // when a config is shown.
    std::vector<sys::Ref<UI::TextView>> nameTexts;
    std::vector<sys::Ref<engine::Image>> uiIcons;
    std::vector<sys::Ref<engine::SpriteRenderer>> backSprites;
    std::vector<sys::Ref<engine::SpriteRenderer>> weaponSprites;
    // Compares the references, not the objects behind them; the order of the entries counts too.
    bool operator==(const HeroConfigPresenterSettings&) const = default;
};

// Writes the name and sprites once per model. It subscribes to nothing, so a config edited later
// shows only when a model is set again.
class HeroConfigPresenter : public ReactiveAssets::ReactiveAssetReferenceComponent<Heroes::HeroConfig>,
                            public HeroConfigPresenterSettings {
public:
    HeroConfigPresenter() = default;
    // sys::Object is a virtual base, which the most derived class has to initialise itself;
    // without naming it here, it would be default-constructed instead of copied.
    HeroConfigPresenter(const HeroConfigPresenter& other)
        : sys::Object(other), ReactiveAssetReferenceComponent(other), HeroConfigPresenterSettings(other) {}
    ENGINE_CLONEABLE(HeroConfigPresenter)
    const HeroConfigPresenterSettings& Settings() const { return *this; }
    // Replaces the references only. Nothing is redrawn until the next model change.
    void SetSettings(const HeroConfigPresenterSettings& settings) {
        static_cast<HeroConfigPresenterSettings&>(*this) = settings;
    }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnModelChanged(const sys::Ref<Heroes::HeroConfig>& model) override;
};

// A projectile skill's muzzle flash on the hero.
struct HeroShootingPresentationConfig {
    // The lookup key: it has to equal the Id of the skill's config exactly, or OnShot finds no
    // entry.
    std::string ProjectileSkillId;
    // May be left unset: the weapon still turns and PlayMuzzleFlash does nothing.
    sys::Ref<engine::ParticleSystem> MuzzlFlash;
    void PlayMuzzleFlash() const;
    bool operator==(const HeroShootingPresentationConfig&) const = default;
};

// The designer-set fields of HeroShootingPresenter, copied whole with its object.
struct HeroShootingPresenterSettings {
    // Takes both the rotation and the mirroring of a shot, so a scale set on it by hand is
    // overwritten by the next shot.
    sys::Ref<engine::Transform> weaponPivot;
    // Read when a model is set, not at each shot, so new settings take effect with the next model.
    std::vector<HeroShootingPresentationConfig> presentationConfigs;
    bool operator==(const HeroShootingPresenterSettings&) const = default;
};

// Listens to one projectile skill at a time and answers each shot with a turn of the weapon and a
// muzzle flash.
class HeroShootingPresenter
    : public ReactiveAssets::ReactiveAssetReferenceComponent<Projectiles::ProjectileSkillController>,
      public HeroShootingPresenterSettings {
public:
    using PresentationConfig = HeroShootingPresentationConfig;

    HeroShootingPresenter() = default;
    // Copies the settings alone. The map and the set of reported ids start empty, so a clone fills
    // its map from its own, already remapped entries and not from the original's.
    HeroShootingPresenter(const HeroShootingPresenter& other)
        : sys::Object(other), ReactiveAssetReferenceComponent(other), HeroShootingPresenterSettings(other) {}
    ENGINE_CLONEABLE(HeroShootingPresenter)
    const HeroShootingPresenterSettings& Settings() const { return *this; }
    void SetSettings(const HeroShootingPresenterSettings& settings) {
        static_cast<HeroShootingPresenterSettings&>(*this) = settings;
    }

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnModelChanged(const sys::Ref<Projectiles::ProjectileSkillController>& model) override;

private:
    // Takes the id as an argument because the subscription captured it when the model was set.
    void OnShot(const std::string& skillId, engine::Vector2 direction);

    // Holds copies of the configs by skill id, made in OnModelChanged; empty before the first
    // model.
    std::map<std::string, PresentationConfig> presentationConfigsMap_;
    // Kept when the model changes, so each id is logged at most once per component.
    std::set<std::string> reportedMissing_;
};

// The designer-set fields of HeroPresenter, copied whole with its object.
struct HeroPresenterSettings {
    // Either child may be unset; the hero is then placed without that part.
    sys::Ref<HeroConfigPresenter> configPresenter;
    sys::Ref<HeroShootingPresenter> shootingPresenter;
    bool operator==(const HeroPresenterSettings&) const = default;
};

// Draws nothing itself: it places the object and passes parts of the hero on to its children.
class HeroPresenter : public ReactiveAssets::ReactiveAssetReferenceComponent<Heroes::IHero>,
                      public HeroPresenterSettings {
public:
    HeroPresenter() = default;
    HeroPresenter(const HeroPresenter& other)
        : sys::Object(other), ReactiveAssetReferenceComponent(other), HeroPresenterSettings(other) {}
    ENGINE_CLONEABLE(HeroPresenter)
    const HeroPresenterSettings& Settings() const { return *this; }
    void SetSettings(const HeroPresenterSettings& settings) {
        static_cast<HeroPresenterSettings&>(*this) = settings;
    }

    // Without this, a cloned hero would set its models on the children of the original.
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(configPresenter, shootingPresenter);
    }

protected:
    void OnModelChanged(const sys::Ref<Heroes::IHero>& model) override;
    void OnModelChangedToNull() override;
};

// Keeps the pool of hero presenters in step with the adds and resets of the spawn controller's
// active heroes.
class HeroCollectionPresenter
    : public ReactiveAssets::ReactiveAssetReferenceComponent<Heroes::IHeroSpawnController> {
public:
    HeroCollectionPresenter() = default;
    // With no settings struct here, the pool member is copied by name; a new field has to be added
    // to this list as well.
    HeroCollectionPresenter(const HeroCollectionPresenter& other)
        : sys::Object(other), ReactiveAssetReferenceComponent(other), heroPresenters(other.heroPresenters) {}
    ENGINE_CLONEABLE(HeroCollectionPresenter)

    ReactiveAssets::PooledReactiveAssetReferenceComponents<Heroes::IHero> heroPresenters;
    void RemapReferences(const engine::CloneMap& map) override { heroPresenters.RemapReferences(map); }

protected:
    void OnModelChanged(const sys::Ref<Heroes::IHeroSpawnController>& model) override;
};

} // namespace Kavo::Ringfort::Presentation
