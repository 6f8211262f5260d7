// The standard ease curves, evaluated as the tweening library the game was written for evaluates them.
#pragma once

namespace tween {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The overshoot of the back eases and the amplitude of the elastic ones, unless a tween sets its own.
inline constexpr float DefaultOvershootOrAmplitude = 1.70158f;

// The eased fraction at `time` of `duration`. `period` 0 lets the elastic eases pick their own
// (0.3 of the duration, 0.45 for in-out). A duration of 0 or less counts as finished.
float EvaluateEase(Ease ease, float time, float duration,
                   float overshootOrAmplitude = DefaultOvershootOrAmplitude, float period = 0.0f);

// The same over a normalised time t in [0, 1].
inline float EvaluateEase(Ease ease, float t) {
    return EvaluateEase(ease, t, 1.0f);
}

// The name of an ease ("OutQuad"), and the ease of a name (false when unknown).
const char* EaseName(Ease ease);
bool TryParseEase(const char* name, Ease& ease);

} // namespace tween
