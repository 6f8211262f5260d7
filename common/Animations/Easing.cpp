/*
 * Pure functions that turn progress into eased progress, running from 0 to 1 up to float rounding.
 * Input is not clamped.
 */
#include "Animations/Easing.h"

#include <cmath>
#include <numbers>

namespace Kavo::Animations {

float Easing::EaseOutQuad(float t) {
    return 1.0f - (1.0f - t) * (1.0f - t);
}
float Easing::EaseInQuad(float t) {
    return t * t;
}

float Easing::EaseOutBounce(float t) {
    constexpr float N = 7.5625f;
    constexpr float D = 2.75f;
    if (t < 1.0f / D) {
        return N * t * t;
    }
    // Each later arc is re-centred on its low point: at t = 1.5 / 2.75 the shifted t is 0 and the
    // result 0.75.
    if (t < 2.0f / D) {
        t -= 1.5f / D;
        return N * t * t + 0.75f;
    }
    if (t < 2.5f / D) {
        t -= 2.25f / D;
        return N * t * t + 0.9375f;
    }
    t -= 2.625f / D;
    return N * t * t + 0.984375f;
}

float Easing::EaseInOutBounce(float t) {
    return t < 0.5f ? (1.0f - EaseOutBounce(1.0f - 2.0f * t)) / 2.0f
                    : (1.0f + EaseOutBounce(2.0f * t - 1.0f)) / 2.0f;
}

float Easing::EaseInExpo(float t) {
    // The power alone would give about 0.001 at t = 0.
    return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
}

float Easing::EaseInOutSine(float t) {
    return -(std::cos(std::numbers::pi_v<float> * t) - 1.0f) / 2.0f;
}

} // namespace Kavo::Animations
