// Writing config values back into asset files, in the forms the asset loaders read.
#pragma once

#include "Inventory/Runtime/Items/StackableInventoryItems/SerializableInventoryItemCollection.h"
#include "engine/Asset.h"

#include <nlohmann/json.hpp>

namespace Kavo::TableImport {

// The bundle form of InventoryAssetLoading ({"intItems": [{"Id": "gems", "Amount": 5}], ...}),
// with only its non-empty lists; floats and big numbers in the shortest text that reads back the same.
nlohmann::ordered_json WriteItemBundle(const Inventory::SerializableInventoryItemCollection& bundle);

// An asset reference: the asset's path, or null.
nlohmann::ordered_json WriteReference(const sys::Ref<engine::Asset>& asset);

} // namespace Kavo::TableImport
