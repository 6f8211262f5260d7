// The design-table import: for each table-to-asset entry of the assets folder's "DesignTables.csv"
// (columns Table, a CSV file under the folder, and Asset, an asset path), it reads the table and
// the asset, runs the config's Import and validation with the ReflectionSet seam installed, and
// writes the asset file. Nothing is written unless every entry succeeded; each write is atomic.
#pragma once

#include <iosfwd>
#include <string>

namespace Kavo::TableImport {

inline constexpr const char* MappingFile = "DesignTables.csv";

struct TableImportOptions {
    // The assets folder.
    std::string AssetsRoot;
    // Write nothing; fail when an asset file differs from what its table gives.
    bool Check = false;
};

// 0 on success, 1 otherwise. Every failure is one line on `errors`: the file, where in it (row and
// column as the header spells it, the header line and the column looked for, or the key column),
// then the message. Written (or, in check mode, differing) assets are listed on `out`/`errors`.
int RunTableImport(const TableImportOptions& options, std::ostream& out, std::ostream& errors);

} // namespace Kavo::TableImport
