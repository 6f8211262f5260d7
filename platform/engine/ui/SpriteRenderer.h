// A sprite placed in the world (the battle's enemies, heroes, projectiles), drawn by the cameras
// in sorting-layer order, then by order in layer, then back to front.
#pragma once

#include "engine/Asset.h"
#include "engine/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/ComponentKinds.h"

#include <array>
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

// The designer-set fields of a sprite renderer, copied whole with its object.
struct SpriteRendererSettings {
    sys::Ref<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    int sortingLayerId = 0;
    int sortingOrder = 0;
    bool operator==(const SpriteRendererSettings&) const = default;
};

class SpriteRenderer : public Behaviour {
public:
    std::uint32_t KindBits() const override { return Behaviour::KindBits() | ComponentKinds::SpriteRenderer; }
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer&) = default;
    ENGINE_CLONEABLE(SpriteRenderer)

    const SpriteRendererSettings& Settings() const { return settings_; }
    void SetSettings(const SpriteRendererSettings& settings) { settings_ = settings; }

    const sys::Ref<Sprite>& GetSprite() const { return settings_.sprite; }
    void SetSprite(sys::Ref<Sprite> s) { settings_.sprite = std::move(s); }
    Color GetColor() const { return settings_.color; }
    void SetColor(Color c) { settings_.color = c; }
    bool FlipX() const { return settings_.flipX; }
    void SetFlipX(bool v) { settings_.flipX = v; }
    bool FlipY() const { return settings_.flipY; }
    void SetFlipY(bool v) { settings_.flipY = v; }
    int SortingLayerID() const { return settings_.sortingLayerId; }
    void SetSortingLayerID(int id) { settings_.sortingLayerId = id; }
    std::string SortingLayerName() const { return SortingLayer::IDToName(settings_.sortingLayerId); }
    void SetSortingLayerName(const std::string& name) {
        settings_.sortingLayerId = SortingLayer::NameToID(name);
    }
    int SortingOrder() const { return settings_.sortingOrder; }
    void SetSortingOrder(int o) { settings_.sortingOrder = o; }

    // The sprite's size in world units before the transform's scale (1 x 1 without a sprite size).
    Vector2 LocalSize() const;
    // The four world corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> WorldCorners() const;

private:
    SpriteRendererSettings settings_;
};

} // namespace engine
