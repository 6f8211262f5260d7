/*
 * Maps sorting-layer names to ids and drawing positions, and works out a sprite's size and world
 * corners. One shared table backs the SortingLayer calls, and SetLayers replaces it whole;
 * WorldCorners builds on LocalSize and the transform.
 */
#include "engine/ui/SpriteRenderer.h"

#include "engine/GameObject.h"

#include <algorithm>

namespace engine {

namespace {
struct Layers {
    std::vector<std::string> names{"Default"}; // index = id
    std::vector<int> order{0};                 // drawing position per id
};
Layers& TheLayers() {
    static Layers layers;
    return layers;
}
} // namespace

// Ids follow the list with "Default" taken out, positions follow the list as given: Back, Default,
// Front get ids 1, 0, 2 and positions 0, 1, 2. Renderers store ids, so a reordered list changes
// which layer a stored id means.
void SortingLayer::SetLayers(const std::vector<std::string>& namesInOrder) {
    Layers fresh;
    bool sawDefault = false;
    for (const auto& n : namesInOrder) {
        if (n == "Default") {
            sawDefault = true;
            continue;
        }
        fresh.names.push_back(n);
    }
    fresh.order.assign(fresh.names.size(), 0);
    int position = 0;
    for (const auto& n : namesInOrder) {
        auto it = std::find(fresh.names.begin(), fresh.names.end(), n);
        fresh.order[static_cast<std::size_t>(it - fresh.names.begin())] = position++;
    }
    if (!sawDefault) {
        // An unlisted "Default" sorts before the others, whose positions start at 0.
        fresh.order[0] = -1;
    }
    TheLayers() = std::move(fresh);
}

int SortingLayer::NameToID(const std::string& name) {
    const auto& n = TheLayers().names;
    auto it = std::find(n.begin(), n.end(), name);
    return it == n.end() ? 0 : static_cast<int>(it - n.begin());
}

std::string SortingLayer::IDToName(int id) {
    const auto& n = TheLayers().names;
    return id >= 0 && id < static_cast<int>(n.size()) ? n[static_cast<std::size_t>(id)]
                                                      : std::string("Default");
}

int SortingLayer::GetLayerValueFromID(int id) {
    const auto& o = TheLayers().order;
    return id >= 0 && id < static_cast<int>(o.size()) ? o[static_cast<std::size_t>(id)] : 0;
}

Vector2 SpriteRenderer::LocalSize() const {
    if (!settings_.sprite) {
        return {1.0f, 1.0f};
    }
    Rect r = settings_.sprite->TextureRect();
    // 64 x 32 pixels at 100 per unit measure 0.64 x 0.32; the fallback also keeps the divisor
    // above zero.
    float ppu = settings_.sprite->PixelsPerUnit() > 0.0f ? settings_.sprite->PixelsPerUnit() : 100.0f;
    if (r.width <= 0.0f || r.height <= 0.0f) {
        return {1.0f, 1.0f};
    }
    return {r.width / ppu, r.height / ppu};
}

std::array<Vector3, 4> SpriteRenderer::WorldCorners() const {
    auto t = GetTransform();
    Vector2 size = LocalSize();
    Vector2 pivot = settings_.sprite ? settings_.sprite->Pivot() : Vector2{0.5f, 0.5f};
    // The pivot lands on the local origin: size 2 x 1 with pivot (0.5, 0) spans x -1 to 1 and y 0
    // to 1.
    float x0 = -pivot.x * size.x, y0 = -pivot.y * size.y;
    float x1 = x0 + size.x, y1 = y0 + size.y;
    std::array<Vector3, 4> corners{Vector3{x0, y0, 0.0f}, Vector3{x0, y1, 0.0f}, Vector3{x1, y1, 0.0f},
                                   Vector3{x1, y0, 0.0f}};
    if (t) {
        for (auto& c : corners) {
            c = t->TransformPoint(c);
        }
    }
    return corners;
}

} // namespace engine
