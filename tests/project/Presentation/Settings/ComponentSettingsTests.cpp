// Instantiate copies every battle presenter's designer-set settings whole.
#include "Presentation/Battle/EnemyPresenters.h"
#include "Presentation/Battle/HealthPresenter.h"
#include "Presentation/Battle/HeroPresenters.h"
#include "Presentation/Battle/ProjectilePresenters.h"
#include "UI/FillBar/SliderFillBar.h"
#include "UI/Text/TextView.h"
#include "engine/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "support/ComponentSettingsRows.h"
#include "support/HeadlessEngine.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Kavo::Ringfort::Presentation;
using testsupport::SettingsCase;

using testsupport::OnUIObject;
using testsupport::Row;

// Supplies one row for each battle presenter, giving its type and a filled settings value. The
// engine base is needed because the rows refer to real objects and components, which have to be
// created before the settings can point at them.
class BattlePresenterSettingsTest : public ::testing::Test, public testsupport::HeadlessEngine {
protected:
    // References in the settings point outside the template, so the copy keeps them as they are.
    std::vector<SettingsCase> Cases() {
        // Shared between the health and hero config rows. Sharing does no harm, since a row only
        // needs its references to come through the copy unchanged.
        auto text = OnUIObject<Kavo::UI::TextView>("Text");
        auto image = OnUIObject<engine::Image>("Image");
        auto sprite = OnUIObject<engine::SpriteRenderer>("Sprite");
        // A second sprite lets a mix-up show: the enemy row needs two different entries to reveal
        // a changed order, and the hero row puts one sprite in the back list and the other in the
        // weapon list.
        auto otherSprite = OnUIObject<engine::SpriteRenderer>("Other sprite");
        auto particles = OnUIObject<engine::ParticleSystem>("Particles");
        // Keeps the small and big explosions distinct, so a copy that swapped them or used one for
        // both would not match.
        auto otherParticles = OnUIObject<engine::ParticleSystem>("Other particles");
        // Serves two rows: its transform is the weapon pivot, and the projectile row adds the
        // rigid body and collider to it.
        auto body = engine::GameObject::Create("Body");
        // Fields are given real values because one left at its default would look the same whether
        // or not it was copied. A setting added to a presenter therefore needs a value in its row
        // too. Designated initializers must follow the order in which the fields are declared. The
        // shooting row nests a string and a reference inside a list entry, which covers copying of
        // the elements as well as the list.
        return {
            Row<EnemyConfigPresenter, EnemyConfigPresenter>("EnemyConfigPresenter",
                                                            {.enemySprites = {sprite, otherSprite}}),
            Row<EnemyCollectionPresenter, EnemyCollectionPresenter>(
                "EnemyCollectionPresenter", {.enemyPresenters = {OnUIObject<EnemyPresenter>("Enemy")}}),
            Row<HealthPresenter, HealthPresenter>(
                "HealthPresenter", {.healthSlider = OnUIObject<Kavo::UI::SliderFillBar>("Slider"),
                                    .healthText = text,
                                    .flashGraphics = {image},
                                    .flashRenderers = {sprite}}),
            Row<PlayerHealthPresenter, PlayerHealthPresenter>(
                "PlayerHealthPresenter", {.healthPresenter = OnUIObject<HealthPresenter>("Health")}),
            Row<HeroConfigPresenter, HeroConfigPresenter>("HeroConfigPresenter",
                                                          {.nameTexts = {text},
                                                           .uiIcons = {image},
                                                           .backSprites = {sprite},
                                                           .weaponSprites = {otherSprite}}),
            Row<HeroShootingPresenter, HeroShootingPresenter>(
                "HeroShootingPresenter",
                {.weaponPivot = body->GetTransform(),
                 .presentationConfigs = {{.ProjectileSkillId = "Flamer", .MuzzlFlash = particles}}}),
            Row<HeroPresenter, HeroPresenter>(
                "HeroPresenter", {.configPresenter = OnUIObject<HeroConfigPresenter>("Config"),
                                  .shootingPresenter = OnUIObject<HeroShootingPresenter>("Shooting")}),
            Row<ProjectilePresenter, ProjectilePresenter>(
                "ProjectilePresenter", {.rb = body->AddComponent<engine::Rigidbody2D>(),
                                        .collider = body->AddComponent<engine::BoxCollider2D>(),
                                        .visuals = engine::GameObject::Create("Visuals")}),
            Row<GunnerVFXPresenter, GunnerVFXPresenter>("GunnerVFXPresenter", {.hitParticles = particles}),
            Row<FlamerVFXPresenter, FlamerVFXPresenter>(
                "FlamerVFXPresenter", {.smallExplosion = particles, .bigExplosion = otherParticles}),
        };
    }
};

TEST_F(BattlePresenterSettingsTest, InstantiateCopiesSettingsWhole) {
    // The rows are built inside the test body, once the fixture is ready, and handed over
    // together. Covering another presenter takes only a new row in Cases.
    testsupport::ExpectInstantiateCopiesSettings(Cases());
}

} // namespace
