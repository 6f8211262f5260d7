// An audio mixer asset: groups that sources play into, each with a volume in decibels, and
// exposed float parameters by name (in decibels for the volumes they drive). A group's linear
// gain follows its volume and its parents'.
#pragma once

#include "engine/Asset.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class AudioMixer;

// The mixer's range: at or below -80 dB a group is silent; above +20 dB it is held at +20.
inline constexpr float AudioMixerMinDecibels = -80.0f;
inline constexpr float AudioMixerMaxDecibels = 20.0f;
// 10^(dB/20), 0 at or below -80 dB.
float DecibelsToLinear(float decibels);

class AudioMixerGroup final : public Object {
public:
    AudioMixerGroup(AudioMixer* mixer, std::string name, AudioMixerGroup* parent, std::string volumeParameter,
                    float volumeDecibels);

    // Null once the mixer is gone.
    AudioMixer* Mixer() const { return mixer_; }
    AudioMixerGroup* Parent() const { return parent_; }
    // The exposed parameter that drives this group's volume; empty when none does.
    const std::string& VolumeParameter() const { return volumeParameter_; }
    // The group's own attenuation: its parameter's current value, else its fixed volume.
    float VolumeDecibels() const;
    // The product of this group's and its parents' gains.
    float LinearGain() const;

private:
    friend class AudioMixer;
    AudioMixer* mixer_;
    AudioMixerGroup* parent_;
    std::string volumeParameter_;
    float volumeDecibels_;
};

class AudioMixer final : public Asset {
public:
    AudioMixer() = default;
    ~AudioMixer() override;
    AudioMixer(const AudioMixer&) = delete;

    // Adds a group under `parent` (null: under the first group, or the root when it is the first).
    // With a volume parameter, the parameter is exposed with the group's volume as its default.
    sys::Ref<AudioMixerGroup> AddGroup(const std::string& name,
                                       const sys::Ref<AudioMixerGroup>& parent = nullptr,
                                       const std::string& volumeParameter = "", float volumeDecibels = 0.0f);
    // Exposes a parameter that no group's volume reads (or changes a default).
    void ExposeParameter(const std::string& name, float defaultValue);

    // False (and nothing changes) when the parameter is not exposed.
    bool SetFloat(const std::string& name, float value);
    bool GetFloat(const std::string& name, float& value) const;
    // Back to the parameter's default; false when it is not exposed.
    bool ClearFloat(const std::string& name);

    const std::vector<sys::Ref<AudioMixerGroup>>& Groups() const { return groups_; }
    // Groups whose path ("Master/SFX") contains `subPath`; an empty sub-path gives every group.
    std::vector<sys::Ref<AudioMixerGroup>> FindMatchingGroups(const std::string& subPath) const;
    sys::Ref<AudioMixerGroup> FindGroup(const std::string& name) const;
    std::string PathOf(const AudioMixerGroup& group) const;

    std::optional<float> ParameterValue(const std::string& name) const;

private:
    struct Parameter {
        float defaultValue;
        float value;
    };
    std::vector<sys::Ref<AudioMixerGroup>> groups_;
    std::map<std::string, Parameter> parameters_;
};

} // namespace engine
