// The heroes standing on the battlefield, one per hero item the player holds.
#pragma once

#include "Domain/Heroes/IHero.h"
#include "rx/ReactiveCollection.h"

namespace Kavo::Ringfort::Heroes {

class IHeroSpawnController : public virtual sys::Object {
public:
    virtual sys::Ref<rx::IReadOnlyReactiveCollection<sys::Ref<IHero>>> ActiveHeroes() const = 0;
};

} // namespace Kavo::Ringfort::Heroes
