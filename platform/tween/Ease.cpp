/*
 * Maps elapsed time to an eased fraction and converts eases to and from their names. EvaluateEase
 * divides time by duration and picks a formula by enum value, with helpers for the bounce and
 * elastic shapes. Time is not clamped, and the back and elastic eases leave the range 0 to 1 on
 * purpose of their shape. The name functions share one table indexed by the enum value.
 */
#include "tween/Ease.h"

#include <cmath>
#include <cstring>
#include <iterator>

namespace tween {

namespace {
constexpr float PiOver2 = 1.57079632679f;
constexpr float TwoPi = 6.28318530718f;
constexpr float Pi = 3.14159265359f;

// Four parabolas of equal steepness, each shifted to its own centre and lifted so that the pieces
// meet. 7.5625 is 2.75 squared, so the first reaches 1 at t = 1 / 2.75. At t = 0.5 the second
// gives 7.5625 * 0.04545^2 + 0.75, about 0.7656.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InBounce(float t) {
    // Mirrors OutBounce in both time and value: at 0.5 it gives 1 - 0.7656 = 0.2344.
    return 1.0f - OutBounce(1.0f - t);
}

// Phase shift of the elastic eases; an amplitude below 1 cannot reach the end value, so it is raised to 1.
float ElasticShift(float& amplitude, float period) {
    // The amplitude is a reference, so the caller's multiplier is raised too. It also keeps 1 /
    // amplitude within the domain of asin; at amplitude 1 the general formula gives the same
    // quarter period.
    if (amplitude < 1.0f) {
        amplitude = 1.0f;
        return period / 4.0f;
    }
    return period / TwoPi * std::asin(1.0f / amplitude);
}

// The order must match the Ease enum, because both name functions convert between index and enum
// value by a cast.
constexpr const char* Names[] = {
    "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",      "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InElastic",  "OutElastic",  "InOutElastic", "InBack",    "OutBack",    "InOutBack",
    "InBounce",  "OutBounce",  "InOutBounce",
};
} // namespace

float EvaluateEase(Ease ease, float time, float duration, float s, float period) {
    // Returning the end value here also keeps the division below from dividing by zero.
    if (duration <= 0.0f) {
        return 1.0f;
    }
    float t = time / duration;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return -std::cos(t * PiOver2) + 1.0f;
    case Ease::OutSine:
        return std::sin(t * PiOver2);
    case Ease::InOutSine:
        return -0.5f * (std::cos(Pi * t) - 1.0f);
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return -t * (t - 2.0f);
    case Ease::InOutQuad:
        // The in-out eases double t, so 1 marks the middle, and each half covers half of the value
        // range. At t = 0.75 this becomes 1.5, then 0.5, and the result is 0.875.
        t *= 2.0f;
        if (t < 1.0f) {
            return 0.5f * t * t;
        }
        t -= 1.0f;
        return -0.5f * (t * (t - 2.0f) - 1.0f);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        t -= 1.0f;
        return t * t * t + 1.0f;
    case Ease::InOutCubic:
        t *= 2.0f;
        if (t < 1.0f) {
            return 0.5f * t * t * t;
        }
        t -= 2.0f;
        return 0.5f * (t * t * t + 2.0f);
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart:
        t -= 1.0f;
        // An even power loses the sign of the shifted t, so the result is negated, unlike in the
        // cubic and quintic cases. At t = 0.5 this is -(0.0625 - 1) = 0.9375.
        return -(t * t * t * t - 1.0f);
    case Ease::InOutQuart:
        t *= 2.0f;
        if (t < 1.0f) {
            return 0.5f * t * t * t * t;
        }
        t -= 2.0f;
        return -0.5f * (t * t * t * t - 2.0f);
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::OutQuint:
        t -= 1.0f;
        return t * t * t * t * t + 1.0f;
    case Ease::InOutQuint:
        t *= 2.0f;
        if (t < 1.0f) {
            return 0.5f * t * t * t * t * t;
        }
        t -= 2.0f;
        return 0.5f * (t * t * t * t * t + 2.0f);
    case Ease::InExpo:
        // The power gives 2^-10, about 0.001, at the start, so zero is returned explicitly.
        // OutExpo has the same gap at its end.
        return time == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
        return time == duration ? 1.0f : -std::pow(2.0f, -10.0f * t) + 1.0f;
    case Ease::InOutExpo:
        if (time == 0.0f) {
            return 0.0f;
        }
        if (time == duration) {
            return 1.0f;
        }
        t *= 2.0f;
        if (t < 1.0f) {
            return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
        }
        t -= 1.0f;
        return 0.5f * (-std::pow(2.0f, -10.0f * t) + 2.0f);
    case Ease::InCirc:
        return -(std::sqrt(1.0f - t * t) - 1.0f);
    case Ease::OutCirc:
        t -= 1.0f;
        return std::sqrt(1.0f - t * t);
    case Ease::InOutCirc:
        t *= 2.0f;
        if (t < 1.0f) {
            return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
        }
        t -= 2.0f;
        return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
    case Ease::InElastic: {
        if (time == 0.0f) {
            return 0.0f;
        }
        if (t == 1.0f) {
            return 1.0f;
        }
        // The period is in the units of duration, which is why t is multiplied by duration again
        // inside the sine.
        float p = period == 0.0f ? duration * 0.3f : period;
        float shift = ElasticShift(s, p);
        t -= 1.0f;
        return -(s * std::pow(2.0f, 10.0f * t) * std::sin((t * duration - shift) * TwoPi / p));
    }
    case Ease::OutElastic: {
        if (time == 0.0f) {
            return 0.0f;
        }
        if (t == 1.0f) {
            return 1.0f;
        }
        float p = period == 0.0f ? duration * 0.3f : period;
        float shift = ElasticShift(s, p);
        // The shift makes s * sin(-shift * TwoPi / p) equal -1 at t = 0, so the curve leaves from
        // 0 without a jump.
        return s * std::pow(2.0f, -10.0f * t) * std::sin((t * duration - shift) * TwoPi / p) + 1.0f;
    }
    case Ease::InOutElastic: {
        if (time == 0.0f) {
            return 0.0f;
        }
        t *= 2.0f;
        if (t == 2.0f) {
            return 1.0f;
        }
        float p = period == 0.0f ? duration * (0.3f * 1.5f) : period;
        float shift = ElasticShift(s, p);
        t -= 1.0f;
        if (t < 0.0f) {
            return -0.5f * (s * std::pow(2.0f, 10.0f * t) * std::sin((t * duration - shift) * TwoPi / p));
        }
        return s * std::pow(2.0f, -10.0f * t) * std::sin((t * duration - shift) * TwoPi / p) * 0.5f + 1.0f;
    }
    case Ease::InBack:
        // Negative while t is below s / (s + 1), about 0.63 for the default overshoot; t = 0.5
        // gives about -0.088.
        return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack:
        t -= 1.0f;
        return t * t * ((s + 1.0f) * t + s) + 1.0f;
    case Ease::InOutBack:
        // Each half is scaled by 0.5, which would shrink the overshoot, so s is enlarged first:
        // 1.70158 becomes about 2.595.
        s *= 1.525f;
        t *= 2.0f;
        if (t < 1.0f) {
            return 0.5f * (t * t * ((s + 1.0f) * t - s));
        }
        t -= 2.0f;
        return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
    case Ease::InBounce:
        return InBounce(t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        if (t < 0.5f) {
            return InBounce(t * 2.0f) * 0.5f;
        }
        return OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
    }
    return t;
}

const char* EaseName(Ease ease) {
    // The unsigned cast turns a negative value into a huge index, so one comparison rejects both
    // ends of the range.
    auto i = static_cast<std::size_t>(ease);
    return i < std::size(Names) ? Names[i] : "Linear";
}

bool TryParseEase(const char* name, Ease& ease) {
    // The match is exact, including case, and ease stays untouched when no name fits. The name
    // must not be null.
    for (std::size_t i = 0; i < std::size(Names); ++i) {
        if (std::strcmp(Names[i], name) == 0) {
            ease = static_cast<Ease>(i);
            return true;
        }
    }
    return false;
}

} // namespace tween
