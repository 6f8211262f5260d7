// A tween of one value through a getter and a setter: float, Vector2, Vector3, Vector4, Color, or any
// type with +, - and * float.
#pragma once

#include "tween/Tween.h"

#include <functional>
#include <optional>

namespace tween {

template <class T> T LerpValue(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

template <class T> class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    // The start value is read through the getter when the tween starts (after its delay), unless set.
    Tweener(Getter getter, Setter setter, T endValue, float duration)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(endValue) {
        duration_ = duration > 0.0f ? duration : 0.0f;
    }

    // Plays from `start` instead of the getter's value; with setNow, the setter receives it at once.
    Tweener& From(T start, bool setNow = true) {
        start_ = start;
        if (setNow && setter_) {
            setter_(start);
        }
        return *this;
    }
    // The end value is start + the given end value.
    Tweener& SetRelative(bool relative = true) {
        relative_ = relative;
        return *this;
    }
    void ChangeEndValue(T endValue) { end_ = endValue; }

    T StartValue() const { return start_.value_or(T{}); }
    T EndValue() const { return resolvedEnd_.value_or(end_); }

protected:
    void Startup() override {
        if (!start_) {
            start_ = getter_ ? getter_() : T{};
        }
        resolvedEnd_ = relative_ ? *start_ + end_ : end_;
    }
    void ApplyCycle(float, float to, int cycle, bool) override {
        T from = *start_;
        T end = *resolvedEnd_;
        if (GetLoopType() == LoopType::Incremental && cycle > 0) {
            T change = (end - from) * static_cast<float>(cycle);
            from = from + change;
            end = end + change;
        }
        if (setter_) {
            setter_(LerpValue(from, end, EaseAt(to)));
        }
    }

private:
    Getter getter_;
    Setter setter_;
    T end_;
    std::optional<T> start_;
    std::optional<T> resolvedEnd_;
    bool relative_ = false;
};

} // namespace tween
