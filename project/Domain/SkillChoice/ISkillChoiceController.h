// The queue of skill choices: one shown at a time, with the game time held at 0 until the last
// queued choice is made.
#pragma once

#include "Domain/Heroes/IHero.h"
#include "Domain/Skills/SkillConfig.h"
#include "rx/Core.h"

#include <cstdint>
#include <vector>

namespace Kavo::Ringfort::SkillChoice {

struct SkillChosenEvent {
    sys::Ref<Skills::SkillConfig> Config;
    // None for a general choice.
    sys::Ref<Heroes::IHero> Hero;
    std::int32_t Index = 0;
};

class ISkillChoiceController : public virtual sys::Object {
public:
    virtual const sys::Ref<Heroes::IHero>& CurrentSkillChoiceHero() const = 0;
    // The offers of the shown choice; a config may stand more than once.
    virtual const std::vector<sys::Ref<Skills::SkillConfig>>& CurrentChoices() const = 0;
    virtual sys::Ref<rx::IObservable<SkillChosenEvent>> OnChosen() = 0;
    virtual sys::Ref<rx::IObservable<rx::Unit>> OnChoiceStarted() = 0;
    virtual bool IsActive() const = 0;
    // Queues a general choice.
    virtual void StartSkillChoice() = 0;
    // Queues a choice for the hero.
    virtual void StartSkillChoice(const sys::Ref<Heroes::IHero>& hero) = 0;
    virtual bool TryChooseSkill(const sys::Ref<Skills::SkillConfig>& skillConfig,
                                std::int32_t presenterIndex) = 0;
};

} // namespace Kavo::Ringfort::SkillChoice
