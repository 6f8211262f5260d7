/*
 * Turns a config id into a running skill. Create finds the config, picks the controller by the
 * config's runtime type, hands it the collaborators that kind needs, initialises it and reports
 * whether it has to be disposed. An unknown id and an unknown config type both throw, so a
 * returned skill is never null.
 */
#include "Domain/Skills/SkillFactory.h"

#include "Domain/Attacks/IAttacksController.h"
#include "Domain/Constants/BattleErrors.h"
#include "Domain/Heroes/IHeroSpawnController.h"
#include "Domain/Level/ILevelController.h"
#include "Domain/Level/ILevelWaveController.h"
#include "Domain/Projectiles/ProjectileSkillControllers.h"
#include "Domain/Skills/SkillKinds.h"
#include "Initalizables/IInitializable.h"
#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "Ticks/Runtime/CompositeTickable.h"
#include "system/Format.h"

namespace Kavo::Ringfort::Skills {

namespace {

// Gives null when the config is of another kind, which is what lets the chain in Create fall
// through to the next test.
template <class T> sys::Ref<T> As(const sys::Ref<SkillConfig>& config) {
    return std::dynamic_pointer_cast<T>(config);
}

} // namespace

sys::Ref<ISkillController> SkillFactory::Create(const ConstructionArgs& args,
                                                sys::Ref<rx::IDisposable>& disposable) {
    const auto* found = configs_.find(args.Id);
    // An id stored with a null config counts as missing too; the type lookup in the last branch
    // dereferences the config and relies on this.
    if (!found || !*found) {
        throw Constants::OutOfRange("No skill config found for id: " + args.Id);
    }
    const auto& config = *found;
    sys::Ref<ISkillController> skill;
    // The six tested types are final and unrelated by inheritance, so at most one test matches and
    // their order does not matter. A new config kind needs its own branch here, or it ends in the
    // throw below.
    if (auto itemReward = As<ItemRewardSkillConfig>(config)) {
        skill =
            sys::MakeRef<ItemRewardSkillController>(itemReward, Get<Inventory::IInventoryItemCollection>());
    } else if (auto heroStat = As<HeroStatProcessingSkillConfig>(config)) {
        skill = sys::MakeRef<HeroStatProcessingSkillController>(heroStat, args.CastingHero,
                                                                Get<Heroes::IHeroSpawnController>());
    } else if (auto gunner = As<GunnerProjectileSkillConfig>(config)) {
        skill = sys::MakeRef<Projectiles::GunnerProjectileSkillController>(
            gunner, args.CastingHero, Get<Level::ILevelController>(), Get<Level::ILevelWaveController>(),
            Get<Attacks::IAttacksController>(), Get<Ticks::CompositeTickable>(),
            Get<Projectiles::ProjectileSkillController::ProjectileFactoryType>());
    } else if (auto flamer = As<FlamerProjectileSkillConfig>(config)) {
        skill = sys::MakeRef<Projectiles::FlamerProjectileSkillController>(
            flamer, args.CastingHero, Get<Level::ILevelController>(), Get<Level::ILevelWaveController>(),
            Get<Attacks::IAttacksController>(), Get<Ticks::CompositeTickable>(),
            Get<Projectiles::ProjectileSkillController::ProjectileFactoryType>());
    } else if (auto enemyStat = As<AffectEnemyStatSkillConfig>(config)) {
        skill = sys::MakeRef<AffectEnemyStatSkillController>(enemyStat, Get<Attacks::IAttacksController>());
    } else if (auto heal = As<HealBarrierSkillConfig>(config)) {
        skill = sys::MakeRef<HealBarrierSkillController>(heal, Get<Level::ILevelController>());
    } else {
        throw Constants::OutOfRange(
            "config", sys::TypeOfInstance(*config).Name(),
            sys::Format("Unknown skill choice config type {0}", sys::TypeOfInstance(*config).Name()));
    }
    // Runs before the skill is handed out, so a reward is paid or a heal done by the time the
    // caller gets it. If it throws, disposable keeps the value the caller passed in.
    if (auto initializable = std::dynamic_pointer_cast<Initializables::IInitializable>(skill)) {
        initializable->Initialize();
    }
    // Shares ownership of the same object as the returned skill. Item rewards and heals are not
    // disposable, so the cast leaves null for them.
    disposable = std::dynamic_pointer_cast<rx::IDisposable>(skill);
    return skill;
}

} // namespace Kavo::Ringfort::Skills
