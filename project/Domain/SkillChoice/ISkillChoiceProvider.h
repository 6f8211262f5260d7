// The weighted candidates of a choice: the level's general skill ids or a hero's level-up ids,
// leaving out what cannot be taken.
#pragma once

#include "Domain/Heroes/IHero.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Kavo::Ringfort::SkillChoice {

using SkillCandidate = std::pair<std::string, std::int32_t>;

class ISkillChoiceProvider : public virtual sys::Object {
public:
    virtual std::vector<SkillCandidate> GetGeneralSkillChoices() = 0;
    virtual std::vector<SkillCandidate> GetSkillChoicesForHero(const sys::Ref<Heroes::IHero>& hero) = 0;
};

} // namespace Kavo::Ringfort::SkillChoice
