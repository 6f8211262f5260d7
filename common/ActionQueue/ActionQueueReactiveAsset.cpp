/*
 * Registers the action queue's reactive asset class with a loader that ignores the file's JSON and
 * yields a null queue reference.
 */
#include "ActionQueue/ActionQueueReactiveAsset.h"

#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

namespace Kavo::ActionQueues {

void RegisterActionQueueAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<ActionQueueReactiveAsset>(
        db, "ActionQueueReactiveAsset",
        [](const nlohmann::json&, engine::AssetLoadContext&) { return sys::Ref<IActionQueue>(); });
}

} // namespace Kavo::ActionQueues
