#include "engine/audio/AudioSystem.h"

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"

#include <SDL.h>
#include <algorithm>
#include <map>

namespace engine {
namespace {

// Each loop's audio lives in a callback of that loop, so it goes with the loop; the map only
// finds it again (an expired entry is a loop that has gone).
std::map<tasks::PlayerLoop*, std::weak_ptr<AudioSystem>>& Systems() {
    static std::map<tasks::PlayerLoop*, std::weak_ptr<AudioSystem>> systems;
    return systems;
}

} // namespace

AudioSystem::AudioSystem(std::unique_ptr<IAudioBackend> backend)
    : backend_(backend ? std::move(backend) : std::make_unique<NullAudioBackend>()),
      configurationChanged_(sys::MakeRef<rx::Subject<bool>>()) {}

AudioSystem::~AudioSystem() {
    for (auto* source : std::vector<AudioSource*>(sources_)) {
        source->Detach();
    }
}

AudioSystem& AudioSystem::For(tasks::PlayerLoop& loop) {
    auto& systems = Systems();
    if (auto it = systems.find(&loop); it != systems.end()) {
        if (auto system = it->second.lock()) {
            return *system;
        }
    }
    std::unique_ptr<IAudioBackend> backend;
    Engine* engine = Engine::CurrentOrNull();
    if (engine && &engine->Loop() == &loop && !engine->App().IsHeadless()) {
        backend = OpenSdlAudioBackend();
    }
    auto system = std::make_shared<AudioSystem>(std::move(backend));
    std::weak_ptr<AudioSystem> weak = system;
    AudioSystem* raw = system.get();
    tasks::PlayerLoop* loopPtr = &loop;
    // The callback owns the system; the token is never disposed, so it lives as long as the loop.
    loop.AddCallback(tasks::PlayerLoopTiming::PostLateUpdate,
                     [system, loopPtr] { system->Tick(loopPtr->Time().UnscaledDeltaTime()); });
    systems[&loop] = weak;
    return *raw;
}

AudioSystem& AudioSystem::Current() {
    return For(tasks::PlayerLoop::RequireCurrent());
}

void AudioSystem::SetBackend(std::unique_ptr<IAudioBackend> backend) {
    for (auto* source : sources_) {
        source->DropVoices();
    }
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
    for (auto* source : sources_) {
        source->RestartVoices();
    }
}

bool AudioSystem::OpenDevice() {
    if (backend_->HasDevice()) {
        return true;
    }
    auto backend = OpenSdlAudioBackend();
    if (!backend) {
        return false;
    }
    SetBackend(std::move(backend));
    return true;
}

void AudioSystem::RaiseConfigurationChanged(bool deviceWasChanged) {
    configurationChanged_->OnNext(deviceWasChanged);
}

bool AudioSystem::HandleSdlEvent(const SDL_Event& event) {
    if (event.type != SDL_AUDIODEVICEADDED && event.type != SDL_AUDIODEVICEREMOVED) {
        return false;
    }
    if (event.adevice.iscapture == 0) {
        RaiseConfigurationChanged(true);
    }
    return true;
}

void AudioSystem::Tick(float unscaledDeltaTime) {
    ++ticks_;
    // A source may stop or disable another one from nothing here, but keep to a snapshot anyway.
    auto snapshot = sources_;
    for (auto* source : snapshot) {
        if (std::find(sources_.begin(), sources_.end(), source) != sources_.end()) {
            source->Advance(unscaledDeltaTime, *backend_, ticks_);
        }
    }
}

void AudioSystem::Register(AudioSource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) {
        sources_.push_back(source);
    }
}

void AudioSystem::Unregister(AudioSource* source) {
    std::erase(sources_, source);
}

sys::Ref<rx::IObservable<bool>> AudioSettings::OnAudioConfigurationChanged() {
    return AudioSystem::Current().OnAudioConfigurationChanged();
}

} // namespace engine
