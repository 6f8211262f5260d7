// The static front of the current engine's 2D physics: the default world, its simulation mode, the
// layer collision matrix and point queries.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/physics/PhysicsSystem2D.h"

#include <cstdint>
#include <vector>

namespace engine {

class Collider2D;

class Physics2D {
public:
    static PhysicsSystem2D& System();
    static physics2d::World& DefaultWorld() { return System().World(); }

    // FixedUpdate (the default) steps the default world at every fixed step by the fixed delta;
    // Script leaves the stepping to the game's Simulate calls.
    static SimulationMode2D SimulationMode() { return System().SimulationMode(); }
    static void SetSimulationMode(SimulationMode2D mode) { System().SetSimulationMode(mode); }
    // Steps the default world by `step` seconds now, then sends the step's trigger messages.
    static void Simulate(float step) { System().Simulate(step); }

    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true) {
        System().IgnoreLayerCollision(layer1, layer2, ignore);
    }
    static bool GetIgnoreLayerCollision(int layer1, int layer2) {
        return System().GetIgnoreLayerCollision(layer1, layer2);
    }
    static std::uint32_t GetLayerCollisionMask(int layer) { return System().LayerCollisionMask(layer); }
    static void SetLayerCollisionMask(int layer, std::uint32_t mask) {
        System().SetLayerCollisionMask(layer, mask);
    }

    // The colliders in the world (of the mask's layers) that contain the point, in no set order.
    static std::vector<sys::Ref<Collider2D>> OverlapPointAll(Vector2 point,
                                                             std::uint32_t layerMask = 0xFFFFFFFFu);
    // One of them; null when there is none.
    static sys::Ref<Collider2D> OverlapPoint(Vector2 point, std::uint32_t layerMask = 0xFFFFFFFFu);
};

// Layer masks from layer names (a bit per layer).
class LayerMask {
public:
    // -1 for a name no layer has.
    static int NameToLayer(const std::string& name) { return Physics2D::System().NameToLayer(name); }
    static std::string LayerToName(int layer) { return Physics2D::System().LayerName(layer); }
    // Names a layer for the game (layers 0..31); an empty name clears it.
    static void SetLayerName(int layer, std::string name) {
        Physics2D::System().SetLayerName(layer, std::move(name));
    }
    // The mask of the named layers; unknown names add nothing.
    static std::uint32_t GetMask(const std::vector<std::string>& names);
};

} // namespace engine
