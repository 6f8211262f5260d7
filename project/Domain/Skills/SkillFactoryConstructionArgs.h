// What the skill factory builds a skill from: the config id and the hero casting it (none for a
// general skill).
#pragma once

#include "system/Object.h"

#include <string>

namespace Kavo::Ringfort::Heroes {
class IHero;
}

namespace Kavo::Ringfort::Skills {

struct SkillFactoryConstructionArgs {
    std::string Id;
    sys::Ref<Heroes::IHero> CastingHero;
};

} // namespace Kavo::Ringfort::Skills
