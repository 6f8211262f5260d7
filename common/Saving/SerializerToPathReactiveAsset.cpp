/*
 * Registers the two reactive asset classes for saving with the asset database; each factory
 * ignores the JSON it is given and returns a null reference, typed to the interface that its asset
 * holds.
 */
#include "Saving/SerializerToPathReactiveAsset.h"

#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

namespace Kavo::Saving {

void RegisterSavingAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<SerializerToPathReactiveAsset>(
        db, "SerializerToPathReactiveAsset",
        [](const nlohmann::json&, engine::AssetLoadContext&) { return sys::Ref<ISerializerToPath>(); });
    ReactiveAssets::RegisterReactiveAssetClass<DeserializerFromPathReactiveAsset>(
        db, "DeserializerFromPathReactiveAsset",
        [](const nlohmann::json&, engine::AssetLoadContext&) { return sys::Ref<IDeserializerFromPath>(); });
}

} // namespace Kavo::Saving
