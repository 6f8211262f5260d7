// Shortcut tweens of engine objects, named as in the tweening library the game was written for.
// Each sets the animated object as the tween's target (for DOKill/DOComplete) and links the tween
// to it, so the tween dies with the object. UI targets are taken by what they offer: anything
// with Alpha()/SetAlpha (a canvas group), a colour (GetColor() or Color(), and SetColor), a pivot
// and size delta (a rect transform).
#pragma once

#include "engine/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tweening/Tweens.h"
#include "tween/PunchTweener.h"
#include "tween/Tweener.h"

#include <concepts>
#include <functional>
#include <memory>

namespace engine {

template <class T> using TweenerRef = std::shared_ptr<tween::Tweener<T>>;
template <class T> using PunchRef = std::shared_ptr<tween::PunchTweener<T>>;

template <class T>
concept AlphaTarget = requires(T& t, float a) {
    { t.Alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};
template <class T>
concept GetColorTarget = requires(T& t, engine::Color c) {
    { t.GetColor() } -> std::convertible_to<engine::Color>;
    t.SetColor(c);
};
template <class T>
concept ColorPropertyTarget = requires(T& t, engine::Color c) {
    { t.Color() } -> std::convertible_to<engine::Color>;
    t.SetColor(c);
};
template <class T>
concept ColorTarget = GetColorTarget<T> || ColorPropertyTarget<T>;
template <class T>
concept PivotTarget = requires(T& t, Vector2 v) {
    { t.Pivot() } -> std::convertible_to<Vector2>;
    t.SetPivot(v);
};
template <class T>
concept SizeDeltaTarget = requires(T& t, Vector2 v) {
    { t.SizeDelta() } -> std::convertible_to<Vector2>;
    t.SetSizeDelta(v);
};
template <class T>
concept AnchoredPositionTarget = requires(T& t, Vector2 v) {
    { t.AnchoredPosition() } -> std::convertible_to<Vector2>;
    t.SetAnchoredPosition(v);
};

namespace detail {

template <class T> engine::Color ReadColor(const T& t) {
    if constexpr (GetColorTarget<T>) {
        return t.GetColor();
    } else {
        return t.Color();
    }
}

// Member access through a weak hold: a target that has gone reads as V{} and takes no writes.
template <class V, class T, class Get> auto WeakGetter(std::weak_ptr<T> weak, Get get) {
    return [weak = std::move(weak), get]() -> V {
        auto p = weak.lock();
        return p ? static_cast<V>(get(*p)) : V{};
    };
}
template <class V, class T, class Set> auto WeakSetter(std::weak_ptr<T> weak, Set set) {
    return [weak = std::move(weak), set](const V& v) {
        if (auto p = weak.lock()) {
            set(*p, v);
        }
    };
}

// A value tween of `target` through member access; a target that has gone is left alone.
template <class V, class T, class Get, class Set>
TweenerRef<V> To(const sys::Ref<T>& target, Get get, Set set, V end, float duration) {
    std::weak_ptr<T> weak = target;
    auto t = Tweens::Manager().To<V>(WeakGetter<V>(weak, get), WeakSetter<V>(weak, set), end, duration);
    t->SetTarget(TweenKey(target));
    if constexpr (std::is_base_of_v<Component, T> || std::is_base_of_v<GameObject, T>) {
        SetLink(t, target);
    }
    return t;
}

template <class V, class T, class Get, class Set>
PunchRef<V> Punch(const sys::Ref<T>& target, Get get, Set set, V punch, float duration, int vibrato,
                  float elasticity) {
    std::weak_ptr<T> weak = target;
    auto t = Tweens::Manager().Punch<V>(WeakGetter<V>(weak, get), WeakSetter<V>(weak, set), punch, duration,
                                        vibrato, elasticity);
    t->SetTarget(TweenKey(target));
    SetLink(t, target);
    return t;
}

// A rotation by the shortest way to Euler angles `end`, through a progress of 0 to 1 (so eases
// that overshoot overshoot the angle).
TweenerRef<float> RotateTo(const sys::Ref<Transform>& target, Vector3 end, float duration, bool local);

} // namespace detail

// --- transforms ---
TweenerRef<Vector3> DOMove(const sys::Ref<Transform>& target, Vector3 end, float duration);
TweenerRef<Vector3> DOLocalMove(const sys::Ref<Transform>& target, Vector3 end, float duration);
TweenerRef<Vector3> DOScale(const sys::Ref<Transform>& target, Vector3 end, float duration);
// A uniform local scale.
TweenerRef<Vector3> DOScale(const sys::Ref<Transform>& target, float end, float duration);
// To Euler angles in degrees, each axis the shorter way round.
TweenerRef<float> DORotate(const sys::Ref<Transform>& target, Vector3 endEuler, float duration);
TweenerRef<float> DOLocalRotate(const sys::Ref<Transform>& target, Vector3 endEuler, float duration);
// Punches swing around the current value and end where they started.
PunchRef<Vector3> DOPunchScale(const sys::Ref<Transform>& target, Vector3 punch, float duration,
                               int vibrato = 10, float elasticity = 1.0f);
PunchRef<Vector3> DOPunchRotation(const sys::Ref<Transform>& target, Vector3 punch, float duration,
                                  int vibrato = 10, float elasticity = 1.0f);
// Of the local position.
PunchRef<Vector3> DOPunchPosition(const sys::Ref<Transform>& target, Vector3 punch, float duration,
                                  int vibrato = 10, float elasticity = 1.0f);

// --- any value through a getter and a setter (no target, no link) ---
TweenerRef<float> DOFloat(std::function<float()> getter, std::function<void(float)> setter, float end,
                          float duration);
TweenerRef<Vector2> DOVector2(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                              Vector2 end, float duration);
TweenerRef<Vector3> DOVector3(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                              Vector3 end, float duration);
TweenerRef<Color> DOColor(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                          float duration);

// --- UI-like targets ---
template <AlphaTarget T> TweenerRef<float> DOFade(const sys::Ref<T>& target, float end, float duration) {
    return detail::To<float>(
        target, [](T& t) { return t.Alpha(); }, [](T& t, float a) { t.SetAlpha(a); }, end, duration);
}
// The alpha of a coloured target (red, green and blue stay).
template <ColorTarget T>
requires(!AlphaTarget<T>) TweenerRef<float> DOFade(const sys::Ref<T>& target, float end, float duration) {
    return detail::To<float>(
        target, [](T& t) { return detail::ReadColor(t).a; },
        [](T& t, float a) {
            engine::Color c = detail::ReadColor(t);
            c.a = a;
            t.SetColor(c);
        },
        end, duration);
}
template <ColorTarget T> TweenerRef<Color> DOColor(const sys::Ref<T>& target, Color end, float duration) {
    return detail::To<Color>(
        target, [](T& t) { return detail::ReadColor(t); }, [](T& t, const Color& c) { t.SetColor(c); }, end,
        duration);
}
template <PivotTarget T> TweenerRef<Vector2> DOPivot(const sys::Ref<T>& target, Vector2 end, float duration) {
    return detail::To<Vector2>(
        target, [](T& t) { return t.Pivot(); }, [](T& t, const Vector2& v) { t.SetPivot(v); }, end, duration);
}
template <PivotTarget T> TweenerRef<float> DOPivotX(const sys::Ref<T>& target, float end, float duration) {
    return detail::To<float>(
        target, [](T& t) { return Vector2(t.Pivot()).x; },
        [](T& t, float x) {
            t.SetPivot(Vector2{x, Vector2(t.Pivot()).y});
        },
        end, duration);
}
template <PivotTarget T> TweenerRef<float> DOPivotY(const sys::Ref<T>& target, float end, float duration) {
    return detail::To<float>(
        target, [](T& t) { return Vector2(t.Pivot()).y; },
        [](T& t, float y) {
            t.SetPivot(Vector2{Vector2(t.Pivot()).x, y});
        },
        end, duration);
}
template <SizeDeltaTarget T>
TweenerRef<Vector2> DOSizeDelta(const sys::Ref<T>& target, Vector2 end, float duration) {
    return detail::To<Vector2>(
        target, [](T& t) { return t.SizeDelta(); }, [](T& t, const Vector2& v) { t.SetSizeDelta(v); }, end,
        duration);
}
template <AnchoredPositionTarget T>
TweenerRef<Vector2> DOAnchorPos(const sys::Ref<T>& target, Vector2 end, float duration) {
    return detail::To<Vector2>(
        target, [](T& t) { return t.AnchoredPosition(); },
        [](T& t, const Vector2& v) { t.SetAnchoredPosition(v); }, end, duration);
}

} // namespace engine
