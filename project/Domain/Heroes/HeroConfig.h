// One hero kind: its pictures, its starting skills, the skills offered at its level-ups and the
// experience each level needs. Entry 0 of the levels is never a level.
#pragma once

#include "engine/Asset.h"
#include "system/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Kavo::Ringfort::Heroes {

class HeroConfig final : public sys::Object {
public:
    struct LevelConfig {
        // The total experience at which a hero of this level moves to the next.
        float ExpRequired = 0.0f;
    };

    std::string Id;
    std::string DisplayName;
    sys::Ref<engine::Sprite> BackSprite;
    sys::Ref<engine::Sprite> WeaponSprite;
    sys::Ref<engine::Sprite> UIIcon;
    std::vector<std::string> DefaultEnabledSkillIds;
    std::vector<std::string> LevelUpSkillIds;
    std::vector<LevelConfig> LevelConfigs;

    std::int32_t MaxLevel() const { return static_cast<std::int32_t>(LevelConfigs.size()) - 1; }
};

} // namespace Kavo::Ringfort::Heroes
