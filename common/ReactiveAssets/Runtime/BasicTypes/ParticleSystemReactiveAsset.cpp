/*
 * Emits the particle-system template code once; users that include the header link against it.
 */
#include "ReactiveAssets/Runtime/BasicTypes/ParticleSystemReactiveAsset.h"

namespace Kavo::ReactiveAssets {

template class ReadOnlyReactiveAsset<engine::ParticleSystem>;
template class ReactiveAsset<engine::ParticleSystem>;

ParticleSystemReactiveAsset::~ParticleSystemReactiveAsset() = default;

} // namespace Kavo::ReactiveAssets
