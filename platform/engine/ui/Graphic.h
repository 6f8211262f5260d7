// Something a canvas draws: a colour, a material, and whether it takes rays. The base of Image
// and Text. A selectable's tint multiplies the colour without changing it. As a layout element it
// asks for no minimum and no flexible size; a subclass gives its preferred size.
#pragma once

#include "engine/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/ui/ComponentKinds.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Canvas;
class Camera;

// The designer-set fields of a graphic, copied whole with its object.
struct GraphicSettings {
    Color color = Color::white();
    bool raycastTarget = true;
    // Null: the default UI material.
    sys::Ref<Material> material;
    bool operator==(const GraphicSettings&) const = default;
};

class Graphic : public Behaviour, public ILayoutElement {
public:
    std::uint32_t KindBits() const override { return Behaviour::KindBits() | ComponentKinds::Graphic; }
    Graphic() = default;
    Graphic(const Graphic& other)
        : sys::Object(other), Behaviour(other), ILayoutElement(other), settings_(other.settings_) {}

    const GraphicSettings& Settings() const { return settings_; }
    void SetSettings(const GraphicSettings& settings) { settings_ = settings; }

    Color GetColor() const { return settings_.color; }
    virtual void SetColor(Color c) { settings_.color = c; }
    float Alpha() const { return settings_.color.a; }
    void SetAlpha(float a) { SetColor(settings_.color.WithAlpha(a)); }
    bool RaycastTarget() const { return settings_.raycastTarget; }
    void SetRaycastTarget(bool v) { settings_.raycastTarget = v; }

    // The material set on the graphic (the default UI material when none is).
    sys::Ref<Material> GetMaterial() const {
        return settings_.material ? settings_.material : Material::DefaultUI();
    }
    void SetMaterial(sys::Ref<Material> m) { settings_.material = std::move(m); }
    // What the renderer draws with; a subclass may hand out a changed copy.
    virtual sys::Ref<Material> MaterialForRendering() const { return GetMaterial(); }

    // The colour a selectable transition lays over the graphic (multiplied at drawing).
    Color TintColor() const { return tint_; }
    void SetTintColor(Color c) { tint_ = c; }

    sys::Ref<RectTransform> GetRectTransform() const;
    // The nearest enabled canvas above (or on) the graphic's object.
    sys::Ref<Canvas> GetCanvas() const;

    // Whether a screen point falls on the graphic (its rectangle, seen through `camera`, or the
    // overlay mapping when null).
    virtual bool ContainsScreenPoint(Vector2 screen, const Camera* camera) const;

    // The draw order index the last frame gave it (-1 when not drawn).
    int Depth() const { return depth_; }
    void SetDepth(int d) { depth_ = d; }

    float MinWidth() const override { return 0.0f; }
    float FlexibleWidth() const override { return -1.0f; }
    float MinHeight() const override { return 0.0f; }
    float FlexibleHeight() const override { return -1.0f; }

private:
    GraphicSettings settings_;
    // Live: a selectable's tint and the draw order, never copied.
    Color tint_ = Color::white();
    int depth_ = -1;
};

} // namespace engine
