/*
 * Holds a skill's level in a reactive property that starts at 1 and rises by one per OnLevelUp
 * until the config's maximum.
 */
#include "Domain/Skills/SkillController.h"

#include "system/Exceptions.h"

namespace Kavo::Ringfort::Skills {

SkillController::SkillController(sys::Ref<SkillConfig> config)
    : config_(std::move(config)), level_(sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(1)) {
    if (!config_) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'config')");
    }
}

std::int32_t SkillController::MaxLevel() const {
    // Four level entries give a maximum of 3, as entry 0 is not a level.
    if (const auto* levelable = dynamic_cast<const ILevelableSkillConfig*>(config_.get())) {
        return levelable->MaxLevel();
    }
    return 1;
}

void SkillController::OnLevelUp() {
    // Checked before the write, so a refused level-up notifies no subscriber.
    if (level_->Value() >= MaxLevel()) {
        throw sys::InvalidOperationException("Skill " + config_->Id + " level is already at max!");
    }
    level_->SetValue(level_->Value() + 1);
}

} // namespace Kavo::Ringfort::Skills
