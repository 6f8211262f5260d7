// A punch: the value swings around its start in the punch's direction, overshooting back by the
// elasticity, with a decaying amplitude, and returns exactly to the start at the end. The tween's ease
// (out-quad by default) shapes every swing.
#pragma once

#include "tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <type_traits>
#include <vector>

namespace tween {

template <class T> class PunchTweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    // vibrato: swings per second (at least two swings); elasticity in [0, 1]: how far each swing goes back
    // past the start, relative to the forward swing.
    PunchTweener(Getter getter, Setter setter, T punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f)
        : getter_(std::move(getter)), setter_(std::move(setter)) {
        duration_ = duration > 0.0f ? duration : 0.0f;
        elasticity = std::clamp(elasticity, 0.0f, 1.0f);
        // Counted in float and capped before the conversion: a huge vibrato or duration would overflow
        // the int (undefined) and ask for billions of swings.
        float wanted = static_cast<float>(vibrato) * duration_;
        int swings = static_cast<int>(std::clamp(wanted, 2.0f, static_cast<float>(MaxSwings)));
        float strength = Length(punch);
        T direction = strength > 0.0f ? punch * (1.0f / strength) : T{};
        float decay = strength / static_cast<float>(swings);
        // Later swings last longer, as the motion settles.
        float weights = 0.0f;
        for (int i = 0; i < swings; ++i) {
            weights += static_cast<float>(i + 1);
        }
        float at = 0.0f;
        for (int i = 0; i < swings; ++i) {
            at += duration_ * static_cast<float>(i + 1) / weights;
            ends_.push_back(i == swings - 1 ? duration_ : at);
            float amplitude = strength - decay * static_cast<float>(i);
            if (i == swings - 1) {
                offsets_.push_back(T{});
            } else if (i == 0) {
                offsets_.push_back(punch);
            } else if (i % 2 == 1) {
                offsets_.push_back(direction * (-amplitude * elasticity));
            } else {
                offsets_.push_back(direction * amplitude);
            }
        }
    }

    T StartValue() const { return start_; }

protected:
    void Startup() override { start_ = getter_ ? getter_() : T{}; }
    void ApplyCycle(float, float to, int, bool) override {
        if (!setter_) {
            return;
        }
        std::size_t i = 0;
        while (i + 1 < ends_.size() && to > ends_[i]) {
            ++i;
        }
        float begin = i == 0 ? 0.0f : ends_[i - 1];
        float length = ends_[i] - begin;
        T from = i == 0 ? T{} : offsets_[i - 1];
        float t = length > 0.0f ? std::clamp((to - begin) / length, 0.0f, 1.0f) : 1.0f;
        float eased = EaseFraction(t);
        // The offset is summed first, so that the last swing's zero lands on the start exactly.
        setter_(start_ + (from + (offsets_[i] - from) * eased));
    }

private:
    static constexpr int MaxSwings = 1000;

    static float Length(const T& v) {
        if constexpr (std::is_arithmetic_v<T>) {
            return std::fabs(static_cast<float>(v));
        } else {
            return v.Magnitude();
        }
    }

    Getter getter_;
    Setter setter_;
    T start_{};
    std::vector<T> offsets_;
    std::vector<float> ends_;
};

} // namespace tween
