/*
 * Evaluates a clip's curves onto a game object and its children, and builds clips from JSON.
 * Sampling looks each binding's property name up in one process-wide map of setters, finds the
 * object by the binding's path, and hands the evaluated value to the setter. Names are matched
 * when sampling, not when loading, so a clip can load before the module that registers its
 * property. The loader fills a clip through the same SetCurve and AddEvent calls that code uses,
 * so their replacement and ordering rules hold for assets too.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/AssetLoading.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

using Setter = AnimationClip::PropertySetter;

// Anything other than 'x' or 'y' lands on z; the only caller passes just the three axis letters.
void SetAxis(Vector3& v, char axis, float value) {
    if (axis == 'x') {
        v.x = value;
    } else if (axis == 'y') {
        v.y = value;
    } else {
        v.z = value;
    }
}

// Each transform setter reads the whole vector, changes one axis and writes it back, so curves on
// separate axes combine: with a position of (1, 2, 3), a y curve giving 5 leaves (1, 5, 3).
std::map<std::string, Setter> BuiltIns() {
    std::map<std::string, Setter> out;
    for (char axis : {'x', 'y', 'z'}) {
        std::string a(1, axis);
        Setter position = [axis](GameObject& go, float value) {
            auto& t = go.GetTransform();
            Vector3 v = t->LocalPosition();
            SetAxis(v, axis, value);
            t->SetLocalPosition(v);
        };
        Setter scale = [axis](GameObject& go, float value) {
            auto& t = go.GetTransform();
            Vector3 v = t->LocalScale();
            SetAxis(v, axis, value);
            t->SetLocalScale(v);
        };
        Setter euler = [axis](GameObject& go, float value) {
            auto& t = go.GetTransform();
            Vector3 v = t->LocalEulerAngles();
            SetAxis(v, axis, value);
            t->SetLocalEulerAngles(v);
        };
        out["localPosition." + a] = position;
        out["m_LocalPosition." + a] = position;
        out["localScale." + a] = scale;
        out["m_LocalScale." + a] = scale;
        out["localEulerAngles." + a] = euler;
        out["localEulerAnglesRaw." + a] = euler;
        out["m_LocalEulerAngles." + a] = euler;
    }
    // Curve values are floats, so activity is a threshold: 0.5 itself still means inactive, and
    // 0.51 active.
    Setter active = [](GameObject& go, float value) { go.SetActive(value > 0.5f); };
    out["m_IsActive"] = active;
    out["active"] = active;
    return out;
}

// Built on first use, so the built-in names are in place before any registration, which can
// therefore replace them.
std::map<std::string, Setter>& Properties() {
    static std::map<std::string, Setter> properties = BuiltIns();
    return properties;
}

WrapMode ParseWrapMode(const std::string& text, AssetLoadContext& ctx) {
    static const std::map<std::string, WrapMode> modes{
        {"Default", WrapMode::Default},   {"Once", WrapMode::Once},
        {"Clamp", WrapMode::Once},        {"Loop", WrapMode::Loop},
        {"PingPong", WrapMode::PingPong}, {"ClampForever", WrapMode::ClampForever}};
    auto it = modes.find(text);
    // Fail must not return here, as the end iterator would be dereferenced next. Names are
    // case-sensitive.
    if (it == modes.end()) {
        ctx.Fail("unknown wrap mode " + text);
    }
    return it->second;
}

tween::Keyframe ParseKey(const nlohmann::json& key, AssetLoadContext& ctx) {
    // An array of three numbers matches neither form and ends in the failure below. In the object
    // form, fields left out read as 0.
    if (key.is_array() && (key.size() == 2 || key.size() == 4)) {
        if (key.size() == 2) {
            return tween::Keyframe(key[0].get<float>(), key[1].get<float>());
        }
        return tween::Keyframe(key[0].get<float>(), key[1].get<float>(), key[2].get<float>(),
                               key[3].get<float>());
    }
    if (key.is_object()) {
        return tween::Keyframe(key.value("time", 0.0f), key.value("value", 0.0f),
                               key.value("inTangent", 0.0f), key.value("outTangent", 0.0f));
    }
    ctx.Fail("a key must be [time, value], [time, value, in, out] or an object, not " + key.dump());
}

} // namespace

// Starts from 0 and takes each curve's last key, which relies on keys being in time order. Curves
// ending at 0.5 and 1.25 give 1.25; an event at 2 does not lengthen the clip.
float AnimationClip::Length() const {
    float length = 0.0f;
    for (const auto& c : curves_) {
        if (c.curve.Length() > 0) {
            length = std::max(length, c.curve.Keys().back().time);
        }
    }
    return length;
}

// Path and property together identify a curve. A replacement keeps its place in the list, which
// matters because sampling writes in list order.
void AnimationClip::SetCurve(const std::string& path, const std::string& property,
                             tween::AnimationCurve curve) {
    auto it = std::find_if(curves_.begin(), curves_.end(), [&](const AnimationCurveBinding& b) {
        return b.path == path && b.property == property;
    });
    if (curve.Length() == 0) {
        if (it != curves_.end()) {
            curves_.erase(it);
        }
        return;
    }
    if (it != curves_.end()) {
        it->curve = std::move(curve);
    } else {
        curves_.push_back({path, property, std::move(curve)});
    }
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // The upper bound is the first event strictly later than the new one. With A at 0.25 and B at
    // 0.5, adding C at 0.25 gives A, C, B.
    auto at = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(at, std::move(event));
}

// The time goes to the curves as given, so any looping has to be worked out by the caller. Paths
// are resolved anew on each call. When two bindings reach the same value through different names,
// such as "localPosition.x" and "m_LocalPosition.x", the later one wins.
void AnimationClip::SampleAnimation(GameObject& target, float time) const {
    auto& properties = Properties();
    for (const auto& binding : curves_) {
        auto setter = properties.find(binding.property);
        if (setter == properties.end()) {
            continue;
        }
        GameObject* object = &target;
        if (!binding.path.empty()) {
            auto child = target.GetTransform()->Find(binding.path);
            if (!child || !child->Owner()) {
                continue;
            }
            object = child->Owner();
        }
        setter->second(*object, binding.curve.Evaluate(time));
    }
}

void AnimationClip::RegisterProperty(const std::string& property, PropertySetter setter) {
    Properties()[property] = std::move(setter);
}

void RegisterAnimationAssetClasses(AssetDatabase& database) {
    database.RegisterClass<AnimationClip>(
        "AnimationClip", [](AnimationClip& clip, const nlohmann::json& json, AssetLoadContext& ctx) {
            if (auto name = json.find("Name"); name != json.end() && name->is_string()) {
                clip.SetName(name->get<std::string>());
            }
            if (auto mode = json.find("WrapMode"); mode != json.end()) {
                clip.SetWrapMode(ParseWrapMode(mode->get<std::string>(), ctx));
            }
            clip.SetFrameRate(json.value("FrameRate", 60.0f));
            for (const auto& c : json.value("Curves", nlohmann::json::array())) {
                std::vector<tween::Keyframe> keys;
                for (const auto& k : c.value("Keys", nlohmann::json::array())) {
                    keys.push_back(ParseKey(k, ctx));
                }
                // An entry without keys makes an empty curve and so adds nothing, and a repeated
                // path and property replaces the earlier entry.
                clip.SetCurve(c.value("Path", std::string()), c.value("Property", std::string()),
                              tween::AnimationCurve(std::move(keys)));
            }
            // Events may be listed in any order, since AddEvent sorts them in.
            for (const auto& e : json.value("Events", nlohmann::json::array())) {
                AnimationEvent event;
                event.time = e.value("Time", 0.0f);
                event.functionName = e.value("Function", std::string());
                event.stringParameter = e.value("String", std::string());
                event.floatParameter = e.value("Float", 0.0f);
                event.intParameter = e.value("Int", 0);
                if (event.functionName.empty()) {
                    ctx.Fail("an animation event needs a \"Function\"");
                }
                clip.AddEvent(std::move(event));
            }
        });
}

} // namespace engine
