// The config classes the import tool can fill: the one place where another importing config is
// registered (see CONTRIBUTING.md, "Design tables").
#pragma once

#include "TableImport/ConfigImport.h"

#include <string>
#include <vector>

namespace Kavo::TableImport {

const std::vector<ConfigImport>& ConfigImports();
// The entry for an asset class, or null.
const ConfigImport* FindConfigImport(const std::string& assetClass);

} // namespace Kavo::TableImport
