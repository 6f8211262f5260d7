// The income advert buttons of the battle's HUD: the income boost on the left and the instant
// income offer on the right, on the grass beside the road, where no enemy walks or is tapped.
#pragma once

#include "engine/Fwd.h"
#include "system/Object.h"

namespace Kavo::Ringfort::Bootstrapping {

void BuildIncomeAdButtons(engine::AssetDatabase& assets, const sys::Ref<engine::GameObject>& hud);

} // namespace Kavo::Ringfort::Bootstrapping
