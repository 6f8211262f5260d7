// A sprite placed in the world (the battle's enemies, heroes, projectiles), drawn by the cameras
// in sorting-layer order, then by order in layer, then back to front.
#pragma once

#include "engine/Asset.h"
#include "engine/Behaviour.h"
#include "engine/math/Color.h"

#include <string>
#include <vector>

namespace engine {

// Named sorting layers in drawing order; "Default" always exists with id 0.
class SortingLayer {
public:
    // Replaces the layers after "Default" (in drawing order, "Default" may be placed among them).
    static void SetLayers(const std::vector<std::string>& namesInOrder);
    // 0 ("Default") for an unknown name.
    static int NameToID(const std::string& name);
    static std::string IDToName(int id);
    // The drawing position of a layer id.
    static int GetLayerValueFromID(int id);
};

class SpriteRenderer : public Behaviour {
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer&) = default;
    ENGINE_CLONEABLE(SpriteRenderer)

    const sys::Ref<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(sys::Ref<Sprite> s) { sprite_ = std::move(s); }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool FlipX() const { return flipX_; }
    void SetFlipX(bool v) { flipX_ = v; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool v) { flipY_ = v; }
    int SortingLayerID() const { return sortingLayerId_; }
    void SetSortingLayerID(int id) { sortingLayerId_ = id; }
    std::string SortingLayerName() const { return SortingLayer::IDToName(sortingLayerId_); }
    void SetSortingLayerName(const std::string& name) { sortingLayerId_ = SortingLayer::NameToID(name); }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int o) { sortingOrder_ = o; }

    // The sprite's size in world units before the transform's scale (1 x 1 without a sprite size).
    Vector2 LocalSize() const;
    // The four world corners: bottom-left, top-left, top-right, bottom-right.
    std::vector<Vector3> WorldCorners() const;

private:
    sys::Ref<Sprite> sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    int sortingLayerId_ = 0;
    int sortingOrder_ = 0;
};

} // namespace engine
