// A legacy animation clip: keyframed curves of properties of an object and its children (by
// path), and events at times that call a named method. Sampling writes the curves' values at a
// time onto an object. Properties are transform values ("localPosition.x", "localScale.y",
// "localEulerAngles.z", with or without the "m_" names), "m_IsActive", and any registered by the
// modules that own them (a canvas group's "m_Alpha").
#pragma once

#include "engine/Asset.h"
#include "engine/Fwd.h"
#include "tween/AnimationCurve.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

using WrapMode = tween::WrapMode;

struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

struct AnimationCurveBinding {
    // Names of children from the animated object, '/' between them; empty for the object itself.
    std::string path;
    std::string property;
    tween::AnimationCurve curve;
};

class AnimationClip final : public Asset {
public:
    using PropertySetter = std::function<void(GameObject& target, float value)>;

    // The last key of any curve (0 without keys).
    float Length() const;
    float FrameRate() const { return frameRate_; }
    void SetFrameRate(float fps) { frameRate_ = fps; }
    WrapMode GetWrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
    bool Legacy() const { return legacy_; }
    void SetLegacy(bool legacy) { legacy_ = legacy; }

    // Sets (or, with a curve without keys, removes) the curve of one property.
    void SetCurve(const std::string& path, const std::string& property, tween::AnimationCurve curve);
    void ClearCurves() { curves_.clear(); }
    const std::vector<AnimationCurveBinding>& Curves() const { return curves_; }

    // Events stay in time order (equal times in the order added).
    void AddEvent(AnimationEvent event);
    void AddEvent(float time, std::string functionName) {
        AnimationEvent e;
        e.time = time;
        e.functionName = std::move(functionName);
        AddEvent(std::move(e));
    }
    const std::vector<AnimationEvent>& Events() const { return events_; }

    // Writes every curve's value at `time` onto `target` and its children. Missing children and
    // unknown properties are skipped.
    void SampleAnimation(GameObject& target, float time) const;

    // Adds a property that clips can animate (replacing one of the same name).
    static void RegisterProperty(const std::string& property, PropertySetter setter);

private:
    std::vector<AnimationCurveBinding> curves_;
    std::vector<AnimationEvent> events_;
    float frameRate_ = 60.0f;
    WrapMode wrapMode_ = WrapMode::Default;
    bool legacy_ = true;
};

// The clip asset's loader:
//   { "class": "AnimationClip", "WrapMode": "Loop", "FrameRate": 60,
//     "Curves": [ { "Path": "", "Property": "localScale.x", "Keys": [[0, 0], [0.5, 1, 0, 0]] } ],
//     "Events": [ { "Time": 0.25, "Function": "OnPlay", "String": "", "Float": 0, "Int": 0 } ] }
// Keys are [time, value] or [time, value, inTangent, outTangent]; two-number keys are flat.
void RegisterAnimationAssetClasses(AssetDatabase& database);

} // namespace engine
