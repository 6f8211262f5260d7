// The import tool's entry for battle pass config assets ("BattlePassConfigReactiveAsset").
#pragma once

#include "TableImport/ConfigImport.h"

namespace Kavo::TableImport {

// A validation failure names the "RequiredProgress" cell of the offending level, or the reward
// column of the offending track.
ConfigImport BattlePassConfigImport();

} // namespace Kavo::TableImport
