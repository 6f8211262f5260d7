// What a projectile skill needs of a projectile in flight: the view that flies, touches enemies
// and reports back to its skill. Disposing it hands it back to its pool.
#pragma once

#include "engine/math/Vector2.h"
#include "rx/Core.h"

#include <string>

namespace Kavo::Ringfort::Projectiles {

class ProjectileSkillController;

struct ProjectileFactoryConstructionArgs {
    // The skill config's id: the pool the projectile comes from.
    std::string Id;
    engine::Vector2 SpawnPosition;
    engine::Vector2 Direction;
    float Speed = 0.0f;
};

class IProjectile : public virtual sys::Object, public virtual rx::IDisposable {
public:
    // The skill the projectile reports its hits and its travel limit to; null lets go of it.
    virtual void SetModel(const sys::Ref<ProjectileSkillController>& skill) = 0;
    // The normalised direction it flies in.
    virtual engine::Vector2 FlightDirection() const = 0;
};

} // namespace Kavo::Ringfort::Projectiles
