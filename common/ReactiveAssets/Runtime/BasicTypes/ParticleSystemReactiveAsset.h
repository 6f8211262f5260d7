// A reactive asset holding the particle-effect component of a scene object.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "engine/particles/ParticleSystem.h"

namespace Kavo::ReactiveAssets {

class ParticleSystemReactiveAsset : public ReactiveAsset<engine::ParticleSystem> {};

} // namespace Kavo::ReactiveAssets
