/*
 * Puts one bounds check in front of the level entries of both levelable skill kinds and turns the
 * two mode enumerations into text for error messages.
 */
#include "Domain/Skills/SkillConfig.h"

#include "system/Exceptions.h"

namespace Kavo::Ringfort::Skills {

namespace {

template <class Levels> const auto& At(const Levels& levels, std::int32_t level) {
    // The sign is tested before the cast, because a negative level turned into size_t would become
    // a huge number. With four entries levels 0 to 3 pass and 4 throws; an empty list refuses
    // every level.
    if (level < 0 || static_cast<std::size_t>(level) >= levels.size()) {
        throw sys::ArgumentOutOfRangeException(
            "Index was out of range. Must be non-negative and less than the size of the collection. "
            "(Parameter 'index')");
    }
    return levels[static_cast<std::size_t>(level)];
}

} // namespace

std::string NameOf(TargetMode mode) {
    switch (mode) {
    case TargetMode::None:
        return "None";
    case TargetMode::Self:
        return "Self";
    case TargetMode::All:
        return "All";
    }
    // A number outside the named values, say 7, matches no case and comes out as "7", so the error
    // text still shows what was configured.
    return std::to_string(static_cast<std::int32_t>(mode));
}

std::string NameOf(ValueMode mode) {
    switch (mode) {
    case ValueMode::None:
        return "None";
    case ValueMode::Additive:
        return "Additive";
    case ValueMode::Multiplicative:
        return "Multiplicative";
    }
    return std::to_string(static_cast<std::int32_t>(mode));
}

std::int32_t HeroStatProcessingSkillConfig::GetWeight(std::int32_t level) const {
    return Level(level).Weight;
}

const HeroStatProcessingSkillConfig::LevelConfig&
HeroStatProcessingSkillConfig::Level(std::int32_t level) const {
    return At(LevelConfigs, level);
}

std::int32_t AffectEnemyStatSkillConfig::GetWeight(std::int32_t level) const {
    return Level(level).Weight;
}

const AffectEnemyStatSkillConfig::LevelConfig& AffectEnemyStatSkillConfig::Level(std::int32_t level) const {
    return At(LevelConfigs, level);
}

} // namespace Kavo::Ringfort::Skills
