/*
 * Builds the list of import entries once, on first use, and finds an entry in it by asset class
 * name.
 */
#include "TableImport/ConfigImports.h"

#include "TableImport/BattlePassConfigImport.h"
#include "TableImport/LuckyDrawConfigImport.h"

namespace Kavo::TableImport {

const std::vector<ConfigImport>& ConfigImports() {
    // One line per importing config class.
    static const std::vector<ConfigImport> imports = {
        BattlePassConfigImport(),
        LuckyDrawConfigImport(),
    };
    return imports;
}

// The pointer leads into the static list, so callers may keep it without owning it.
const ConfigImport* FindConfigImport(const std::string& assetClass) {
    for (const auto& entry : ConfigImports()) {
        if (entry.AssetClass == assetClass) {
            return &entry;
        }
    }
    return nullptr;
}

} // namespace Kavo::TableImport
