/*
 * Registers the document asset class with a reader that ignores the file's JSON and returns a null
 * reference, so loading binds no document.
 */
#include "Database/DatabaseAssetLoading.h"

#include "Database/ReactiveDatabaseDocumentReactiveAsset.h"
#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

namespace Kavo::Database {

void RegisterDatabaseAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<ReactiveDatabaseDocumentReactiveAsset>(
        db, "ReactiveDatabaseDocumentReactiveAsset", [](const nlohmann::json&, engine::AssetLoadContext&) {
            return sys::Ref<IReactiveDatabaseDocument>();
        });
}

} // namespace Kavo::Database
