/*
 * Looks up an enemy's config by id, builds the enemy with collaborators from the container and
 * hands it back already initialised, both as the result and as its own disposable.
 */
#include "Domain/Enemies/EnemyFactory.h"

#include "Domain/Attacks/IAttacksController.h"
#include "Domain/Constants/BattleErrors.h"
#include "Domain/Enemies/Enemy.h"
#include "Domain/Level/ILevelController.h"
#include "Ticks/Runtime/CompositeTickable.h"

namespace Kavo::Ringfort::Enemies {

sys::Ref<IEnemy> EnemyFactory::Create(const ConstructionArgs& args, sys::Ref<rx::IDisposable>& disposable) {
    const auto* config = configs_.find(args.Id);
    if (!config || !*config) {
        throw Constants::OutOfRange("No enemy config found for id: " + args.Id);
    }
    auto levelController = Get<Level::ILevelController>();
    auto attacksController = Get<Attacks::IAttacksController>();
    auto tickables = Get<Ticks::CompositeTickable>();
    auto enemy = sys::MakeRef<Enemy>(*config, args.Position, std::move(levelController),
                                     std::move(attacksController), std::move(tickables), engineClock_);
    // Runs only after MakeRef, once a Ref owns the enemy; an enemy that fails to construct never
    // gets here.
    enemy->Initialize();
    disposable = enemy;
    return enemy;
}

} // namespace Kavo::Ringfort::Enemies
