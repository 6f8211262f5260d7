/*
 * Supplies the entry step for start-up from the asset held in bootstrapEntry.
 */
#include "Bootstrapping/ProjectBootstrapRunner.h"

#include "system/Exceptions.h"

namespace Kavo::Ringfort::Bootstrapping {

sys::Ref<Bootstrap::IBootstrapper> ProjectBootstrapRunner::GetEntryBootstrapper() {
    // The reference may be unset or its asset may hold no step; either one throws, naming this
    // runner's path.
    if (!bootstrapEntry || !bootstrapEntry->Value()) {
        throw sys::InvalidOperationException("ProjectBootstrapRunner " + AssetPath() + " has no entry step");
    }
    return bootstrapEntry->Value();
}

} // namespace Kavo::Ringfort::Bootstrapping
