// Registers the asset classes of database documents.
#pragma once

namespace engine {
class AssetDatabase;
}

namespace Kavo::Database {

// "ReactiveDatabaseDocumentReactiveAsset": a file stores no document (one is bound at run time).
void RegisterDatabaseAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::Database
