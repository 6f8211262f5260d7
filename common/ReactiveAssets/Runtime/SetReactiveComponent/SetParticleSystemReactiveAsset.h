// Publishes a scene object's particle effect into a ParticleSystemReactiveAsset.
#pragma once

#include "ReactiveAssets/Runtime/SetReactiveComponent/SetReactiveComponentAsset.h"
#include "engine/particles/ParticleSystem.h"

namespace Kavo::ReactiveAssets {

class SetParticleSystemReactiveAsset : public SetReactiveComponentAsset<engine::ParticleSystem> {
public:
    ENGINE_CLONEABLE(SetParticleSystemReactiveAsset)
};

} // namespace Kavo::ReactiveAssets
