// Builds the wave's enemies by config id, reading the level, the attacks road and the composite
// of tickables from the container.
#pragma once

#include "Bootstrap/Runtime/ContainerFactory.h"
#include "Domain/Enemies/Enemy.h"
#include "Domain/Enemies/IEnemy.h"
#include "engine/math/Vector2.h"
#include "system/OrderedMap.h"

#include <string>

namespace Kavo::Ringfort::Enemies {

struct EnemyFactoryConstructionArgs {
    std::string Id;
    engine::Vector2 Position;
};

class EnemyFactory final : public Bootstrap::ContainerFactory<EnemyFactoryConstructionArgs, IEnemy> {
public:
    using ConstructionArgs = EnemyFactoryConstructionArgs;
    using Configs = sys::OrderedMap<std::string, sys::Ref<EnemyConfig>>;

    // The clock of the enemies' timed effects: the engine's scaled time unless given.
    explicit EnemyFactory(Configs configs, Enemy::EngineClock engineClock = nullptr)
        : configs_(std::move(configs)), engineClock_(std::move(engineClock)) {}

    using Bootstrap::ContainerFactory<EnemyFactoryConstructionArgs, IEnemy>::Create;
    // The enemy, initialised; the disposable is the enemy itself.
    sys::Ref<IEnemy> Create(const ConstructionArgs& args, sys::Ref<rx::IDisposable>& disposable) override;

private:
    Configs configs_;
    Enemy::EngineClock engineClock_;
};

} // namespace Kavo::Ringfort::Enemies
