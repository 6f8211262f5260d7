// A picture on a canvas: a sprite tinted by the colour, or a plain coloured rectangle without a
// sprite (and a sprite without a picture file draws as its placeholder colour). Filled images
// show only part of the rectangle, horizontally, vertically or around the centre; sliced ones keep
// their sprite's borders at size and stretch the middle (tiled ones draw as simple).
#pragma once

#include "engine/Asset.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins: for Horizontal Left/Right, Vertical Bottom/Top, radial fills the corner or
    // edge the fill starts from (0 bottom(-left), 1 left/top-left, 2 top(-right), 3 right/bottom-right).
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };

    Image() = default;
    Image(const Image&) = default;
    ENGINE_CLONEABLE(Image)

    const sys::Ref<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(sys::Ref<Sprite> s) {
        if (s != sprite_) {
            sprite_ = std::move(s);
            LayoutRebuilder::MarkLayoutForRebuild(*this);
        }
    }
    // The sprite to show in place of the main one (the original's override sprite).
    const sys::Ref<Sprite>& OverrideSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }
    void SetOverrideSprite(sys::Ref<Sprite> s) {
        if (s != overrideSprite_) {
            overrideSprite_ = std::move(s);
            LayoutRebuilder::MarkLayoutForRebuild(*this);
        }
    }
    Type GetType() const { return type_; }
    void SetType(Type t) {
        type_ = t;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o) { fillOrigin_ = o; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float a) { fillAmount_ = Mathf::Clamp01(a); }
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v) { fillClockwise_ = v; }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool v) {
        preserveAspect_ = v;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float v) {
        pixelsPerUnitMultiplier_ = v > 0.01f ? v : 0.01f;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }

    // Sprite pixels per canvas unit.
    float PixelsPerUnit() const;
    // Sizes the rectangle to the sprite's size in canvas units.
    void SetNativeSize();

    // The shape to draw: polygons in the rectangle's local space with texture coordinates (0..1
    // over the sprite's region), after fill and aspect preservation.
    struct Vertex {
        Vector2 position;
        Vector2 uv;
    };
    std::vector<Vertex> BuildMesh() const;

    float PreferredWidth() const override;
    float PreferredHeight() const override;

private:
    sys::Ref<Sprite> sprite_;
    sys::Ref<Sprite> overrideSprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    float pixelsPerUnitMultiplier_ = 1.0f;
};

} // namespace engine
