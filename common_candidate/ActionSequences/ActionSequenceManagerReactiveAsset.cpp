/*
 * Ties the class name written in asset files to the reactive asset type, with a reader that
 * ignores the JSON and yields an empty reference.
 */
#include "ActionSequences/ActionSequenceManagerReactiveAsset.h"

#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

namespace Kavo::ActionSequences {

void RegisterActionSequencesAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<ActionSequenceManagerReactiveAsset>(
        db, "ActionSequenceManagerReactiveAsset",
        [](const nlohmann::json&, engine::AssetLoadContext&) { return sys::Ref<IActionSequenceManager>(); });
}

} // namespace Kavo::ActionSequences
