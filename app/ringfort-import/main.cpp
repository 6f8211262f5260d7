// ringfort-import: fills config assets from the design tables beside them under assets/.
//   ringfort-import [--assets DIR] [--check]
// --check writes nothing and fails when a committed asset differs from what its table gives.
#include "TableImport/TableImportTool.h"
#include "engine/AssetDatabase.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    Kavo::TableImport::TableImportOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check") {
            options.Check = true;
        } else if (arg == "--assets" && i + 1 < argc) {
            options.AssetsRoot = argv[++i];
        } else {
            std::cerr << "usage: ringfort-import [--assets DIR] [--check]\n";
            return 2;
        }
    }
    if (options.AssetsRoot.empty()) {
        options.AssetsRoot = engine::AssetDatabase::FindDefaultRoot();
    }
    return Kavo::TableImport::RunTableImport(options, std::cout, std::cerr);
}
