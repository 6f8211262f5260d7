/*
 * Builds tweens that drive a Transform's properties, or values reached through caller-supplied
 * functions, on the current loop's tween manager. The position, scale and punch shortcuts hand a
 * reading and a writing lambda to the detail templates, which hold the transform weakly, key the
 * tween by it and link it. Rotation goes through RotateTo instead, since plain interpolation
 * between Euler angles could take the long way round. The getter and setter forms at the end go
 * straight to the manager, so destroying an object does not stop them.
 */
#include "engine/tweening/TweenShortcuts.h"

namespace engine {

namespace detail {

// Tweens a plain progress value and derives the angles from it, because the end angles depend on a
// start that is not known yet. The getter fills the shared Span and the setter reads it, so the
// getter has to run first.
TweenerRef<float> RotateTo(const sys::Ref<Transform>& target, Vector3 end, float duration, bool local) {
    struct Span {
        Vector3 from;
        Vector3 to;
    };
    auto span = std::make_shared<Span>();
    std::weak_ptr<Transform> weak = target;
    // The start is read when the tween starts (after its delay), as for every other tween.
    auto t = Tweens::Manager().To<float>(
        [weak, span, end, local]() {
            if (auto p = weak.lock()) {
                span->from = local ? p->LocalEulerAngles() : p->EulerAngles();
                // The end is the start plus the shortest signed difference, so it may lie outside
                // 0 to 360. From 350 to 10 the difference is 20 and the stored end 370, so halfway
                // the setter writes 360 rather than 180.
                span->to = {span->from.x + Mathf::DeltaAngle(span->from.x, end.x),
                            span->from.y + Mathf::DeltaAngle(span->from.y, end.y),
                            span->from.z + Mathf::DeltaAngle(span->from.z, end.z)};
            }
            return 0.0f;
        },
        [weak, span, local](const float& progress) {
            if (auto p = weak.lock()) {
                // Progress is not clamped: between 350 and 370, a progress of 1.1 gives 372.
                Vector3 e = span->from + (span->to - span->from) * progress;
                if (local) {
                    p->SetLocalEulerAngles(e);
                } else {
                    p->SetEulerAngles(e);
                }
            }
        },
        1.0f, duration);
    // Same key as in the templates, so one DOKill on the transform stops its rotations along with
    // its moves and scales.
    t->SetTarget(TweenKey(target));
    SetLink(t, target);
    return t;
}

} // namespace detail

TweenerRef<Vector3> DOMove(const sys::Ref<Transform>& target, Vector3 end, float duration) {
    return detail::To<Vector3>(
        target, [](Transform& t) { return t.Position(); },
        [](Transform& t, const Vector3& v) { t.SetPosition(v); }, end, duration);
}

TweenerRef<Vector3> DOLocalMove(const sys::Ref<Transform>& target, Vector3 end, float duration) {
    return detail::To<Vector3>(
        target, [](Transform& t) { return t.LocalPosition(); },
        [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); }, end, duration);
}

TweenerRef<Vector3> DOScale(const sys::Ref<Transform>& target, Vector3 end, float duration) {
    return detail::To<Vector3>(
        target, [](Transform& t) { return t.LocalScale(); },
        [](Transform& t, const Vector3& v) { t.SetLocalScale(v); }, end, duration);
}

// The axes still start from their own values, so an uneven scale becomes uniform only at the end.
TweenerRef<Vector3> DOScale(const sys::Ref<Transform>& target, float end, float duration) {
    return DOScale(target, Vector3{end, end, end}, duration);
}

TweenerRef<float> DORotate(const sys::Ref<Transform>& target, Vector3 endEuler, float duration) {
    return detail::RotateTo(target, endEuler, duration, false);
}

TweenerRef<float> DOLocalRotate(const sys::Ref<Transform>& target, Vector3 endEuler, float duration) {
    return detail::RotateTo(target, endEuler, duration, true);
}

PunchRef<Vector3> DOPunchScale(const sys::Ref<Transform>& target, Vector3 punch, float duration, int vibrato,
                               float elasticity) {
    return detail::Punch<Vector3>(
        target, [](Transform& t) { return t.LocalScale(); },
        [](Transform& t, const Vector3& v) { t.SetLocalScale(v); }, punch, duration, vibrato, elasticity);
}

PunchRef<Vector3> DOPunchRotation(const sys::Ref<Transform>& target, Vector3 punch, float duration,
                                  int vibrato, float elasticity) {
    // Around the angles the rotation starts at, taken in (-180, 180] so that a punch around 0
    // swings both ways instead of wrapping through 360.
    return detail::Punch<Vector3>(
        target,
        [](Transform& t) {
            // A reading of 350 becomes -10, while 180 stays 180. At most one turn is taken off,
            // which covers readings from 0 to 360.
            Vector3 e = t.LocalEulerAngles();
            auto wrap = [](float a) { return a > 180.0f ? a - 360.0f : a; };
            return Vector3{wrap(e.x), wrap(e.y), wrap(e.z)};
        },
        [](Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); }, punch, duration, vibrato,
        elasticity);
}

PunchRef<Vector3> DOPunchPosition(const sys::Ref<Transform>& target, Vector3 punch, float duration,
                                  int vibrato, float elasticity) {
    return detail::Punch<Vector3>(
        target, [](Transform& t) { return t.LocalPosition(); },
        [](Transform& t, const Vector3& v) { t.SetLocalPosition(v); }, punch, duration, vibrato, elasticity);
}

// Whatever the two functions capture must stay valid until the tween ends, as no weak hold guards
// the calls.
TweenerRef<float> DOFloat(std::function<float()> getter, std::function<void(float)> setter, float end,
                          float duration) {
    return Tweens::Manager().To<float>(
        std::move(getter), [setter = std::move(setter)](const float& v) { setter(v); }, end, duration);
}

TweenerRef<Vector2> DOVector2(std::function<Vector2()> getter, std::function<void(Vector2)> setter,
                              Vector2 end, float duration) {
    return Tweens::Manager().To<Vector2>(
        std::move(getter), [setter = std::move(setter)](const Vector2& v) { setter(v); }, end, duration);
}

TweenerRef<Vector3> DOVector3(std::function<Vector3()> getter, std::function<void(Vector3)> setter,
                              Vector3 end, float duration) {
    return Tweens::Manager().To<Vector3>(
        std::move(getter), [setter = std::move(setter)](const Vector3& v) { setter(v); }, end, duration);
}

// The setter receives the whole colour, alpha included, on each write.
TweenerRef<Color> DOColor(std::function<Color()> getter, std::function<void(Color)> setter, Color end,
                          float duration) {
    return Tweens::Manager().To<Color>(
        std::move(getter), [setter = std::move(setter)](const Color& v) { setter(v); }, end, duration);
}

} // namespace engine
