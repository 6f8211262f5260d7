// The legacy animation player: named clips, one default clip, play by name, per-clip states
// (time, speed, wrap mode), sampling, and the clips' events delivered to handlers registered by
// method name (or to the object's components that receive animation events). Advances on scaled
// engine time, in Update.
#pragma once

#include "engine/Behaviour.h"
#include "engine/animation/AnimationClip.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// A component that takes the animation events of its object's player, as the original engine's
// messages reach any script by method name. True when it handled the event.
class IAnimationEventReceiver : public virtual sys::Object {
public:
    virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

// The designer-set fields of a player, copied whole with its object.
struct AnimationSettings {
    // The default clip (also a state under its own name).
    sys::Ref<AnimationClip> clip;
    bool playAutomatically = true;
    // The wrap of states whose clip has none.
    WrapMode wrapMode = WrapMode::Default;
    bool operator==(const AnimationSettings&) const = default;
};

class AnimationState final : public sys::Object {
public:
    AnimationState(std::string name, sys::Ref<AnimationClip> clip)
        : name_(std::move(name)), clip_(std::move(clip)) {}

    const std::string& Name() const { return name_; }
    const sys::Ref<AnimationClip>& Clip() const { return clip_; }
    float Length() const { return clip_ ? clip_->Length() : 0.0f; }
    // Seconds since the clip started; past the length for clamped and repeating wraps.
    float Time() const { return time_; }
    void SetTime(float seconds);
    float NormalizedTime() const { return Length() > 0.0f ? time_ / Length() : 0.0f; }
    void SetNormalizedTime(float t) { SetTime(t * Length()); }
    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    // Default: the clip's, else the player's.
    WrapMode GetWrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
    // Playing.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    float Weight() const { return weight_; }
    void SetWeight(float w) { weight_ = w; }

private:
    friend class Animation;
    std::string name_;
    sys::Ref<AnimationClip> clip_;
    float time_ = 0.0f;
    float speed_ = 1.0f;
    WrapMode wrapMode_ = WrapMode::Default;
    bool enabled_ = false;
    float weight_ = 1.0f;
    // The next advance includes events at its start time.
    bool fresh_ = true;
};

class Animation : public Behaviour {
public:
    using EventHandler = std::function<void(const AnimationEvent& event)>;

    Animation() = default;
    // Copies the settings and the clips (each with its speed and wrap); the copy plays nothing and
    // has no handlers.
    Animation(const Animation& other);
    ENGINE_CLONEABLE(Animation)

    const AnimationSettings& Settings() const { return settings_; }
    // As SetClip, a default clip without a state gets one.
    void SetSettings(const AnimationSettings& settings);

    // The default clip (also a state under its own name).
    const sys::Ref<AnimationClip>& Clip() const { return settings_.clip; }
    void SetClip(sys::Ref<AnimationClip> clip);
    bool PlayAutomatically() const { return settings_.playAutomatically; }
    void SetPlayAutomatically(bool play) { settings_.playAutomatically = play; }
    // The wrap of states whose clip has none.
    WrapMode GetWrapMode() const { return settings_.wrapMode; }
    void SetWrapMode(WrapMode mode) { settings_.wrapMode = mode; }

    void AddClip(sys::Ref<AnimationClip> clip, const std::string& name);
    void RemoveClip(const std::string& name);
    int GetClipCount() const { return static_cast<int>(states_.size()); }
    // Null when there is no clip of that name.
    sys::Ref<AnimationState> GetState(const std::string& name) const;
    sys::Ref<AnimationState> operator[](const std::string& name) const { return GetState(name); }

    // Plays the default clip; false without one.
    bool Play();
    // Plays a clip, stopping the others. A clip already playing goes on without rewinding. An
    // unknown name logs a warning and returns false.
    bool Play(const std::string& name);
    // Stops (and rewinds) every clip, or one.
    void Stop();
    void Stop(const std::string& name);
    void Rewind();
    void Rewind(const std::string& name);
    bool IsPlaying() const;
    bool IsPlaying(const std::string& name) const;
    // Writes the playing clips' values at their current times onto the object.
    void Sample();

    // The handler of the events naming `functionName` (replacing an earlier one).
    void SetEventHandler(const std::string& functionName, EventHandler handler);
    void RemoveEventHandler(const std::string& functionName);

    // Advances the playing clips by `seconds`, fires the events passed, and samples. Update does
    // this with the frame's scaled delta.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void Update() override;

private:
    WrapMode Resolve(const AnimationState& state) const;
    // False when a handler stopped or restarted the state.
    bool FireEvents(AnimationState& state, float from, float to, bool inclusive, WrapMode mode);
    void Dispatch(const AnimationEvent& event, const AnimationClip& clip);

    AnimationSettings settings_;
    std::vector<sys::Ref<AnimationState>> states_;
    std::map<std::string, EventHandler> handlers_;
    std::uint64_t generation_ = 0;
};

} // namespace engine
