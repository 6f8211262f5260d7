/*
 * Runs the whole import in two phases, so that a bad table leaves the asset files as they were.
 * First the mapping is read, and for each entry the table is read, the asset loaded and filled,
 * and the new file text kept as a Planned item; failures are collected and the loop goes on. Then,
 * if there were none, the changed texts are written or, in check mode, reported. Exceptions from
 * reading, importing and writing become one line each through Describe.
 */
#include "TableImport/TableImportTool.h"

#include "Bootstrapping/AssetClasses.h"
#include "CSVParsing/CSVParser.h"
#include "CSVParsing/CellLocation.h"
#include "CSVParsing/Table.h"
#include "TableImport/ConfigImports.h"
#include "engine/AssetLoading.h"
#include "engine/FileOps.h"

#include <map>
#include <ostream>
#include <utility>
#include <vector>

namespace Kavo::TableImport {

namespace {

struct Entry {
    std::string table;
    std::string asset;
};

// The new text of one asset file, held back until all entries have been worked through.
struct Planned {
    std::string file;
    std::string text;
    bool changed = false;
};

// The config's import may only write defaults while it runs.
class ScopedReflectionSet {
public:
    explicit ScopedReflectionSet(ReactiveAssets::ReflectionSet::Handler handler) {
        // The handler is global state, so two of these must not overlap: the destructor clears it
        // rather than putting back an earlier one.
        ReactiveAssets::ReflectionSet::SetHandler(std::move(handler));
    }
    ~ScopedReflectionSet() { ReactiveAssets::ReflectionSet::SetHandler(nullptr); }
    ScopedReflectionSet(const ScopedReflectionSet&) = delete;
    ScopedReflectionSet& operator=(const ScopedReflectionSet&) = delete;
};

std::string Describe(const std::string& file, const std::exception& error) {
    std::string where;
    if (const auto* at = CSVParsing::LocationOf(error)) {
        if (at->Line == 1) {
            where = ", header (line 1), column " + at->Column;
        } else if (at->Line > 1) {
            where =
                ", row " + std::to_string(at->Line) + (at->Column.empty() ? "" : ", column " + at->Column);
        } else if (!at->Column.empty()) {
            where = ", column " + at->Column;
        }
    }
    return file + where + ": " + sys::KindNameOf(error) + ": " + error.what();
}

std::string ReadFile(const std::string& file) {
    std::string text;
    if (!engine::ReadWholeFile(file, text)) {
        throw sys::FileNotFoundException("Could not find file '" + file + "'.");
    }
    return text;
}

CSVParsing::Table ReadTable(const std::string& file) {
    return CSVParsing::Table::FromRows(CSVParsing::CSVParser::GetRows(ReadFile(file)));
}

std::vector<Entry> ReadEntries(const CSVParsing::Table& mapping) {
    const auto item = mapping.AsTableItem();
    const auto tables = item.GetCollection<std::string>("Table");
    const auto assets = item.GetCollection<std::string>("Asset");
    // The columns are paired by position, so unequal lengths would match a table with the wrong
    // asset.
    if (tables.size() != assets.size()) {
        throw sys::FormatException("Every row needs both a Table and an Asset.");
    }
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        entries.push_back({tables[i], assets[i]});
    }
    return entries;
}

} // namespace

int RunTableImport(const TableImportOptions& options, std::ostream& out, std::ostream& errors) {
    const std::string& root = options.AssetsRoot;
    const std::string mappingFile = root + "/" + MappingFile;
    std::vector<Entry> entries;
    try {
        entries = ReadEntries(ReadTable(mappingFile));
    } catch (const std::exception& e) {
        errors << Describe(mappingFile, e) << '\n';
        return 1;
    }

    engine::AssetDatabase db(root);
    Ringfort::Bootstrapping::RegisterBootstrappingClasses(db);
    std::map<std::string, CSVParsing::Table> tables;
    std::vector<std::string> failures;
    std::vector<Planned> planned;
    for (const auto& entry : entries) {
        const std::string tableFile = root + "/" + entry.table;
        const CSVParsing::Table* table = nullptr;
        try {
            // Entries that share a table parse it once. Pointers into a std::map stay valid as
            // more tables are added.
            auto it = tables.find(tableFile);
            if (it == tables.end()) {
                it = tables.emplace(tableFile, ReadTable(tableFile)).first;
            }
            table = &it->second;
        } catch (const std::exception& e) {
            failures.push_back(Describe(tableFile, e));
            continue;
        }
        const std::string assetFile = db.FileOf(entry.asset);
        try {
            // The raw text is kept for the comparison below, and its parsed form keeps the file's
            // other keys and their order when DefaultValue is replaced.
            const std::string before = ReadFile(assetFile);
            auto json = nlohmann::ordered_json::parse(before);
            auto asset = db.Load<engine::Asset>(entry.asset);
            const auto* import = FindConfigImport(asset->ClassName());
            if (!import) {
                throw sys::NotSupportedException("No table import for the asset class " + asset->ClassName() +
                                                 ".");
            }
            {
                ScopedReflectionSet seam(import->SetMember);
                try {
                    import->ImportAndValidate(*asset, *table);
                } catch (const std::exception& e) {
                    // Import and validation errors concern the table, so they are reported under
                    // its name; the outer catch reports the asset file. Leaving by continue still
                    // clears the handler.
                    failures.push_back(Describe(tableFile, e));
                    continue;
                }
            }
            json["DefaultValue"] = import->WriteDefaultValue(*asset);
            std::string after = json.dump(4) + "\n";
            // The comparison is on the text: a file with the same values but other indentation
            // counts as changed.
            const bool changed = after != before;
            planned.push_back({assetFile, std::move(after), changed});
        } catch (const std::exception& e) {
            failures.push_back(Describe(assetFile, e));
        }
    }

    if (!failures.empty()) {
        for (const auto& failure : failures) {
            errors << failure << '\n';
        }
        errors << "Nothing was written.\n";
        return 1;
    }
    int result = 0;
    for (const auto& asset : planned) {
        if (!asset.changed) {
            continue;
        }
        if (options.Check) {
            errors << asset.file << ": differs from what its design table gives (run ringfort-import)\n";
            result = 1;
            continue;
        }
        try {
            engine::WriteFileAtomically(engine::PosixFileOps::Shared(), asset.file, asset.text);
            out << "Wrote " << asset.file << '\n';
        } catch (const std::exception& e) {
            // A failed write makes the exit code 1 but does not stop the remaining ones; files
            // already written stay.
            errors << Describe(asset.file, e) << '\n';
            result = 1;
        }
    }
    return result;
}

} // namespace Kavo::TableImport
