/*
 * Works out how loud each mixer group plays and keeps the named parameters that can drive those
 * volumes. Gains are computed on request by walking from a group up through its parents, reading
 * parameters from the mixer on the way, so a changed parameter counts from the next query without
 * any update step.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

float DecibelsToLinear(float decibels) {
    // Written as a negated comparison so that NaN also gives silence. Otherwise -20 dB gives 0.1,
    // and 30 dB is held at 20 and gives 10.
    if (!(decibels > AudioMixerMinDecibels)) {
        return 0.0f;
    }
    return std::pow(10.0f, std::min(decibels, AudioMixerMaxDecibels) / 20.0f);
}

AudioMixerGroup::AudioMixerGroup(AudioMixer* mixer, std::string name, AudioMixerGroup* parent,
                                 std::string volumeParameter, float volumeDecibels)
    : mixer_(mixer), parent_(parent), volumeParameter_(std::move(volumeParameter)),
      volumeDecibels_(volumeDecibels) {
    SetName(std::move(name));
}

float AudioMixerGroup::VolumeDecibels() const {
    if (mixer_ && !volumeParameter_.empty()) {
        if (auto v = mixer_->ParameterValue(volumeParameter_)) {
            return *v;
        }
    }
    return volumeDecibels_;
}

// The range limit applies to each group, not to the product: -20 dB under a -20 dB parent gives
// 0.01, and one silent parent silences everything below it.
float AudioMixerGroup::LinearGain() const {
    float gain = 1.0f;
    for (const AudioMixerGroup* g = this; g; g = g->parent_) {
        gain *= DecibelsToLinear(g->VolumeDecibels());
    }
    return gain;
}

AudioMixer::~AudioMixer() {
    // Groups may be held by sources after the mixer goes; they then play at their fixed volume.
    for (auto& g : groups_) {
        g->mixer_ = nullptr;
    }
}

sys::Ref<AudioMixerGroup> AudioMixer::AddGroup(const std::string& name,
                                               const sys::Ref<AudioMixerGroup>& parent,
                                               const std::string& volumeParameter, float volumeDecibels) {
    AudioMixerGroup* up = parent ? parent.get() : (groups_.empty() ? nullptr : groups_.front().get());
    auto group = sys::MakeRef<AudioMixerGroup>(this, name, up, volumeParameter, volumeDecibels);
    groups_.push_back(group);
    // Groups may share a parameter; the group added last then sets its default and current value
    // for all of them.
    if (!volumeParameter.empty()) {
        ExposeParameter(volumeParameter, volumeDecibels);
    }
    return group;
}

void AudioMixer::ExposeParameter(const std::string& name, float defaultValue) {
    // Resets the current value as well, so exposing a name again discards an earlier SetFloat.
    parameters_[name] = Parameter{defaultValue, defaultValue};
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) {
        return false;
    }
    // Stored unclamped, so GetFloat returns exactly what was set; the decibel limits apply only
    // when a gain is computed.
    it->second.value = value;
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) {
        return false;
    }
    value = it->second.value;
    return true;
}

bool AudioMixer::ClearFloat(const std::string& name) {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) {
        return false;
    }
    it->second.value = it->second.defaultValue;
    return true;
}

std::optional<float> AudioMixer::ParameterValue(const std::string& name) const {
    auto it = parameters_.find(name);
    if (it == parameters_.end()) {
        return std::nullopt;
    }
    return it->second.value;
}

std::string AudioMixer::PathOf(const AudioMixerGroup& group) const {
    std::string path = group.Name();
    for (const AudioMixerGroup* g = group.Parent(); g; g = g->Parent()) {
        path = g->Name() + "/" + path;
    }
    return path;
}

std::vector<sys::Ref<AudioMixerGroup>> AudioMixer::FindMatchingGroups(const std::string& subPath) const {
    std::vector<sys::Ref<AudioMixerGroup>> out;
    for (const auto& g : groups_) {
        // A plain substring test on the path: "Master" also matches "Master/SFX", and "SF" matches
        // it too.
        if (PathOf(*g).find(subPath) != std::string::npos) {
            out.push_back(g);
        }
    }
    return out;
}

sys::Ref<AudioMixerGroup> AudioMixer::FindGroup(const std::string& name) const {
    for (const auto& g : groups_) {
        if (g->Name() == name) {
            return g;
        }
    }
    return nullptr;
}

} // namespace engine
