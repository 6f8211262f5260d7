/*
 * Spreads the active heroes over presenters, with data going down by setting each child's Model.
 * HeroCollectionPresenter adds a pooled presenter per hero, HeroPresenter splits its hero into a
 * config and a projectile skill, and the two child presenters show these. Shots come the other
 * way, as events of the skill that end in OnShot, where the skill's id picks the muzzle flash.
 */
#include "Presentation/Battle/HeroPresenters.h"

#include "system/Log.h"

namespace Kavo::Ringfort::Presentation {

void HeroConfigPresenter::RemapReferences(const engine::CloneMap& map) {
    map.Remap(nameTexts);
    map.Remap(uiIcons);
    map.Remap(backSprites);
    map.Remap(weaponSprites);
}

void HeroConfigPresenter::OnModelChanged(const sys::Ref<Heroes::HeroConfig>& model) {
    for (const auto& text : nameTexts) {
        if (engine::Alive(text)) {
            text->Set(model->DisplayName);
        }
    }
    for (const auto& icon : uiIcons) {
        if (engine::Alive(icon)) {
            icon->SetSprite(model->UIIcon);
        }
    }
    for (const auto& renderer : backSprites) {
        if (engine::Alive(renderer)) {
            renderer->SetSprite(model->BackSprite);
        }
    }
    for (const auto& renderer : weaponSprites) {
        if (engine::Alive(renderer)) {
            renderer->SetSprite(model->WeaponSprite);
        }
    }
}

void HeroShootingPresenter::PresentationConfig::PlayMuzzleFlash() const {
    if (engine::Alive(MuzzlFlash)) {
        MuzzlFlash->Play();
    }
}

void HeroShootingPresenter::RemapReferences(const engine::CloneMap& map) {
    map.Remap(weaponPivot);
    // The particle system sits inside each entry, so the entries are remapped one by one; one left
    // out would still refer to the original's flash.
    for (auto& config : presentationConfigs) {
        map.Remap(config.MuzzlFlash);
    }
}

void HeroShootingPresenter::OnModelChanged(const sys::Ref<Projectiles::ProjectileSkillController>& model) {
    // Rebuilt for each model, so entries from older settings do not linger. If two entries share
    // an id, the later one wins.
    presentationConfigsMap_.clear();
    for (const auto& config : presentationConfigs) {
        presentationConfigsMap_[config.ProjectileSkillId] = config;
    }
    // Read once and captured by value, since the lambda outlives this call. A skill without a
    // config is still subscribed, so its shots turn the weapon.
    const std::string skillId = model->Config() ? model->Config()->Id : std::string();
    ModelSubscriptions().Add(model->OnProjectileShotObservable()->Subscribe(
        [this, skillId](const engine::Vector2& direction) { OnShot(skillId, direction); }));
}

void HeroShootingPresenter::OnShot(const std::string& skillId, engine::Vector2 direction) {
    // Aiming comes before the lookup, so a skill with no entry still turns the weapon.
    if (engine::Alive(weaponPivot)) {
        // A shot along (-0.6, 0.8) turns the pivot that way and sets the y scale to -1; straight
        // up, with x at 0, keeps the scale at one.
        weaponPivot->SetRight({direction.x, direction.y, 0.0f});
        // Mirrored rather than upside down when aiming left.
        weaponPivot->SetLocalScale(direction.x < 0.0f ? engine::Vector3{1.0f, -1.0f, 1.0f}
                                                      : engine::Vector3::one());
    }
    auto it = presentationConfigsMap_.find(skillId);
    if (it == presentationConfigsMap_.end()) {
        // A shot without its look is still a shot: said once, never thrown into the skill.
        if (reportedMissing_.insert(skillId).second) {
            sys::Log::Error("No shot presentation for the projectile skill " + skillId, this);
        }
        return;
    }
    it->second.PlayMuzzleFlash();
}

void HeroPresenter::OnModelChanged(const sys::Ref<Heroes::IHero>& model) {
    if (engine::Alive(configPresenter)) {
        configPresenter->Model()->Set(model->Config());
    }
    // Read once, without a subscription: the presenter does not follow later changes of the
    // position.
    const auto position = model->Position()->Value();
    GetTransform()->SetPosition({position.x, position.y, 0.0f});
    if (!engine::Alive(shootingPresenter)) {
        return;
    }
    // The first projectile skill in the list drives the weapon; further ones are not shown.
    for (const auto& skill : model->ActiveSkills()) {
        if (auto projectile = std::dynamic_pointer_cast<Projectiles::ProjectileSkillController>(skill)) {
            shootingPresenter->Model()->Set(projectile);
            return;
        }
    }
}

void HeroPresenter::OnModelChangedToNull() {
    if (engine::Alive(configPresenter)) {
        configPresenter->Model()->Set(nullptr);
    }
}

void HeroCollectionPresenter::OnModelChanged(const sys::Ref<Heroes::IHeroSpawnController>& model) {
    auto heroes = model->ActiveHeroes();
    ModelSubscriptions().Add(
        heroes->ObserveAdd()->Subscribe([this](const rx::CollectionAddEvent<sys::Ref<Heroes::IHero>>& added) {
            heroPresenters.Add(added.Value);
        }));
    ModelSubscriptions().Add(
        heroes->ObserveReset()->Subscribe([this](const rx::Unit&) { heroPresenters.Clear(); }));
    // Heroes that were active before the subscription raise no add event here, so they are added
    // by hand.
    for (const auto& hero : heroes->Items()) {
        heroPresenters.Add(hero);
    }
}

} // namespace Kavo::Ringfort::Presentation
