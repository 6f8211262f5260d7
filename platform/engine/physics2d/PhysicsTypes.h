// Plain settings and event records of the 2D physics world.
#pragma once

#include "engine/math/Vector2.h"
#include "system/Object.h"

#include <cstdint>

namespace engine::physics2d {

class Collider;

enum class BodyType { Static, Kinematic, Dynamic };

enum class ShapeKind { Circle, Box };

// Creation settings of a body; every field can be changed later on the body.
struct BodyOptions {
    BodyType type = BodyType::Dynamic;
    Vector2 position;
    float rotation = 0.0f; // degrees, counter-clockwise
    Vector2 velocity;
    float angularVelocity = 0.0f; // degrees per second
    float gravityScale = 1.0f;
    bool fixedRotation = false;
    bool awake = true;
    bool enabled = true;
    bool allowSleep = true;
    void* userData = nullptr;
    sys::WeakRef<sys::Object> owner;
};

// Creation settings of a collider. Two colliders make contacts only when each one's category bits meet the
// other's mask bits.
struct ColliderOptions {
    bool isSensor = false;
    uint16_t categoryBits = 0x0001;
    uint16_t maskBits = 0xFFFF;
    bool enabled = true;
    float density = 1.0f;
    float friction = 0.2f;
    float restitution = 0.0f;
    void* userData = nullptr;
    sys::WeakRef<sys::Object> owner;
};

enum class TriggerPhase { Enter, Exit };

// A contact change as dispatched after a step. Both colliders are alive during the dispatch.
struct TriggerEvent {
    TriggerPhase phase = TriggerPhase::Enter;
    Collider* a = nullptr;
    Collider* b = nullptr;
};

} // namespace engine::physics2d
