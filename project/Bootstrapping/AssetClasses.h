// The one place where the game's start-up registers the asset classes of every module (engine
// audio and animation, reactive assets, stored settings, database, requests, remote configs,
// conditions and commands, ticks, action queue, saving) and its own, before any asset loads.
#pragma once

#include "engine/Fwd.h"

namespace Kavo::Ringfort::Bootstrapping {

// Registers every class above with `db`, plus "SignalBusReactiveAsset", "BootstrapProject" and
// "ProjectBootstrapRunner". A second call on the same database does nothing.
void RegisterBootstrappingClasses(engine::AssetDatabase& db);

} // namespace Kavo::Ringfort::Bootstrapping
