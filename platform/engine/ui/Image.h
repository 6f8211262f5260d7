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
    std::uint32_t KindBits() const override { return Graphic::KindBits() | ComponentKinds::Image; }
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins: for Horizontal Left/Right, Vertical Bottom/Top, radial fills the corner or
    // edge the fill starts from (0 bottom(-left), 1 left/top-left, 2 top(-right), 3 right/bottom-right).
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };

    // The image's own designer-set fields, beside the graphic's; copied whole with its object.
    struct ImageSettings {
        sys::Ref<Sprite> sprite;
        // Drawn in place of the sprite when set.
        sys::Ref<Sprite> overrideSprite;
        Type type = Type::Simple;
        FillMethod fillMethod = FillMethod::Radial360;
        int fillOrigin = 0;
        float fillAmount = 1.0f;
        bool fillClockwise = true;
        bool preserveAspect = false;
        float pixelsPerUnitMultiplier = 1.0f;
        bool operator==(const ImageSettings&) const = default;
    };

    Image() = default;
    Image(const Image& other) : sys::Object(other), Graphic(other), settings_(other.settings_) {}
    ENGINE_CLONEABLE(Image)

    // The image's own settings; Graphic::Settings() holds the colour, rays and material.
    const ImageSettings& Settings() const { return settings_; }
    using Graphic::SetSettings;
    // As the field setters: the fill amount and the pixels-per-unit multiplier are held in range.
    void SetSettings(const ImageSettings& settings) {
        settings_ = settings;
        SetFillAmount(settings.fillAmount);
        SetPixelsPerUnitMultiplier(settings.pixelsPerUnitMultiplier);
    }

    const sys::Ref<Sprite>& GetSprite() const { return settings_.sprite; }
    void SetSprite(sys::Ref<Sprite> s) {
        if (s != settings_.sprite) {
            settings_.sprite = std::move(s);
            LayoutRebuilder::MarkLayoutForRebuild(*this);
        }
    }
    // The sprite to show in place of the main one (the original's override sprite).
    const sys::Ref<Sprite>& OverrideSprite() const {
        return settings_.overrideSprite ? settings_.overrideSprite : settings_.sprite;
    }
    void SetOverrideSprite(sys::Ref<Sprite> s) {
        if (s != settings_.overrideSprite) {
            settings_.overrideSprite = std::move(s);
            LayoutRebuilder::MarkLayoutForRebuild(*this);
        }
    }
    Type GetType() const { return settings_.type; }
    void SetType(Type t) {
        settings_.type = t;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    FillMethod GetFillMethod() const { return settings_.fillMethod; }
    void SetFillMethod(FillMethod m) { settings_.fillMethod = m; }
    int FillOrigin() const { return settings_.fillOrigin; }
    void SetFillOrigin(int o) { settings_.fillOrigin = o; }
    float FillAmount() const { return settings_.fillAmount; }
    void SetFillAmount(float a) { settings_.fillAmount = Mathf::Clamp01(a); }
    bool FillClockwise() const { return settings_.fillClockwise; }
    void SetFillClockwise(bool v) { settings_.fillClockwise = v; }
    bool PreserveAspect() const { return settings_.preserveAspect; }
    void SetPreserveAspect(bool v) {
        settings_.preserveAspect = v;
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
    float PixelsPerUnitMultiplier() const { return settings_.pixelsPerUnitMultiplier; }
    void SetPixelsPerUnitMultiplier(float v) {
        settings_.pixelsPerUnitMultiplier = v > 0.01f ? v : 0.01f;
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
    // The same into `out` (cleared first), whose buffer is reused.
    void BuildMesh(std::vector<Vertex>& out) const;

    float PreferredWidth() const override;
    float PreferredHeight() const override;

private:
    ImageSettings settings_;
};

using ImageSettings = Image::ImageSettings;

} // namespace engine
