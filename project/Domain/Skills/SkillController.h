// The base of every skill kind: its config and its level, from 1 up to the config's maximum.
#pragma once

#include "Domain/Skills/ISkillController.h"
#include "rx/ReactiveProperty.h"

namespace Kavo::Ringfort::Skills {

class SkillController : public ISkillController {
public:
    explicit SkillController(sys::Ref<SkillConfig> config);

    const sys::Ref<SkillConfig>& Config() const override { return config_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> Level() const override { return level_; }
    std::int32_t MaxLevel() const override;
    void OnLevelUp() override;

private:
    sys::Ref<SkillConfig> config_;
    sys::Ref<rx::ReactiveProperty<std::int32_t>> level_;
};

} // namespace Kavo::Ringfort::Skills
