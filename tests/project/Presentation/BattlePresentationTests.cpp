/*
 * Checks battle presenters against domain controllers that the tests drive by hand. A test puts
 * enemies or heroes into reactive collections, binds a presenter with Model()->Set, then reads
 * back transforms, active flags, health and logged errors. The fixture's level, attacks, tickables
 * and waves are shared, so a tap or shot passes through the same attacks controller the enemies
 * were built with. Time moves in two separate ways: Frames advances the engine for animations and
 * flashes, while tickables->Tick advances skills. Presenters are wired up before they are bound,
 * because binding is the point where they start to react.
 */
#include "../Domain/BattleRig.h"
#include "Domain/Attacks/AttacksController.h"
#include "Domain/Constants/AttackSourceIds.h"
#include "Domain/Constants/StatIds.h"
#include "Domain/Enemies/Enemy.h"
#include "Domain/Heroes/HeroFactory.h"
#include "Presentation/Battle/EnemyPresenters.h"
#include "Presentation/Battle/HealthPresenter.h"
#include "Presentation/Battle/HeroPresenters.h"
#include "Presentation/Battle/ProjectilePresenters.h"
#include "common/UI/UiTest.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "rx/ReactiveCollection.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace Kavo::Ringfort;
using namespace Kavo::Ringfort::Presentation;
using battletest::FakeLevel;

// Wave controller reduced to a list the test edits directly. Presenters bound to it and skills
// built with it look at the same collection, so adding or removing an enemy there is enough to
// drive both.
class FakeWaves final : public Level::ILevelWaveController {
public:
    // Hands out the live collection behind a read-only interface, not a snapshot, so enemies added
    // after binding still reach whoever subscribed.
    sys::Ref<rx::IReadOnlyReactiveCollection<sys::Ref<Enemies::IEnemy>>> ActiveEnemies() const override {
        return enemies;
    }
    const std::vector<sys::Ref<Skills::ISkillController>>& ActiveGeneralSkills() const override {
        return none;
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> CurrentWave() const override { return wave; }
    std::int32_t MaxWave() const override { return 1; }
    sys::Ref<rx::ReactiveCollection<sys::Ref<Enemies::IEnemy>>> enemies =
        sys::MakeRef<rx::ReactiveCollection<sys::Ref<Enemies::IEnemy>>>();
    // Has to be a member because ActiveGeneralSkills returns a reference; a vector local to that
    // method would be gone before the caller could read it.
    std::vector<sys::Ref<Skills::ISkillController>> none;
    sys::Ref<rx::ReactiveProperty<std::int32_t>> wave = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(1);
};

// Hero list filled by the test. Heroes can be put in before a presenter is bound, which lets a
// test cover the ones already present at binding time.
class FakeSpawner final : public Heroes::IHeroSpawnController {
public:
    sys::Ref<rx::IReadOnlyReactiveCollection<sys::Ref<Heroes::IHero>>> ActiveHeroes() const override {
        return heroes;
    }
    sys::Ref<rx::ReactiveCollection<sys::Ref<Heroes::IHero>>> heroes =
        sys::MakeRef<rx::ReactiveCollection<sys::Ref<Heroes::IHero>>>();
};

// Shared fixture: one level, one attacks controller, one tick source and one enemy config serve
// the enemies, skills and presenters of a test, so an effect started in one of them can be
// observed in another.
struct BattlePresentationTest : UiTest {
    void SetUp() override {
        UiTest::SetUp();
        // With 7 tap damage and 50 health, one tap leaves 50 - 7 = 43, the figure the tap checks
        // below look for. Changing either number means changing those checks too.
        level->config->Value()->PlayerTapDamage = 7.0f;
        enemyConfig->Id = "grunt";
        enemyConfig->Health = 50;
        enemyConfig->AttackRange = -100.0f;
    }
    // Releases the component references before the base class tears down. Left alone, these
    // members would live until the fixture itself is destroyed, which is after UiTest::TearDown
    // has run.
    void TearDown() override {
        presenters.clear();
        collection = nullptr;
        UiTest::TearDown();
    }

    // An enemy presenter object as the game scene has it: body, visuals with a shadow, a health bar.
    sys::Ref<EnemyPresenter> MakeEnemyPresenter(const sys::Ref<engine::Transform>& parent) {
        auto object = Object("Enemy");
        // The parent is set before components are added, so under MakeCollection's inactive root
        // the presenter is put together in a switched-off hierarchy. The projectile test passes
        // nullptr and gets an enemy without a parent.
        object->GetTransform()->SetParent(parent);
        auto presenter = object->AddComponent<EnemyPresenter>();
        presenter->rigidBody = object->AddComponent<engine::Rigidbody2D>();
        auto visuals = Object("Visuals");
        visuals->GetTransform()->SetParent(object->GetTransform());
        presenter->visuals = visuals->GetTransform();
        auto shadow = Object("Shadow");
        // Visuals, shadow and health bar are siblings under the enemy object, so hiding or moving
        // one of them does not carry the others along.
        shadow->GetTransform()->SetParent(object->GetTransform());
        presenter->shadowSprite = shadow->AddComponent<engine::SpriteRenderer>();
        auto bar = Object("Health");
        bar->GetTransform()->SetParent(object->GetTransform());
        presenter->healthPresenter = bar->AddComponent<HealthPresenter>();
        presenter->tapButton = object->AddComponent<engine::Button>();
        // As a scene stores them (a copy keeps its stored references).
        presenter->attacksController->SetDefaultValue(sys::Ref<Attacks::IAttacksController>(attacks));
        presenter->levelController->SetDefaultValue(sys::Ref<Level::ILevelController>(level));
        return presenter;
    }
    // Builds a collection with the given number of ready presenters and binds it to waves. The
    // root stays inactive while the pool is filled and the model set, so the collection becomes
    // active with its pool complete.
    void MakeCollection(int pool) {
        auto root = Object("Enemies");
        root->SetActive(false);
        collection = root->AddComponent<EnemyCollectionPresenter>();
        for (int i = 0; i < pool; ++i) {
            // The fixture's vector and the collection's pool refer to the same presenters, which
            // is how a test can reach one by index before an enemy has claimed it.
            presenters.push_back(MakeEnemyPresenter(root->GetTransform()));
            collection->enemyPresenters.push_back(presenters.back());
        }
        collection->Model()->Set(sys::Ref<Level::ILevelWaveController>(waves));
        root->SetActive(true);
    }
    // Builds an enemy and announces it through waves. It is complete before Add, since a bound
    // collection reacts during that call: tests ask for PresenterOf straight afterwards without
    // running a frame. The callback gives a constant 0, so nothing there varies between runs.
    // Enemies share enemyConfig and so start with the same 50 health.
    sys::Ref<Enemies::Enemy> AddEnemy(engine::Vector2 at) {
        auto enemy =
            sys::MakeRef<Enemies::Enemy>(enemyConfig, at, level, attacks, tickables, [] { return 0.0f; });
        waves->enemies->Add(enemy);
        return enemy;
    }

    testsupport::LogCapture log;
    sys::Ref<FakeLevel> level = sys::MakeRef<FakeLevel>();
    // Enemies, presenters and skills get this same controller, so subscribing to its events shows
    // attacks whichever of them caused them.
    sys::Ref<Attacks::AttacksController> attacks = sys::MakeRef<Attacks::AttacksController>();
    // Skills move forward when a test calls Tick on this, independently of the engine time that
    // Frames advances.
    sys::Ref<Kavo::Ticks::CompositeTickable> tickables = sys::MakeRef<Kavo::Ticks::CompositeTickable>();
    sys::Ref<FakeWaves> waves = sys::MakeRef<FakeWaves>();
    sys::Ref<Enemies::EnemyConfig> enemyConfig = sys::MakeRef<Enemies::EnemyConfig>();
    std::vector<sys::Ref<EnemyPresenter>> presenters;
    sys::Ref<EnemyCollectionPresenter> collection;
};

// Follows one presenter on its round trip out of a pool of two: lent to an enemy, kept through the
// death animation, then idle again.
TEST_F(BattlePresentationTest, EnemiesArePlacedPooledAndReturnedAfterTheirDeathAnimation) {
    MakeCollection(2);
    auto first = AddEnemy({1.0f, 6.0f});
    auto presenter = collection->PresenterOf(first);
    ASSERT_NE(presenter, nullptr);
    EXPECT_TRUE(presenter->GetGameObject()->ActiveSelf());
    // No frame has run since the enemy was added, so the presenter must set the body's position as
    // it takes the enemy on.
    EXPECT_FLOAT_EQ(presenter->rigidBody->Position().x, 1.0f);
    EXPECT_FLOAT_EQ(presenter->rigidBody->Position().y, 6.0f);
    EXPECT_FALSE(presenter->healthPresenter->GetGameObject()->ActiveSelf()); // hidden until hurt

    presenter->tapButton->OnClick().Invoke(); // a player's tap
    EXPECT_FLOAT_EQ(first->Health()->CurrentHealth()->Value(), 43.0f);
    EXPECT_TRUE(presenter->healthPresenter->GetGameObject()->ActiveSelf());

    // Removing a single enemy counts as a death and keeps the presenter busy for its animation,
    // unlike Clear, which returns presenters at once.
    waves->enemies->Remove(first);
    Frames(10, 0.05); // half of the 0.8 s death animation
    EXPECT_TRUE(presenter->GetGameObject()->ActiveSelf());
    EXPECT_EQ(collection->IdleCount(), 1u);
    // The first ten frames of 0.05 s add up to 0.5 s, when the presenter is still visible and one
    // of two is idle. These ten bring the total to 1.0 s, so the return to the pool must fall
    // between the two checks.
    Frames(10, 0.05);
    EXPECT_FALSE(presenter->GetGameObject()->ActiveSelf());
    EXPECT_EQ(collection->IdleCount(), 2u);
}

// Two enemies meet a pool of one, so the second can be shown only if the collection makes another
// presenter.
TEST_F(BattlePresentationTest, AnEmptyPoolGrowsSoEveryEnemyIsShownAndAResetReturnsAll) {
    MakeCollection(1);
    auto a = AddEnemy({0.0f, 5.0f});
    auto b = AddEnemy({2.0f, 5.0f});
    auto grown = collection->PresenterOf(b);
    ASSERT_NE(grown, nullptr);
    EXPECT_NE(grown, collection->PresenterOf(a));
    // The grown presenter joins the pool list, taking it from 1 to 2, so later enemies can use it
    // as well.
    EXPECT_EQ(collection->enemyPresenters.size(), 2u);
    // A tap needs the attacks and level controllers, so this shows that the grown presenter has
    // them too: 50 - 7 = 43, the same as for one that was in the pool from the start.
    grown->Tap();
    EXPECT_FLOAT_EQ(b->Health()->CurrentHealth()->Value(), 43.0f);

    waves->enemies->Clear(); // a reset: back to the pool at once, no death animation
    // No frame runs between Clear and this check, and both presenters count as idle, the grown one
    // included. The link from enemy to presenter is dropped as well, so PresenterOf gives null.
    EXPECT_EQ(collection->IdleCount(), 2u);
    EXPECT_EQ(collection->PresenterOf(a), nullptr);
}

TEST_F(BattlePresentationTest, HealthFlashesOncePerHalfSecondAndAnEmptyMaximumShowsEmpty) {
    auto object = Object("Bar");
    auto bar = object->AddComponent<HealthPresenter>();
    auto fill = Object("Fill");
    struct Fraction final : FloatPresenter {
        ENGINE_CLONEABLE(Fraction)
        float shown = -1.0f;
        void OnModelChanged(const float& v) override { shown = v; }
    };
    auto fraction = fill->AddComponent<Fraction>();
    bar->healthSlider = fraction;
    auto health = sys::MakeRef<Health::HealthController>(100.0f);
    bar->Model()->Set(sys::Ref<Health::IHealthController>(health));
    EXPECT_FLOAT_EQ(fraction->shown, 1.0f);
    // The first hit starts a flash and the tenth lands about 0.36 s later, still inside the half
    // second, so the count stays at 1. The fraction is not held back in the same way: ten points
    // off 100 give 0.9.
    for (int i = 0; i < 10; ++i) {
        health->Damage(1.0f);
        Frames(1, 0.04); // ten hits within 0.4 s
    }
    EXPECT_EQ(bar->FlashCount(), 1);
    EXPECT_FLOAT_EQ(fraction->shown, 0.9f);
    // Another 0.25 s makes about 0.65 s since the first hit, so the half second is over. The heal
    // that follows therefore stays without a flash because it is a heal, and the next damage may
    // flash again.
    Frames(5, 0.05);
    health->Heal(5.0f); // a heal never flashes
    EXPECT_EQ(bar->FlashCount(), 1);
    health->Damage(1.0f);
    EXPECT_EQ(bar->FlashCount(), 2);

    // A maximum of zero leaves nothing to divide by, and 0/0 in floating point is NaN. The bar has
    // to give the slider 0 instead.
    health->SetMaxHealth(0.0f);
    EXPECT_FLOAT_EQ(fraction->shown, 0.0f);
    EXPECT_FALSE(std::isnan(fraction->shown));
    bar->Model()->Set(nullptr);
    EXPECT_FLOAT_EQ(fraction->shown, 0.0f);
}

// Binds a hero that has one real gunner skill, then lets the skill fire at enemies placed so that
// the sign of the aim's x decides whether the weapon is mirrored.
TEST_F(BattlePresentationTest, HeroesStandOnTheirSlotAndTheWeaponMirrorsWhenAimingLeft) {
    auto hero = sys::MakeRef<battletest::FakeHero>();
    hero->config->Id = "gunner";
    hero->config->DisplayName = "Gunner";
    hero->stats = Heroes::HeroFactory::StatsFor("gunner");
    hero->position->SetValue({-1.5f, -2.5f});
    auto gunnerConfig = sys::MakeRef<Skills::GunnerProjectileSkillConfig>();
    gunnerConfig->Id = "GunnerProjectileSkill";
    // At one attack per second, a Tick of 1.0 is long enough for one shot, so the Tick calls below
    // act as single shots.
    gunnerConfig->AttacksPerSecond = 1.0f;
    auto projectiles = sys::MakeRef<battletest::FakeProjectileFactory>();
    auto skill = sys::MakeRef<Projectiles::GunnerProjectileSkillController>(gunnerConfig, hero, level, waves,
                                                                            attacks, tickables, projectiles);
    // The skill is initialized and listed on the hero before the presenter is bound, so the
    // binding already finds it among the hero's skills.
    skill->Initialize();
    hero->skills.push_back(skill);

    auto object = Object("Hero");
    auto presenter = object->AddComponent<HeroPresenter>();
    auto pivot = Object("Pivot");
    pivot->GetTransform()->SetParent(object->GetTransform());
    presenter->shootingPresenter = object->AddComponent<HeroShootingPresenter>();
    presenter->shootingPresenter->weaponPivot = pivot->GetTransform();
    presenter->Model()->Set(sys::Ref<Heroes::IHero>(hero));
    EXPECT_FLOAT_EQ(object->GetTransform()->Position().x, -1.5f);
    EXPECT_FLOAT_EQ(object->GetTransform()->Position().y, -2.5f);

    // From the hero at (-1.5, -2.5) the aim is (-2.5, 4.5). Its x is negative, so the pivot's y
    // scale becomes -1.
    AddEnemy({-4.0f, 2.0f}); // up and to the left
    tickables->Tick(1.0f);
    EXPECT_FLOAT_EQ(pivot->GetTransform()->LocalScale().y, -1.0f);
    EXPECT_EQ(log->Count(sys::LogLevel::Error), 1u); // no look for this skill: said once, skipped
    // A second shot with the same skill must leave the error count at 1, so a missing look does
    // not fill the log while a hero keeps firing.
    tickables->Tick(1.0f);
    EXPECT_EQ(log->Count(sys::LogLevel::Error), 1u);
    // The old target is removed first, so the next shot has to aim at the new enemy. That aim is
    // (0, 8.5): an x of exactly 0 counts as not left, and the scale goes back to 1.
    waves->enemies->Clear();
    AddEnemy({-1.5f, 6.0f}); // straight up
    tickables->Tick(1.0f);
    EXPECT_FLOAT_EQ(pivot->GetTransform()->LocalScale().y, 1.0f);
}

TEST_F(BattlePresentationTest, ProjectilesLaunchReportLivingEnemiesOnlyAndParkWhenHandedBack) {
    auto templateObject = Object("Bullet");
    // The template stays inactive because it is a pattern for the pool's bullets, not a bullet in
    // play.
    templateObject->SetActive(false);
    auto prefab = templateObject->AddComponent<ProjectilePresenter>();
    prefab->rb = templateObject->AddComponent<engine::Rigidbody2D>();
    prefab->collider = templateObject->AddComponent<engine::CircleCollider2D>();
    // Maps a skill id to its template and prepares four bullets for it, so four are idle before
    // anything has been fired.
    ProjectileFactory factory({{"GunnerProjectileSkill", prefab}}, 4);
    EXPECT_EQ(factory.IdleCount("GunnerProjectileSkill"), 4u);

    auto config = sys::MakeRef<Skills::GunnerProjectileSkillConfig>();
    config->Id = "GunnerProjectileSkill";
    config->MaxTravelDistance = 3.0f;
    auto hero = sys::MakeRef<battletest::FakeHero>();
    hero->stats = Heroes::HeroFactory::StatsFor("gunner");
    // The factory lives on the stack, so the shared pointer passed to the skill gets a deleter
    // that does nothing; the default one would delete a stack object. The pointer must not be used
    // once the factory is out of scope.
    auto skill = sys::MakeRef<Projectiles::GunnerProjectileSkillController>(
        config, hero, level, waves, attacks, tickables,
        sys::Ref<Projectiles::ProjectileSkillController::ProjectileFactoryType>(&factory, [](auto*) {}));
    struct Case {
        engine::Vector2 direction;
        float rotation;
    };
    // Velocity is direction times speed: at speed 5, up gives (0, 5) and right gives (5, 0),
    // compared with a small tolerance for rounding.
    for (const auto& c : {Case{{0.0f, 1.0f}, 0.0f}, Case{{1.0f, 0.0f}, -90.0f}}) {
        auto bullet = std::dynamic_pointer_cast<ProjectilePresenter>(
            factory.Create({"GunnerProjectileSkill", {0.0f, 0.0f}, c.direction, 5.0f}));
        ASSERT_NE(bullet, nullptr);
        EXPECT_NEAR(bullet->rb->Velocity().x, c.direction.x * 5.0f, 1e-4f);
        EXPECT_NEAR(bullet->rb->Velocity().y, c.direction.y * 5.0f, 1e-4f);
        // Dispose hands the bullet back instead of destroying it, so after both rounds the idle
        // count is 4 again.
        bullet->Dispose();
    }
    EXPECT_EQ(factory.IdleCount("GunnerProjectileSkill"), 4u);
    // An id without a template throws rather than giving back null, so a misnamed skill shows up
    // at the call.
    EXPECT_THROW(factory.Create({"nope", {}, {0.0f, 1.0f}, 1.0f}), sys::ArgumentOutOfRangeException);

    // A hit on a dead enemy passes through; after the hand-back nothing is reported.
    auto enemyPresenter = MakeEnemyPresenter(nullptr);
    // The collider sits on the same object as the EnemyPresenter, which lets a bullet get from the
    // collider it touched to the enemy behind it.
    auto enemyCollider = enemyPresenter->GetGameObject()->AddComponent<engine::CircleCollider2D>();
    auto enemy = AddEnemy({0.0f, 2.0f});
    // No collection is used in this test, so the presenter is tied to its enemy by hand.
    enemyPresenter->Model()->Set(sys::Ref<Enemies::IEnemy>(enemy));
    auto bullet = std::dynamic_pointer_cast<ProjectilePresenter>(
        factory.Create({"GunnerProjectileSkill", {0.0f, 0.0f}, {0.0f, 1.0f}, 5.0f}));
    // The bullet reports hits to the skill set here; the ones in the loop above needed none, as
    // only their launch was checked.
    bullet->SetModel(skill);
    int hits = 0;
    auto sub = attacks->OnEnemyAttacked()->Subscribe([&](const Attacks::EnemyAttackedEvent&) { ++hits; });
    // 1000 damage against 50 health kills the enemy, yet its presenter and collider stay. The
    // trigger is then called directly, without a physics step, and must raise no attack event.
    enemy->Health()->Damage(1000.0f);
    bullet->OnTriggerEnter2D(enemyCollider);
    EXPECT_EQ(hits, 0);
    bullet->Dispose();
    EXPECT_FALSE(bullet->IsActive());
    bullet->OnTriggerEnter2D(enemyCollider);
    EXPECT_EQ(hits, 0);
}

// Fires a real flamer skill with a fake projectile factory, so hits are reported by hand and the
// choice and placing of the explosion can be read from the two particle systems.
TEST_F(BattlePresentationTest, FlamerExplosionsScaleWithTheRadiusAndEffectsFollowHeroesAlreadyThere) {
    auto hero = sys::MakeRef<battletest::FakeHero>();
    hero->config->Id = "flamer";
    // Supplies the stat map that the radius is looked up in further down; at() throws if the stat
    // is not there.
    hero->stats = Heroes::HeroFactory::StatsFor("flamer");
    auto config = sys::MakeRef<Skills::FlamerProjectileSkillConfig>();
    config->Id = "FlamerProjectileSkill";
    config->AttacksPerSecond = 1.0f;
    auto projectiles = sys::MakeRef<battletest::FakeProjectileFactory>();
    auto skill = sys::MakeRef<Projectiles::FlamerProjectileSkillController>(config, hero, level, waves,
                                                                            attacks, tickables, projectiles);
    skill->Initialize();
    hero->skills.push_back(skill);
    auto spawner = sys::MakeRef<FakeSpawner>();
    spawner->heroes->Add(hero); // before the effects are bound

    auto object = Object("Effects");
    auto vfx = object->AddComponent<FlamerVFXPresenter>();
    auto big = Object("Big");
    vfx->bigExplosion = big->AddComponent<engine::ParticleSystem>();
    auto small = Object("Small");
    vfx->smallExplosion = small->AddComponent<engine::ParticleSystem>();
    vfx->Model()->Set(sys::Ref<Heroes::IHeroSpawnController>(spawner));

    auto target = AddEnemy({1.0f, 4.0f});
    tickables->Tick(1.0f);
    // The fake factory keeps what the skill fired, and the newest entry is passed back as the one
    // that hit. With radius 0 the small explosion is moved to the target at x = 1.
    skill->OnHitEnemy(projectiles->made.back(), target); // radius 0
    EXPECT_FLOAT_EQ(small->GetTransform()->Position().x, 1.0f);
    auto radius = hero->stats.at(Constants::StatIds::Flamer::FlamerExplosionRadius)->Add(5.0f);
    // Another second brings another shot, so made.back() is now a projectile fired after the
    // radius had grown. At radius 5 the big explosion is used, with a scale of 1.
    tickables->Tick(1.0f);
    skill->OnHitEnemy(projectiles->made.back(), target);
    EXPECT_FLOAT_EQ(big->GetTransform()->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(big->GetTransform()->Position().y, 4.0f);
}

} // namespace

#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Covers the whole way from a screen click through camera, canvas and button to the enemy's
// health, where the other tests invoke the button or Tap directly.
TEST_F(BattlePresentationTest, AClickAtTheEnemysScreenPointDealsTapDamage) {
    auto cameraObject = Object("Main Camera");
    cameraObject->GetTransform()->SetPosition({0.0f, 3.0f, -10.0f});
    auto camera = cameraObject->AddComponent<engine::Camera>();
    // Orthographic size is half the height of the view, so from y = 3 the camera covers -3 to 9
    // and the enemy at y = 5 is inside.
    camera->SetOrthographicSize(6.0f);

    MakeCollection(1);
    auto enemyObject = presenters[0]->GetGameObject();
    // The enemy's small world-space canvas with its tap button, one world unit across.
    auto canvasObject = engine::CreateUIObject("Canvas", enemyObject->GetTransform());
    auto canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas->SetRenderMode(engine::RenderMode::WorldSpace);
    canvas->SetWorldCamera(camera);
    canvasObject->GetComponent<engine::RectTransform>()->SetSizeDelta({100.0f, 100.0f});
    // 100 canvas units at a scale of 0.01 give one world unit, so the click target is about as
    // large as the enemy.
    canvasObject->GetTransform()->SetLocalScale({0.01f, 0.01f, 0.01f});
    auto buttonObject = engine::CreateUIObject("TapButton", canvasObject->GetTransform());
    buttonObject->GetComponent<engine::RectTransform>()->SetSizeDelta({100.0f, 100.0f});
    // The image gives the button a graphic that a pointer can hit.
    buttonObject->AddComponent<engine::Image>();
    presenters[0]->tapButton = buttonObject->AddComponent<engine::Button>();
    // MakeCollection had already bound the presenters with their first button. Going through null
    // makes the second Set a change of value even though waves is the same object.
    collection->Model()->Set(nullptr);
    collection->Model()->Set(sys::Ref<Level::ILevelWaveController>(waves)); // bound again with the button

    auto enemy = AddEnemy({2.0f, 5.0f});
    // Frames run before the position is read, so the click point matches where the enemy stands
    // when the click arrives.
    Frames(2, 0.02);
    const auto screen = camera->WorldToScreenPoint(enemyObject->GetTransform()->Position());
    // The click is queued as input and takes effect in the frame that follows, so health must not
    // be checked before that.
    engine->GetInput().InjectClick({screen.x, screen.y});
    Frames(1, 0.02);
    EXPECT_FLOAT_EQ(enemy->Health()->CurrentHealth()->Value(), 43.0f);
}

} // namespace
