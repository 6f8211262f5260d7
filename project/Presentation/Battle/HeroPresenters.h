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

class HeroConfigPresenter : public ReactiveAssets::ReactiveAssetReferenceComponent<Heroes::HeroConfig> {
public:
    HeroConfigPresenter() = default;
    HeroConfigPresenter(const HeroConfigPresenter& other)
        : sys::Object(other), ReactiveAssetReferenceComponent(other), nameTexts(other.nameTexts),
          uiIcons(other.uiIcons), backSprites(other.backSprites), weaponSprites(other.weaponSprites) {}
    ENGINE_CLONEABLE(HeroConfigPresenter)

    std::vector<sys::Ref<UI::TextView>> nameTexts;
    std::vector<sys::Ref<engine::Image>> uiIcons;
    std::vector<sys::Ref<engine::SpriteRenderer>> backSprites;
    std::vector<sys::Ref<engine::SpriteRenderer>> weaponSprites;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnModelChanged(const sys::Ref<Heroes::HeroConfig>& model) override;
};

class HeroShootingPresenter
    : public ReactiveAssets::ReactiveAssetReferenceComponent<Projectiles::ProjectileSkillController> {
public:
    struct PresentationConfig {
        std::string ProjectileSkillId;
        sys::Ref<engine::ParticleSystem> MuzzlFlash;
        void PlayMuzzleFlash() const;
    };

    HeroShootingPresenter() = default;
    HeroShootingPresenter(const HeroShootingPresenter& other)
        : sys::Object(other), ReactiveAssetReferenceComponent(other), weaponPivot(other.weaponPivot),
          presentationConfigs(other.presentationConfigs) {}
    ENGINE_CLONEABLE(HeroShootingPresenter)

    sys::Ref<engine::Transform> weaponPivot;
    std::vector<PresentationConfig> presentationConfigs;
    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void OnModelChanged(const sys::Ref<Projectiles::ProjectileSkillController>& model) override;

private:
    void OnShot(const std::string& skillId, engine::Vector2 direction);

    std::map<std::string, PresentationConfig> presentationConfigsMap_;
    std::set<std::string> reportedMissing_;
};

class HeroPresenter : public ReactiveAssets::ReactiveAssetReferenceComponent<Heroes::IHero> {
public:
    HeroPresenter() = default;
    HeroPresenter(const HeroPresenter& other)
        : sys::Object(other), ReactiveAssetReferenceComponent(other), configPresenter(other.configPresenter),
          shootingPresenter(other.shootingPresenter) {}
    ENGINE_CLONEABLE(HeroPresenter)

    sys::Ref<HeroConfigPresenter> configPresenter;
    sys::Ref<HeroShootingPresenter> shootingPresenter;
    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(configPresenter, shootingPresenter);
    }

protected:
    void OnModelChanged(const sys::Ref<Heroes::IHero>& model) override;
    void OnModelChangedToNull() override;
};

class HeroCollectionPresenter
    : public ReactiveAssets::ReactiveAssetReferenceComponent<Heroes::IHeroSpawnController> {
public:
    HeroCollectionPresenter() = default;
    HeroCollectionPresenter(const HeroCollectionPresenter& other)
        : sys::Object(other), ReactiveAssetReferenceComponent(other), heroPresenters(other.heroPresenters) {}
    ENGINE_CLONEABLE(HeroCollectionPresenter)

    ReactiveAssets::PooledReactiveAssetReferenceComponents<Heroes::IHero> heroPresenters;
    void RemapReferences(const engine::CloneMap& map) override { heroPresenters.RemapReferences(map); }

protected:
    void OnModelChanged(const sys::Ref<Heroes::IHeroSpawnController>& model) override;
};

} // namespace Kavo::Ringfort::Presentation
