/*
 * Keeps keyframes sorted by time and turns a time into a value. SetKeys and AddKey hold that
 * order, and Evaluate relies on it for its binary search. Evaluate first wraps a time beyond the
 * end keys back into their range, then hands the two neighbouring keys to Hermite.
 */
#include "tween/AnimationCurve.h"

#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace tween {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    // Equal times would make the slope divide by zero, so a single key is kept. From (0, 1) to (2,
    // 5) the slope is 4 / 2 = 2.
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe{timeStart, valueStart}});
    }
    float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    return AnimationCurve({{timeStart, valueStart, 0.0f, slope}, {timeEnd, valueEnd, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    if (timeStart == timeEnd) {
        return AnimationCurve({Keyframe{timeStart, valueStart}});
    }
    return AnimationCurve({{timeStart, valueStart}, {timeEnd, valueEnd}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value}, {timeEnd, value}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // The stable sort leaves keys with equal times in their given order; unlike AddKey, this path
    // accepts such duplicates.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

int AnimationCurve::AddKey(Keyframe key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    // The search yields the first key not earlier than the new one, which serves as both duplicate
    // test and insertion point: adding 2 to times 0, 1, 3 returns index 2.
    if (it != keys_.end() && it->time == key.time) {
        return -1;
    }
    it = keys_.insert(it, key);
    return static_cast<int>(it - keys_.begin());
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
    if (index < 0 || index >= Length()) {
        return -1;
    }
    // The clash is looked for before the removal, so a rejected move leaves the curve unchanged.
    for (int i = 0; i < Length(); ++i) {
        if (i != index && keys_[static_cast<std::size_t>(i)].time == key.time) {
            return -1;
        }
    }
    RemoveKey(index);
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < Length()) {
        keys_.erase(keys_.begin() + index);
    }
}

namespace {
float Wrap(float time, float start, float length, WrapMode mode) {
    // With start 1, length 2 and time 3.5, Loop gives 1 + 0.5 = 1.5, PingPong 1 + 1.5 = 2.5, and
    // clamping 3.
    switch (mode) {
    case WrapMode::Loop:
        return start + engine::Mathf::Repeat(time - start, length);
    case WrapMode::PingPong:
        return start + engine::Mathf::PingPong(time - start, length);
    default:
        return engine::Mathf::Clamp(time, start, start + length);
    }
}

float Hermite(const Keyframe& k0, const Keyframe& k1, float time) {
    float dt = k1.time - k0.time;
    if (!std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) {
        return k0.value;
    }
    float s = (time - k0.time) / dt;
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time, so dt scales them to the 0 to 1 range of s.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}
} // namespace

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    const Keyframe& first = keys_.front();
    const Keyframe& last = keys_.back();
    float length = last.time - first.time;
    if (keys_.size() == 1 || length <= 0.0f) {
        return first.value;
    }
    if (time < first.time) {
        time = Wrap(time, first.time, length, preWrap_);
    } else if (time > last.time) {
        time = Wrap(time, first.time, length, postWrap_);
    }
    if (time <= first.time) {
        return first.value;
    }
    if (time >= last.time) {
        return last.value;
    }
    // For a time strictly between the end keys, the first later key has a predecessor, and the two
    // differ in time, so dt in Hermite is not zero.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *it;
    const Keyframe& k0 = *(it - 1);
    return Hermite(k0, k1, time);
}

} // namespace tween
