// The reactive assets through which features reach the bound path serializer and deserializer.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "Saving/ISerializerToPath.h"

namespace engine {
class AssetDatabase;
}

namespace Kavo::Saving {

class SerializerToPathReactiveAsset : public ReactiveAssets::ReactiveAsset<ISerializerToPath> {};

class DeserializerFromPathReactiveAsset : public ReactiveAssets::ReactiveAsset<IDeserializerFromPath> {};

// Registers "SerializerToPathReactiveAsset" and "DeserializerFromPathReactiveAsset" (a file stores
// no value for them: the container fills them).
void RegisterSavingAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::Saving
