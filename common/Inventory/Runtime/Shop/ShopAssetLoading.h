// Loading the shop's asset classes from asset files.
#pragma once

#include "engine/Fwd.h"

namespace Kavo::Shop {

void RegisterShopAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::Shop
