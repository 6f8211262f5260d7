/*
 * Keeps a palette, a shade and an observable colour in step. Set changes the first two at once,
 * then either writes the colour directly or lets a tween carry it there; subscribers see each
 * value the tween writes. Targets bound here are held weakly, so a binding does not keep them
 * alive.
 */
#include "ColorPalettes/ReactiveShadedColor.h"

#include "engine/tweening/TweenShortcuts.h"
#include "engine/tweening/Tweens.h"

namespace Kavo::ColorPalettes {

ReactiveShadedColor::ReactiveShadedColor(const ShadedColor& shadedColor)
    : color_(sys::MakeRef<rx::ReactiveProperty<engine::Color>>(shadedColor.Value())),
      config_(shadedColor.Config), shade_(shadedColor.Shade) {}

// The property may outlive this object through Color(), so a running blend is killed here and the
// colour stays where it had got to.
ReactiveShadedColor::~ReactiveShadedColor() {
    StopTween();
}

void ReactiveShadedColor::StopTween() {
    if (tween_) {
        tween_->Kill();
        tween_ = nullptr;
    }
}

// This is the colour being headed for; during a blend the property still holds an intermediate
// one.
engine::Color ReactiveShadedColor::GetCurrentColor() const {
    return config_ ? config_->Get(shade_) : engine::Color::white();
}

tasks::Task<> ReactiveShadedColor::Set(sys::Ref<ShadedColorConfig> config, ShadeType shade,
                                       float animationDuration) {
    // The old tween must go first, or two tweens would write to the same property.
    StopTween();
    config_ = std::move(config);
    shade_ = shade;
    // A zero or negative duration skips the tween, so the colour is already in place when Set
    // returns.
    if (animationDuration <= 0.0f) {
        color_->SetValue(GetCurrentColor());
        return tasks::Task<>::CompletedTask();
    }
    // The tween holds the property, not this object, so a dropped colour does not live on in it.
    std::weak_ptr<rx::ReactiveProperty<engine::Color>> weak = color_;
    // The tween reads its start from the property, so a blend stopped halfway from black to white
    // starts the next one at mid grey.
    auto tween = engine::DOColor(
        [weak] {
            auto p = weak.lock();
            return p ? p->Value() : engine::Color{};
        },
        [weak](engine::Color c) {
            if (auto p = weak.lock()) {
                p->SetValue(c);
            }
        },
        GetCurrentColor(), animationDuration);
    tween->SetEase(tween::Ease::Linear);
    tween_ = tween;
    return engine::ToTask(tween_);
}

template <class T> sys::Ref<rx::IDisposable> ReactiveShadedColor::BindTarget(const sys::Ref<T>& target) {
    std::weak_ptr<T> weak = target;
    // Once the target is gone the handler does nothing, though the subscription lasts until its
    // handle is disposed.
    return color_->Subscribe([weak](const engine::Color& c) {
        if (auto t = weak.lock()) {
            t->SetColor(c);
        }
    });
}

sys::Ref<rx::IDisposable> ReactiveShadedColor::Bind(const sys::Ref<engine::Graphic>& graphic) {
    return BindTarget(graphic);
}

sys::Ref<rx::IDisposable> ReactiveShadedColor::Bind(const sys::Ref<engine::Material>& material) {
    return BindTarget(material);
}

sys::Ref<rx::IDisposable> ReactiveShadedColor::Bind(const sys::Ref<engine::SpriteRenderer>& spriteRenderer) {
    return BindTarget(spriteRenderer);
}

} // namespace Kavo::ColorPalettes
