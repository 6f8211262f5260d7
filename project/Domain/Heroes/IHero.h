// A hero on its slot: its level, its skills and its stats.
#pragma once

#include "Domain/Heroes/HeroConfig.h"
#include "Domain/Skills/ISkillController.h"
#include "ProcessingPipelines/ProcessingPipelineStat.h"
#include "engine/math/Vector2.h"
#include "rx/Core.h"
#include "system/OrderedMap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kavo::Ringfort::Heroes {

using StatMap = sys::OrderedMap<std::string, sys::Ref<ProcessingPipelines::ProcessingPipelineStatFloat>>;

// Position and level come as properties a caller can subscribe to. Config, skills and stats come
// as plain references that announce no change, so they have to be read again when needed and must
// not be used after the hero is gone.
class IHero : public virtual sys::Object {
public:
    virtual const sys::Ref<HeroConfig>& Config() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<engine::Vector2>> Position() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> CurrentLevel() const = 0;
    virtual const std::vector<sys::Ref<Skills::ISkillController>>& ActiveSkills() const = 0;
    virtual const StatMap& Stats() const = 0;
};

} // namespace Kavo::Ringfort::Heroes
