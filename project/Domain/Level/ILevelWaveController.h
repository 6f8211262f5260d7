// The waves of the running level: the living enemies, the general skills chosen, the wave number.
#pragma once

#include "Domain/Enemies/IEnemy.h"
#include "Domain/Skills/ISkillController.h"
#include "rx/ReactiveCollection.h"

#include <cstdint>
#include <vector>

namespace Kavo::Ringfort::Level {

class ILevelWaveController : public virtual sys::Object {
public:
    virtual sys::Ref<rx::IReadOnlyReactiveCollection<sys::Ref<Enemies::IEnemy>>> ActiveEnemies() const = 0;
    virtual const std::vector<sys::Ref<Skills::ISkillController>>& ActiveGeneralSkills() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> CurrentWave() const = 0;
    // The count of the current level's waves - 1.
    virtual std::int32_t MaxWave() const = 0;
};

} // namespace Kavo::Ringfort::Level
