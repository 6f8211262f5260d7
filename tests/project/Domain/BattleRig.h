// The battle's model as the start-up binds it, in one container, with a hand-driven tick stream
// and projectiles that only record what they are told.
#pragma once

#include "BattleFakes.h"
#include "Bootstrap/Runtime/BootstrappingContainer.h"
#include "Domain/Heroes/HeroFactory.h"
#include "Domain/Heroes/HeroSpawnController.h"
#include "Domain/Level/LevelController.h"
#include "Domain/Level/LevelWaveController.h"
#include "Domain/Projectiles/ProjectileSkillControllers.h"
#include "Domain/SkillChoice/SkillChoiceController.h"
#include "Domain/SkillChoice/SkillChoiceProvider.h"
#include "Domain/Skills/SkillFactory.h"
#include "Inventory/Runtime/Items/Collections/InventoryItemCollection.h"
#include "rx/ReactiveProperty.h"

namespace battletest {

using Kavo::Bootstrap::BootstrappingContainer;
using Kavo::Inventory::InventoryItemCollection;

// Neither flies nor hits anything by itself. It keeps the arguments it was made with, the skill it
// was given and the number of disposals, for a test to inspect.
class FakeProjectile final : public Projectiles::IProjectile {
public:
    // Inside the initialiser the inner `args` is the parameter, which hides the member of the same
    // name, so the move goes from the parameter into the field.
    explicit FakeProjectile(Projectiles::ProjectileFactoryConstructionArgs args) : args(std::move(args)) {}
    // Weakly, as a projectile's view does: the skill holds its projectiles in flight.
    void SetModel(const sys::Ref<Projectiles::ProjectileSkillController>& skill) override { model = skill; }
    engine::Vector2 FlightDirection() const override { return args.Direction; }
    // A count rather than a flag, so a projectile disposed twice shows up as 2.
    void Dispose() override { ++disposed; }

    Projectiles::ProjectileFactoryConstructionArgs args;
    sys::WeakRef<Projectiles::ProjectileSkillController> model;
    int disposed = 0;
};

// Keeps a strong reference to each projectile in `made`, in order of creation, so a test can still
// examine one after the skill has let go of it.
class FakeProjectileFactory final : public Projectiles::ProjectileSkillController::ProjectileFactoryType {
public:
    sys::Ref<Projectiles::IProjectile>
    Create(const Projectiles::ProjectileFactoryConstructionArgs& args) override {
        sys::Ref<rx::IDisposable> end;
        return Create(args, end);
    }
    sys::Ref<Projectiles::IProjectile> Create(const Projectiles::ProjectileFactoryConstructionArgs& args,
                                              sys::Ref<rx::IDisposable>& end) override {
        auto projectile = sys::MakeRef<FakeProjectile>(args);
        // The handle and the returned projectile are one object, so a disposal through either
        // raises the same `disposed` count.
        end = projectile;
        made.push_back(projectile);
        return projectile;
    }
    std::vector<sys::Ref<FakeProjectile>> made;
};

// Construction wires and initialises everything, then a test alternates Frame with Choose and
// reads the public members. Several services hold lambdas that capture the rig's address, so a rig
// must not be copied or moved once built.
struct BattleRig {
    using SkillConfigs = sys::OrderedMap<std::string, sys::Ref<Skills::SkillConfig>>;

    // Binds the battle's services over the given data; `levels` gets its entry 0 added here.
    BattleRig(std::vector<sys::Ref<Level::LevelConfig>> levels, SkillConfigs skills,
              sys::OrderedMap<std::string, sys::Ref<Heroes::HeroConfig>> heroes,
              sys::OrderedMap<std::string, sys::Ref<Enemies::EnemyConfig>> enemies) {
        // The vector was taken by value, so the caller's own list is untouched. With two levels
        // passed in, the list becomes three long and the caller's configs stand at indexes 1 and
        // 2.
        levels.insert(levels.begin(), sys::MakeRef<Level::LevelConfig>());
        container->Bind<Kavo::Inventory::IInventoryItemCollection>(inventory);
        level = sys::MakeRef<Level::LevelController>(levels, inventory, won, lost);
        container->Bind<Level::ILevelController>(level);
        container->Bind<Attacks::IAttacksController>(attacks);
        container->Bind<Projectiles::ProjectileSkillController::ProjectileFactoryType>(projectiles);
        // Enemies are given the unscaled engine clock, not game time, and it is read at each call.
        // `enemies` can be moved because nothing later needs it, whereas `skills` is used three
        // times below and is copied.
        enemyFactory = sys::MakeRef<Enemies::EnemyFactory>(std::move(enemies), [this] { return engineTime; });
        container->Bind<Level::LevelWaveController::EnemyFactoryType>(enemyFactory);
        skillFactory = sys::MakeRef<Skills::SkillFactory>(skills);
        container->Bind<Level::LevelWaveController::SkillFactoryType>(skillFactory);
        // The provider needs the waves, the waves need the choice, and the choice needs the
        // provider. This circle is broken by taking a reactive slot for the wave controller now,
        // before one exists; the controller is bound further down.
        auto waveSlot = container->GetAsReadOnlyReactiveProperty<Level::ILevelWaveController>();
        provider = sys::MakeRef<SkillChoice::SkillChoiceProvider>(skills, level, waveSlot, inventory,
                                                                  randomSource());
        choice = sys::MakeRef<SkillChoice::SkillChoiceController>(skills, popUp, multiplier, provider, level,
                                                                  randomSource());
        container->Bind<SkillChoice::ISkillChoiceController>(choice);
        heroFactory = sys::MakeRef<Heroes::HeroFactory>(std::move(heroes));
        container->Bind<Heroes::HeroSpawnController::HeroFactoryType>(heroFactory);
        spawner = sys::MakeRef<Heroes::HeroSpawnController>(inventory, level, heroFactory, randomSource());
        container->Bind<Heroes::IHeroSpawnController>(spawner);
        // The waves come last because they take the level, both factories and the choice, all
        // built above. The tick provider goes in wrapped in a reactive property that already holds
        // it.
        waves = sys::MakeRef<Level::LevelWaveController>(
            level, inventory, enemyFactory, skillFactory, choice,
            sys::MakeRef<rx::ReactiveProperty<sys::Ref<Kavo::Ticks::ITickProvider>>>(ticks), randomSource());
        container->Bind<Level::ILevelWaveController>(waves);
        // Taken from the container rather than made here like the other members, and it is this
        // instance that Frame ticks.
        tickables = container->Get<Kavo::Ticks::CompositeTickable>();
        // Binding order is initialisation order: the choice empties its queue before the waves ask.
        choice->Initialize();
        spawner->Initialize();
        waves->Initialize();
    }
    ~BattleRig() {
        // The reverse of the order in which they were initialised, with the level last because the
        // other three were built with it.
        waves->Dispose();
        spawner->Dispose();
        choice->Dispose();
        level->Dispose();
    }

    std::function<sys::Random&()> randomSource() {
        // Returns a reference, so every user of this source draws from one shared sequence. One
        // extra draw anywhere shifts all the later results.
        return [this]() -> sys::Random& { return random; };
    }

    // One frame: the engine clock, the tick stream (spawns), then every tickable.
    void Frame(float dt) {
        // Engine time advances by the full dt whatever the multiplier is. With dt 0.5 and a
        // multiplier of 0, the clock gains 0.5 while both the stream and the tickables still get a
        // tick, of 0.
        engineTime += dt;
        // Read once per frame: if something during the tick stream changes the multiplier, the
        // tickables still get the old value and the change shows in the next frame.
        const float gameDt = dt * multiplier->Value();
        ticks->ticks->OnNext(gameDt);
        tickables->Tick(gameDt);
    }
    std::int32_t Amount(const std::string& id) {
        return inventory->GetStackableItemAmount<std::int32_t>(id)->Value();
    }
    // Makes the shown choice, taking the offer with the given id (the first offer when none matches).
    void Choose(const std::string& id) {
        // A copy, because making a choice may change the controller's own list while an element of
        // it is still being passed as an argument.
        const auto offers = choice->CurrentChoices();
        for (std::size_t i = 0; i < offers.size(); ++i) {
            if (offers[i]->Id == id) {
                choice->TryChooseSkill(offers[i], static_cast<std::int32_t>(i));
                return;
            }
        }
        // With no offers at all, at() throws std::out_of_range, so choosing when nothing is shown
        // fails the test instead of passing silently.
        choice->TryChooseSkill(offers.at(0), 0);
    }

    // The fixed seed makes runs repeatable. The generator and the clock are declared first and so
    // destroyed last, after the services whose lambdas refer to them.
    sys::Random random{11};
    float engineTime = 0.0f;
    sys::Ref<BootstrappingContainer> container = sys::MakeRef<BootstrappingContainer>();
    sys::Ref<InventoryItemCollection> inventory = sys::MakeRef<InventoryItemCollection>();
    // Separate loaders, so their counts tell apart a won screen, a lost screen and a skill choice
    // pop-up.
    sys::Ref<FakeLoader> won = sys::MakeRef<FakeLoader>();
    sys::Ref<FakeLoader> lost = sys::MakeRef<FakeLoader>();
    sys::Ref<FakeLoader> popUp = sys::MakeRef<FakeLoader>();
    // At 1, game time and engine time run alike. The choice controller shares this property, and
    // Frame reads it.
    sys::Ref<rx::ReactiveProperty<float>> multiplier = sys::MakeRef<rx::ReactiveProperty<float>>(1.0f);
    sys::Ref<FakeTickProvider> ticks = sys::MakeRef<FakeTickProvider>();
    sys::Ref<Attacks::AttacksController> attacks = sys::MakeRef<Attacks::AttacksController>();
    sys::Ref<FakeProjectileFactory> projectiles = sys::MakeRef<FakeProjectileFactory>();
    // From here on the members are null until the constructor body fills them, since they depend
    // on one another and on the constructor's arguments.
    sys::Ref<Level::LevelController> level;
    sys::Ref<Enemies::EnemyFactory> enemyFactory;
    sys::Ref<Skills::SkillFactory> skillFactory;
    sys::Ref<SkillChoice::SkillChoiceProvider> provider;
    sys::Ref<SkillChoice::SkillChoiceController> choice;
    sys::Ref<Heroes::HeroFactory> heroFactory;
    sys::Ref<Heroes::HeroSpawnController> spawner;
    sys::Ref<Level::LevelWaveController> waves;
    sys::Ref<Kavo::Ticks::CompositeTickable> tickables;
};

} // namespace battletest
