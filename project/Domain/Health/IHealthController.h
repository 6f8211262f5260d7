// A health model: the player's for a level and each enemy's.
#pragma once

#include "rx/Core.h"

namespace Kavo::Ringfort::Health {

class IHealthController : public virtual sys::Object {
public:
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<float>> CurrentHealth() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<float>> MaxHealth() const = 0;
    // True while the current health is 0 or below; changes only when that comparison does.
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsDead() const = 0;
    // The maximum becomes the value and the current health follows it (a full heal).
    virtual void SetMaxHealth(float maxHealth) = 0;
    virtual void Damage(float damage) = 0;
    virtual void Heal(float healPoints) = 0;
    // Back to full health.
    virtual void Reset() = 0;
};

} // namespace Kavo::Ringfort::Health
