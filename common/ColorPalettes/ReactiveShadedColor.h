// A colour that can move to another palette or shade, at once or blended linearly over scaled
// time, and that pushes itself to graphics, materials and sprites bound to it. A new request
// stops a running blend where it is and blends on from there.
#pragma once

#include "ColorPalettes/ShadedColor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"
#include "engine/ui/SpriteRenderer.h"
#include "rx/ReactiveProperty.h"
#include "tasks/Task.h"
#include "tween/Tween.h"

#include <memory>

namespace Kavo::ColorPalettes {

class ReactiveShadedColor : public sys::Object, public std::enable_shared_from_this<ReactiveShadedColor> {
public:
    explicit ReactiveShadedColor(const ShadedColor& shadedColor);
    ~ReactiveShadedColor() override;

    sys::Ref<rx::IReadOnlyReactiveProperty<engine::Color>> Color() const { return color_; }

    tasks::Task<> Set(sys::Ref<ShadedColorConfig> config) { return Set(std::move(config), shade_, 0.0f); }
    tasks::Task<> Set(sys::Ref<ShadedColorConfig> config, float animationDuration) {
        return Set(std::move(config), shade_, animationDuration);
    }
    tasks::Task<> Set(ShadeType shade) { return Set(config_, shade, 0.0f); }
    tasks::Task<> Set(ShadeType shade, float animationDuration) {
        return Set(config_, shade, animationDuration);
    }
    tasks::Task<> Set(sys::Ref<ShadedColorConfig> config, ShadeType shade) {
        return Set(std::move(config), shade, 0.0f);
    }
    // Completes when the colour has arrived, or when a later request stopped the blend.
    tasks::Task<> Set(sys::Ref<ShadedColorConfig> config, ShadeType shade, float animationDuration);

    // The target follows the colour (at once, then on every change) until the handle is disposed.
    sys::Ref<rx::IDisposable> Bind(const sys::Ref<engine::Graphic>& graphic);
    sys::Ref<rx::IDisposable> Bind(const sys::Ref<engine::Material>& material);
    sys::Ref<rx::IDisposable> Bind(const sys::Ref<engine::SpriteRenderer>& spriteRenderer);

    // Opaque white without a palette, else the palette's colour of the current shade.
    engine::Color GetCurrentColor() const;
    const sys::Ref<ShadedColorConfig>& Config() const { return config_; }
    ShadeType Shade() const { return shade_; }

private:
    template <class T> sys::Ref<rx::IDisposable> BindTarget(const sys::Ref<T>& target);
    void StopTween();

    sys::Ref<rx::ReactiveProperty<engine::Color>> color_;
    sys::Ref<ShadedColorConfig> config_;
    ShadeType shade_;
    std::shared_ptr<tween::Tween> tween_;
};

} // namespace Kavo::ColorPalettes
