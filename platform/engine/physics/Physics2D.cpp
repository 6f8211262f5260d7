/*
 * Answers point queries on the current engine's default world and builds layer masks from names. A
 * query collects shapes first, then maps them to components through Collider2D::FromShape.
 */
#include "engine/physics/Physics2D.h"

#include "engine/Engine.h"
#include "engine/physics/Collider2D.h"

#include <array>

namespace engine {

PhysicsSystem2D& Physics2D::System() {
    return Engine::Current().Physics2D();
}

std::vector<sys::Ref<Collider2D>> Physics2D::OverlapPointAll(Vector2 point, std::uint32_t layerMask) {
    std::vector<sys::Ref<Collider2D>> out;
    // Room for 64 shapes per query; shapes without a collider component take up places too, as
    // they are dropped only afterwards.
    std::array<physics2d::Collider*, 64> hits{};
    int count = DefaultWorld().OverlapPoint(point, hits, static_cast<std::uint16_t>(layerMask & 0xFFFFu));
    for (int i = 0; i < count; ++i) {
        if (Collider2D* c = Collider2D::FromShape(*hits[static_cast<std::size_t>(i)])) {
            out.push_back(std::static_pointer_cast<Collider2D>(c->shared_from_this()));
        }
    }
    return out;
}

sys::Ref<Collider2D> Physics2D::OverlapPoint(Vector2 point, std::uint32_t layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::uint32_t LayerMask::GetMask(const std::vector<std::string>& names) {
    std::uint32_t mask = 0;
    for (const auto& name : names) {
        int layer = NameToLayer(name);
        // Skips the -1 of an unknown name, which is no valid shift count. Layers 0 and 4 give 1 |
        // 16 = 17.
        if (layer >= 0) {
            mask |= 1u << layer;
        }
    }
    return mask;
}

} // namespace engine
