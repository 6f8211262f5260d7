// The game's runner asset: its entry step is the one held by its BootstrapProject asset.
#pragma once

#include "Bootstrap/Runtime/BootstrapRunner.h"
#include "Bootstrapping/BootstrapProjectInternal.h"

namespace Kavo::Ringfort::Bootstrapping {

class ProjectBootstrapRunner : public Bootstrap::BootstrapRunner {
public:
    sys::Ref<BootstrapProject> bootstrapEntry;

protected:
    sys::Ref<Bootstrap::IBootstrapper> GetEntryBootstrapper() override;
};

} // namespace Kavo::Ringfort::Bootstrapping
