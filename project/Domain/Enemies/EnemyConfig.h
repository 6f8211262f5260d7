// One enemy kind: health, walk, attack and the reward paid when it dies.
#pragma once

#include "Inventory/Runtime/Items/StackableInventoryItems/SerializableInventoryItemCollection.h"
#include "engine/Asset.h"
#include "system/Object.h"

#include <cstdint>
#include <string>

namespace Kavo::Ringfort::Enemies {

class EnemyConfig final : public sys::Object {
public:
    std::string Id;
    std::int32_t Health = 0;
    // Units per second.
    float MovementSpeed = 0.0f;
    // Per hit on the player.
    float Damage = 0.0f;
    // The enemy attacks once its y is at or below this.
    float AttackRange = 0.0f;
    float AttacksPerSecond = 0.0f;
    sys::Ref<engine::Sprite> EnemySprite;
    Inventory::SerializableInventoryItemCollection KillReward;
};

} // namespace Kavo::Ringfort::Enemies
