// A reactive asset holding the particle-effect component of a scene object.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "engine/particles/ParticleSystem.h"

namespace Kavo::ReactiveAssets {

// Instantiated once, beside the class's destructor, so that every user does not emit them again.
extern template class ReadOnlyReactiveAsset<engine::ParticleSystem>;
extern template class ReactiveAsset<engine::ParticleSystem>;

class ParticleSystemReactiveAsset : public ReactiveAsset<engine::ParticleSystem> {
public:
    // Out of line: the key function that emits the vtable once.
    ~ParticleSystemReactiveAsset() override;
};

} // namespace Kavo::ReactiveAssets
