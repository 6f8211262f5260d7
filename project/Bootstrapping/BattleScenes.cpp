/*
 * Builds the battle's scenes in code: callbacks registered with the scene system create the
 * objects, wire the presenters' fields to one another and bind their models to reactive assets by
 * path. Objects with bound presenters are assembled under an inactive root, which is switched on
 * once the wiring is finished. Projectile templates are made apart from the scenes and stored in
 * the factory asset, since they must outlast any one scene. Sorting orders and the two physics
 * layers are what keep the separately built pieces consistent.
 */
#include "Bootstrapping/BattleScenes.h"

#include "Bootstrapping/IncomeAdScenes.h"
#include "Bootstrapping/SceneKit.h"
#include "Bootstrapping/SceneNames.h"
#include "Presentation/Battle/BattlePopUpViews.h"
#include "Presentation/Battle/EnemyPresenters.h"
#include "Presentation/Battle/HealthPresenter.h"
#include "Presentation/Battle/HeroPresenters.h"
#include "Presentation/Battle/LevelLostPopUpPresenter.h"
#include "Presentation/Battle/LevelWonPopUpPresenter.h"
#include "Presentation/Battle/ProjectilePresenters.h"
#include "engine/AssetDatabase.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace Kavo::Ringfort::Bootstrapping {

namespace {

using namespace Kit;
using engine::GameObject;
using engine::Vector3;
using Presentation::AssetRef;

// Sorting orders shared with the other scenes: the HUD above the battlefield, pop-ups above pages.
constexpr int GameOrder = 0;
constexpr int HudOrder = 10;
constexpr int PopUpOrder = 50;
// Enough presenters for a busy wave; the pool grows by copies beyond them.
constexpr int EnemyPresenterCount = 16;

namespace Art {
const engine::Color Grass{0.27f, 0.42f, 0.24f, 1.0f};
const engine::Color Road{0.44f, 0.38f, 0.27f, 1.0f};
const engine::Color Wall{0.52f, 0.52f, 0.56f, 1.0f};
const engine::Color Yard{0.33f, 0.30f, 0.26f, 1.0f};
const engine::Color Enemy{0.78f, 0.24f, 0.22f, 1.0f};
// Partly transparent, so the ground still shows through beneath an enemy.
const engine::Color Shadow{0.0f, 0.0f, 0.0f, 0.35f};
const engine::Color Hero{0.26f, 0.46f, 0.82f, 1.0f};
const engine::Color Weapon{0.15f, 0.15f, 0.17f, 1.0f};
const engine::Color Bullet{1.0f, 0.9f, 0.35f, 1.0f};
const engine::Color Fireball{1.0f, 0.48f, 0.1f, 1.0f};
} // namespace Art

// Points an existing reference at the asset under `path`. The handle itself is const and is
// dereferenced at once, so it must already hold a reference object; only that object changes.
template <class T>
void BindAsset(engine::AssetDatabase& assets, const AssetRef<T>& reference, const std::string& path) {
    reference->SetAsset(assets.Load<ReactiveAssets::ReadOnlyReactiveAsset<>>(path));
    // Comes after SetAsset so that validation works on the new asset and not on whatever was set
    // before.
    reference->OnValidate();
}

// T is deduced from the presenter's base class, so a call such as BindModel(assets, *waves, path)
// needs no type argument even though the presenter is a derived type.
template <class T>
void BindModel(engine::AssetDatabase& assets, ReactiveAssets::ReactiveAssetReferenceComponent<T>& presenter,
               const std::string& path) {
    BindAsset<T>(assets, presenter.Model(), path);
}

std::string SceneLoaderAsset(const std::string& sceneName) {
    return "Scenes/" + sceneName;
}

// A coloured quad of the given size in world units.
sys::Ref<engine::SpriteRenderer> Quad(const std::string& name, const sys::Ref<GameObject>& parent,
                                      Vector3 position, engine::Vector2 size, engine::Color color,
                                      int order) {
    // Without a parent the quad becomes a root object. With one, the position is relative to that
    // parent.
    auto go = parent ? GameObject::Create(name, parent->GetTransform()) : GameObject::Create(name);
    go->GetTransform()->SetLocalPosition(position);
    // The size is applied as scale, so it multiplies the sprite's own size: 0.9 on a one-unit
    // sprite gives 0.9 units, and 0.25 on a 3.6-unit sprite also gives 0.9. Children of a quad
    // would inherit this stretch, which is why other parts are attached beside quads and not under
    // them.
    go->GetTransform()->SetLocalScale({size.x, size.y, 1.0f});
    auto sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->SetColor(color);
    sprite->SetSortingOrder(order);
    return sprite;
}

sys::Ref<engine::ParticleSystem> Burst(const std::string& name, const sys::Ref<GameObject>& parent,
                                       engine::Color color, int count) {
    auto go = GameObject::Create(name, parent->GetTransform());
    auto particles = go->AddComponent<engine::ParticleSystem>();
    // The system stays silent until something plays it. With no looping and a rate of zero, all
    // its particles come from the one burst at time 0, so a count of 6 means six particles per
    // play.
    particles->SetPlayOnAwake(false);
    particles->SetLoop(false);
    particles->SetDuration(0.2f);
    particles->SetRateOverTime(0.0f);
    particles->AddBurst(0.0f, count);
    particles->SetStartLifetime(0.3f);
    // At 2.5 units a second for 0.3 s, a particle travels about 0.75 units from its origin.
    particles->SetStartSpeed(2.5f);
    particles->SetStartSize(0.15f);
    particles->SetStartColor(color);
    // Above the enemies and projectiles they burst from.
    particles->Texture().sortingOrder = 8;
    return particles;
}

// A world-space canvas over an object, `units` world units across (100 canvas units a world unit).
sys::Ref<GameObject> WorldCanvas(const sys::Ref<GameObject>& parent, const sys::Ref<engine::Camera>& camera,
                                 engine::Vector2 units) {
    auto go = engine::CreateUIObject("Canvas", parent->GetTransform());
    auto canvas = go->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->SetWorldCamera(camera);
    // The size and the scale cancel out: {1.2, 1.6} becomes 120 x 160 canvas units, and the scale
    // of 0.01 brings that back to 1.2 x 1.6 world units. Changing one factor means changing the
    // other.
    go->GetComponent<engine::RectTransform>()->SetSizeDelta({units.x * 100.0f, units.y * 100.0f});
    go->GetTransform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    return go;
}

// Assembles one enemy with its body, visuals, tap button and health bar. `root` has to be inactive
// at this point, because the presenter's fields are filled in step by step after the component is
// added.
sys::Ref<Presentation::EnemyPresenter> BuildEnemy(engine::AssetDatabase& assets,
                                                  const sys::Ref<GameObject>& root,
                                                  const sys::Ref<engine::Camera>& camera, int index) {
    using namespace Presentation;
    auto object = GameObject::Create("Enemy" + std::to_string(index), root->GetTransform());
    object->SetLayer(EnemyLayer);
    auto presenter = object->AddComponent<EnemyPresenter>();
    presenter->rigidBody = object->AddComponent<engine::Rigidbody2D>();
    // A kinematic body is not pushed by forces or contacts, and the trigger collider reports
    // overlaps without blocking. Its circle is 1.0 across, slightly wider than the 0.9 body quad.
    presenter->rigidBody->SetBodyType(engine::physics2d::BodyType::Kinematic);
    auto collider = object->AddComponent<engine::CircleCollider2D>();
    collider->SetRadius(0.5f);
    collider->SetIsTrigger(true);

    // The spawn grows the shadow to a quarter of its sprite's size, so the sprite holds its flat
    // shape: 3.6 x 1 units, 0.9 x 0.25 once grown.
    presenter->shadowSprite = Quad("Shadow", object, {0.0f, -0.45f, 0.0f}, {0.25f, 0.25f}, Art::Shadow, 1);
    presenter->shadowSprite->SetSprite(
        engine::Sprite::Create("Shadow", "", engine::Rect{0.0f, 0.0f, 360.0f, 100.0f}));
    // Body, flash and eyes share this transform while the shadow hangs directly on the enemy, so
    // moving or scaling the visuals leaves the shadow where it is.
    auto visuals = GameObject::Create("Visuals", object->GetTransform());
    presenter->visuals = visuals->GetTransform();
    auto body = Quad("Body", visuals, {0.0f, 0.0f, 0.0f}, {0.9f, 0.9f}, Art::Enemy, 2);
    // A white overlay of the body that flashes on a hit and is transparent otherwise.
    auto flash =
        Quad("Flash", visuals, {0.0f, 0.0f, 0.0f}, {0.9f, 0.9f}, engine::Color(1.0f, 1.0f, 1.0f, 0.0f), 3);
    // Order 4 puts the eyes above the flash at 3, so a hit whitens the body but not the eyes.
    Quad("Eyes", visuals, {0.0f, 0.15f, 0.0f}, {0.5f, 0.12f}, engine::Color(1.0f, 0.95f, 0.8f, 1.0f), 4);
    presenter->configPresenter = object->AddComponent<EnemyConfigPresenter>();
    // Just the body is listed, which keeps the flash overlay and the eyes out of the config
    // presenter's reach.
    presenter->configPresenter->enemySprites = {body};

    // The tap button covers the enemy; the health bar floats above it.
    auto canvas = WorldCanvas(object, camera, {1.2f, 1.6f});
    // The button takes the lower 70% of the canvas, 1.2 x 1.12 world units, and the bar starts at
    // 80%, so the two do not overlap.
    presenter->tapButton = Button("TapButton", canvas, {{0.0f, 0.0f}, {1.0f, 0.7f}}, "", Colors::Dim, 1.0f);
    // The image is made fully transparent instead of being removed, so the button keeps its
    // graphic while the enemy behind it stays visible.
    presenter->tapButton->GetComponent<engine::Image>()->SetColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    auto bar = FillBar("HealthBar", canvas, {{0.05f, 0.8f}, {0.95f, 0.9f}}, Colors::Danger);
    presenter->healthPresenter = bar->GetGameObject()->AddComponent<HealthPresenter>();
    presenter->healthPresenter->healthSlider = bar;
    presenter->healthPresenter->flashRenderers = {flash};
    // The bar is display only; as a raycast target it could take taps meant for something behind
    // it.
    bar->GetComponent<engine::Image>()->SetRaycastTarget(false);

    BindAsset(assets, presenter->attacksController, "Services/AttacksController");
    BindAsset(assets, presenter->levelController, "Services/LevelController");
    return presenter;
}

sys::Ref<Presentation::HeroPresenter> BuildHeroTemplate(const sys::Ref<GameObject>& root) {
    using namespace Presentation;
    auto object = GameObject::Create("Hero", root->GetTransform());
    // Switched off before any component is added and left off: this is the pattern the hero pool
    // is configured with, not a hero on the field.
    object->SetActive(false);
    auto presenter = object->AddComponent<HeroPresenter>();
    presenter->configPresenter = object->AddComponent<HeroConfigPresenter>();
    auto back = Quad("Body", object, {0.0f, 0.0f, 0.0f}, {0.8f, 0.8f}, Art::Hero, 4);
    presenter->configPresenter->backSprites = {back};
    auto pivot = GameObject::Create("WeaponPivot", object->GetTransform());
    pivot->GetTransform()->SetLocalPosition({0.0f, 0.1f, 0.0f});
    // Centred 0.45 from the pivot and 0.7 long, the weapon runs from 0.1 to 0.8, so turning the
    // pivot swings it around its rear end.
    auto weapon = Quad("Weapon", pivot, {0.45f, 0.0f, 0.0f}, {0.7f, 0.16f}, Art::Weapon, 5);
    presenter->configPresenter->weaponSprites = {weapon};
    presenter->shootingPresenter = object->AddComponent<HeroShootingPresenter>();
    presenter->shootingPresenter->weaponPivot = pivot->GetTransform();
    // Attached to the pivot, not to the weapon quad, whose 0.7 x 0.16 scale would distort it. At
    // 0.85 it sits just beyond the weapon's tip at 0.8 and turns along with it.
    auto muzzle = GameObject::Create("Muzzle", pivot->GetTransform());
    muzzle->GetTransform()->SetLocalPosition({0.85f, 0.0f, 0.0f});
    // The same two keys select the projectile templates in PrepareProjectileTemplates, so renaming
    // a skill means changing both places.
    presenter->shootingPresenter->presentationConfigs = {
        {"GunnerProjectileSkill", Burst("GunnerFlash", muzzle, Art::Bullet, 4)},
        {"FlamerProjectileSkill", Burst("FlamerFlash", muzzle, Art::Fireball, 6)}};
    return presenter;
}

void BuildGame(engine::AssetDatabase& assets) {
    using namespace Presentation;
    // PrepareProjectileTemplates skips this call when the factory already has its templates, so
    // the scene makes it too. Repeating it sets the same names and masks.
    ConfigureBattleLayers();
    // The scene's root (empty: the battlefield is drawn in the world, below every canvas).
    Canvas("Game", GameOrder);
    auto cameraObject = GameObject::Create("Main Camera");
    cameraObject->GetTransform()->SetPosition({0.0f, 1.5f, -10.0f});
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // The orthographic size is half the height of the view: from y = 1.5 the camera sees -7.5 to
    // 10.5. The grass spans -8.5 to 11.5, one unit more at either end.
    camera->SetOrthographicSize(9.0f);
    camera->SetBackgroundColor(Art::Grass);
    cameraObject->AddComponent<engine::Physics2DRaycaster>();

    // Enemies come down the road from the top towards the fort's wall, where the heroes stand.
    auto field = GameObject::Create("Battlefield");
    // Negative orders keep the ground below the enemies' shadows at 1. The road ends at y = -3,
    // where the yard begins, and the wall covers the yard from -3.75 to -3.05.
    Quad("Grass", field, {0.0f, 1.5f, 0.0f}, {12.0f, 20.0f}, Art::Grass, -10);
    Quad("Road", field, {0.0f, 4.0f, 0.0f}, {5.6f, 14.0f}, Art::Road, -9);
    Quad("Yard", field, {0.0f, -6.0f, 0.0f}, {12.0f, 6.0f}, Art::Yard, -8);
    Quad("FortWall", field, {0.0f, -3.4f, 0.0f}, {12.0f, 0.7f}, Art::Wall, -7);
    // Seven merlons at x = -4.5, -3.0 and so on to 4.5, centred on the wall with gaps of 0.8
    // between them. Their lower edge at -3.1 dips just under the wall's top, so no slit shows.
    for (int i = 0; i < 7; ++i) {
        Quad("Merlon" + std::to_string(i + 1), field, {-4.5f + 1.5f * static_cast<float>(i), -2.9f, 0.0f},
             {0.7f, 0.4f}, Art::Wall, -7);
    }

    auto enemies = GameObject::Create("Enemies");
    // Kept inactive until the presenter list is full and the model is bound, so the collection
    // does not start on a partly filled list.
    enemies->SetActive(false);
    auto collection = enemies->AddComponent<EnemyCollectionPresenter>();
    for (int i = 0; i < EnemyPresenterCount; ++i) {
        collection->enemyPresenters.push_back(BuildEnemy(assets, enemies, camera, i + 1));
    }
    BindModel(assets, *collection, "Services/LevelWaveController");
    enemies->SetActive(true);

    auto heroes = GameObject::Create("Heroes");
    heroes->SetActive(false);
    auto heroCollection = heroes->AddComponent<HeroCollectionPresenter>();
    auto manager =
        assets.Load<ReactiveAssets::PooledReactiveAssetReferenceComponents<Heroes::IHero>::ManagerAsset>(
            "Services/PooledReferenceManager");
    // The template is itself a child of `heroes` and so belongs to this scene, unlike the
    // projectile templates, which are kept across scene loads.
    heroCollection->heroPresenters.Configure(manager, BuildHeroTemplate(heroes), heroes->GetTransform(),
                                             false, 0);
    BindModel(assets, *heroCollection, "Services/HeroSpawnController");

    // As a child of `heroes`, this object is inactive too until the end of the function, by which
    // time both effect presenters have their particles and models.
    auto effects = GameObject::Create("Effects", heroes->GetTransform());
    auto gunner = effects->AddComponent<GunnerVFXPresenter>();
    gunner->hitParticles = Burst("GunnerHit", effects, Art::Bullet, 6);
    BindModel(assets, *gunner, "Services/HeroSpawnController");
    auto flamer = effects->AddComponent<FlamerVFXPresenter>();
    flamer->smallExplosion = Burst("SmallExplosion", effects, Art::Fireball, 8);
    flamer->bigExplosion = Burst("BigExplosion", effects, Art::Fireball, 24);
    BindModel(assets, *flamer, "Services/HeroSpawnController");
    heroes->SetActive(true);
}

void BuildGameHud(engine::AssetDatabase& assets) {
    using namespace Presentation;
    auto canvas = Canvas("GameHud", HudOrder);
    canvas->SetActive(false);
    // Inside the fort, below the heroes: the player's health and the wave.
    auto info = Rect("LevelInfo", canvas, {{0.08f, 0.04f}, {0.92f, 0.16f}});
    auto waves = BattlePopUpViews::BuildWaveProgress(info);
    auto waveRect = waves->GetGameObject()->GetComponent<engine::RectTransform>();
    // The wave text takes the top 45% of the panel and the health bar ends at 45% of its height,
    // which leaves a tenth of the panel between them.
    waveRect->SetAnchors({0.0f, 0.55f}, {1.0f, 1.0f});
    waves->GetGameObject()->GetComponent<engine::Text>()->SetFontSize(48.0f);
    BindModel(assets, *waves, "Services/LevelWaveController");

    auto bar = FillBar("PlayerHealthBar", info, {{0.0f, 0.05f}, {1.0f, 0.45f}}, Colors::Danger);
    bar->GetComponent<engine::Image>()->SetRaycastTarget(false);
    auto health = bar->GetGameObject()->AddComponent<HealthPresenter>();
    health->healthSlider = bar;
    auto text = Label("HealthText", bar->GetGameObject(), Stretch, "", 36.0f);
    auto view = text->GetGameObject()->AddComponent<UI::TextView>();
    view->text = text;
    // The format takes two values: 75 and 100 read as "75/100".
    view->SetFormatString("{0}/{1}", 2);
    health->healthText = view;
    // The bar is drawn by the same HealthPresenter type the enemies use; this component connects
    // it to the level controller for the player.
    auto player = bar->GetGameObject()->AddComponent<PlayerHealthPresenter>();
    player->healthPresenter = health;
    BindModel(assets, *player, "Services/LevelController");
    BuildIncomeAdButtons(assets, canvas);
    canvas->SetActive(true);
}

// P has to be a component with a `sceneLoader` reference and a bindable model that
// BuildLevelResultPopUp accepts. `name` is just the canvas object's name, while `sceneName`
// selects the loader asset.
template <class P>
void BuildResultPopUp(engine::AssetDatabase& assets, const std::string& name, const std::string& sceneName,
                      const std::string& title, const std::string& continueLabel) {
    auto screen = Canvas(name, PopUpOrder);
    screen->SetActive(false);
    auto presenter = screen->AddComponent<P>();
    Presentation::BattlePopUpViews::BuildLevelResultPopUp(screen, presenter, title, continueLabel);
    // This is the loader of the pop-up's own scene, not of the scene that follows it.
    BindAsset(assets, presenter->sceneLoader, SceneLoaderAsset(sceneName));
    BindModel(assets, *presenter, "Services/LevelController");
    screen->SetActive(true);
}

void BuildSkillChoicePopUp(engine::AssetDatabase& assets) {
    using namespace Presentation;
    auto screen = Canvas("SkillChoicePopUp", PopUpOrder);
    screen->SetActive(false);
    auto view = BattlePopUpViews::BuildSkillChoicePopUp(screen);
    auto hero = view.heroPanel->AddComponent<HeroConfigPresenter>();
    auto name = Label("HeroName", view.heroPanel, Stretch, "", 48.0f, Colors::Title);
    auto nameView = name->GetGameObject()->AddComponent<UI::TextView>();
    nameView->text = name;
    hero->nameTexts = {nameView};
    view.presenter->heroConfigPresenter = hero;
    BindAsset(assets, view.presenter->skillChoiceSceneLoader, SceneLoaderAsset(Scenes::SkillChoicePopUp));
    BindModel(assets, *view.presenter, "Services/SkillChoiceController");
    // Each entry has its own controller reference. All are bound to the asset that is also the
    // pop-up's model, so the choices shown and the choice made go through one controller.
    for (const auto& entry : view.entries) {
        BindAsset(assets, entry.entry->choiceController, "Services/SkillChoiceController");
    }
    screen->SetActive(true);
}

sys::Ref<Presentation::ProjectilePresenter> ProjectileTemplate(const std::string& name, float size,
                                                               engine::Color color) {
    auto object = GameObject::Create(name);
    object->SetActive(false);
    // The factory asset holds on to these presenters across scene changes. Without this, loading a
    // scene would destroy them, and PrepareProjectileTemplates would not rebuild them because its
    // list is no longer empty. The object is created without a parent, as a root.
    engine::DontDestroyOnLoad(object);
    object->SetLayer(ProjectileLayer);
    auto presenter = object->AddComponent<Presentation::ProjectilePresenter>();
    presenter->rb = object->AddComponent<engine::Rigidbody2D>();
    presenter->rb->SetBodyType(engine::physics2d::BodyType::Dynamic);
    // No gravity, so a dynamic body keeps the velocity it is given and does not drop.
    presenter->rb->SetGravityScale(0.0f);
    auto collider = object->AddComponent<engine::CircleCollider2D>();
    // `size` is the diameter of the quad, so the bullet's 0.25 gives a radius of 0.125 and the
    // collider matches what is drawn.
    collider->SetRadius(size * 0.5f);
    collider->SetIsTrigger(true);
    presenter->collider = collider;
    // Order 6 draws projectiles above enemies and weapons, which go up to 5, and below the bursts
    // at 8.
    presenter->visuals = Quad("Visuals", object, {0.0f, 0.0f, 0.0f}, {size, size}, color, 6)->GetGameObject();
    return presenter;
}

} // namespace

void ConfigureBattleLayers() {
    engine::LayerMask::SetLayerName(EnemyLayer, "Enemies");
    engine::LayerMask::SetLayerName(ProjectileLayer, "Projectiles");
    // A mask has one bit per layer: enemies get 1 << 9 = 512 and projectiles 1 << 8 = 256. Both
    // sides name each other and not themselves, so enemies ignore enemies and projectiles ignore
    // projectiles.
    engine::Physics2D::SetLayerCollisionMask(EnemyLayer, 1u << ProjectileLayer);
    engine::Physics2D::SetLayerCollisionMask(ProjectileLayer, 1u << EnemyLayer);
}

void PrepareProjectileTemplates(engine::AssetDatabase& assets) {
    auto factory = assets.Load<Presentation::ProjectileFactoryReactiveAsset>(ProjectileFactoryAssetPath);
    // A filled list means an earlier call did the work; building again would leave a second set of
    // persistent objects behind.
    if (!factory->ProjectileConfigs.empty()) {
        return;
    }
    ConfigureBattleLayers();
    factory->ProjectileConfigs = {
        {"GunnerProjectileSkill", ProjectileTemplate("Bullet", 0.25f, Art::Bullet)},
        {"FlamerProjectileSkill", ProjectileTemplate("Fireball", 0.45f, Art::Fireball)}};
}

void RegisterBattleScenes(engine::SceneSystem& scenes, engine::AssetDatabase& assets) {
    // The callbacks run after this function has returned, so they copy a pointer to the database,
    // which must outlive their registration.
    engine::AssetDatabase* db = &assets;
    scenes.Register(Scenes::Game, [db](engine::Scene&) { BuildGame(*db); });
    scenes.Register(Scenes::GameHud, [db](engine::Scene&) { BuildGameHud(*db); });
    scenes.Register(Scenes::SkillChoicePopUp, [db](engine::Scene&) { BuildSkillChoicePopUp(*db); });
    scenes.Register(Scenes::GameWonPopUp, [db](engine::Scene&) {
        BuildResultPopUp<Presentation::LevelWonPopUpPresenter>(*db, "GameWonPopup", Scenes::GameWonPopUp,
                                                               "Victory!", "Next level");
    });
    scenes.Register(Scenes::GameLostPopUp, [db](engine::Scene&) {
        BuildResultPopUp<Presentation::LevelLostPopUpPresenter>(*db, "GameLostPopup", Scenes::GameLostPopUp,
                                                                "The fort has fallen", "Try again");
    });
}

} // namespace Kavo::Ringfort::Bootstrapping
