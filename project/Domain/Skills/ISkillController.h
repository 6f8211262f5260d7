// The running form of a chosen skill, owned by the wave controller or by a hero.
#pragma once

#include "Domain/Skills/SkillConfig.h"
#include "rx/Core.h"

#include <cstdint>

namespace Kavo::Ringfort::Skills {

class ISkillController : public virtual sys::Object {
public:
    virtual const sys::Ref<SkillConfig>& Config() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> Level() const = 0;
    // The levelable config's maximum, 1 for the other kinds.
    virtual std::int32_t MaxLevel() const = 0;
    // Fails with "Skill <id> level is already at max!" at the maximum.
    virtual void OnLevelUp() = 0;
};

} // namespace Kavo::Ringfort::Skills
