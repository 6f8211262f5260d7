// The standard easing formulas by name, over t in [0, 1].
#pragma once

namespace Kavo::Animations {

class Easing {
public:
    static float EaseOutQuad(float t);
    static float EaseInQuad(float t);
    static float EaseOutBounce(float t);
    static float EaseInOutBounce(float t);
    static float EaseInExpo(float t);
    static float EaseInOutSine(float t);
};

} // namespace Kavo::Animations
