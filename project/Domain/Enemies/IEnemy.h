// An enemy of the battle: health, position, stats changed for a while by skills.
#pragma once

#include "Domain/Enemies/ActiveStat.h"
#include "Domain/Enemies/EnemyConfig.h"
#include "Domain/Health/IHealthController.h"
#include "Domain/Skills/SkillConfig.h"
#include "ProcessingPipelines/ProcessingPipelineStat.h"
#include "engine/math/Vector2.h"
#include "rx/Core.h"
#include "system/OrderedMap.h"

#include <string>
#include <vector>

namespace Kavo::Ringfort::Enemies {

using StatMap = sys::OrderedMap<std::string, sys::Ref<ProcessingPipelines::ProcessingPipelineStatFloat>>;

class IEnemy : public virtual sys::Object {
public:
    // A timed stat was added or removed.
    virtual sys::Ref<rx::IObservable<rx::Unit>> OnStatsChanged() = 0;
    // The enemy hit the player.
    virtual sys::Ref<rx::IObservable<rx::Unit>> OnAttack() = 0;
    virtual const sys::Ref<EnemyConfig>& Config() const = 0;
    virtual sys::Ref<Health::IHealthController> Health() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<engine::Vector2>> Position() const = 0;
    virtual const StatMap& Stats() const = 0;
    virtual const std::vector<sys::Ref<ActiveStat>>& ActiveStats() const = 0;
    virtual void ApplyStat(const Skills::AffectEnemyStatSkillConfig::StatConfig& statConfig) = 0;
};

} // namespace Kavo::Ringfort::Enemies
