// The import tool's entry for the lucky draw config asset ("LuckyDrawConfigReactiveAsset").
#pragma once

#include "TableImport/ConfigImport.h"

namespace Kavo::TableImport {

// The import itself refuses a broken invariant, placed at the cell or column at fault.
ConfigImport LuckyDrawConfigImport();

} // namespace Kavo::TableImport
