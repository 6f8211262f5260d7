// The one road of damage: every hit on an enemy and every enemy hit on the player.
#pragma once

#include "rx/Core.h"

#include <string>

namespace Kavo::Ringfort::Enemies {
class IEnemy;
}
namespace Kavo::Ringfort::Level {
class ILevelController;
}

namespace Kavo::Ringfort::Attacks {

struct EnemyAttackedEvent {
    std::string Source;
    sys::Ref<Enemies::IEnemy> Target;
};

class IAttacksController : public virtual sys::Object {
public:
    // After each hit on an enemy, one of 0 damage and one on a dead enemy included.
    virtual sys::Ref<rx::IObservable<EnemyAttackedEvent>> OnEnemyAttacked() = 0;
    virtual void AddAttack(const std::string& source, const sys::Ref<Enemies::IEnemy>& enemy,
                           float damage) = 0;
    virtual void AddAttack(const std::string& source,
                           const sys::Ref<Level::ILevelController>& levelController, float damage) = 0;
};

} // namespace Kavo::Ringfort::Attacks
