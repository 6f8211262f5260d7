// An audio controller over a fresh engine, a memory settings store, a mixer with effects and
// music groups, and game ticks that the test drives by hand.
#pragma once

#include "Audio/AudioController.h"
#include "PlayerPrefs/MemoryKeyValueStore.h"
#include "platform/engine/core/EngineTestSupport.h"

namespace audiotests {

using namespace Kavo::Audio;

class AudioTest : public enginetest::EngineTest {
protected:
    sys::Ref<Kavo::PlayerPrefs::MemoryKeyValueStore> store =
        sys::MakeRef<Kavo::PlayerPrefs::MemoryKeyValueStore>();
    sys::Ref<Kavo::PlayerPrefs::PlayerPrefsController> prefs =
        sys::MakeRef<Kavo::PlayerPrefs::PlayerPrefsController>(store);
    sys::Ref<engine::AudioMixer> mixer = MakeMixer();
    sys::Ref<Kavo::Ticks::CompositeTickable> tickables = sys::MakeRef<Kavo::Ticks::CompositeTickable>();
    sys::Ref<engine::AudioSource> templ = MakeTemplate();
    sys::Ref<AudioSourceFactory> factory = sys::MakeRef<AudioSourceFactory>(templ, 20);
    sys::Ref<AudioController> controller = sys::MakeRef<AudioController>(prefs, mixer, factory, tickables);

    static sys::Ref<engine::AudioMixer> MakeMixer() {
        auto m = sys::MakeRef<engine::AudioMixer>();
        m->AddGroup("Master");
        m->AddGroup("SFX", nullptr, "SFXVolume");
        m->AddGroup("Music", nullptr, "MusicVolume");
        return m;
    }
    static sys::Ref<engine::AudioSource> MakeTemplate() {
        auto go = engine::GameObject::Create("AudioSource");
        go->SetActive(false);
        auto source = go->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        return source;
    }
    static sys::Ref<engine::AudioClip> Clip(float seconds) {
        auto clip = sys::MakeRef<engine::AudioClip>();
        clip->SetName("clip");
        clip->SetLength(seconds);
        return clip;
    }
    static ISoundFX::OnPlaySFXData Request(float seconds, float pitch = 1.0f) {
        ISoundFX::OnPlaySFXData data;
        data.Clip = Clip(seconds);
        data.Pitch = pitch;
        return data;
    }
    float Parameter(const char* name) const {
        float value = 12345.0f;
        mixer->GetFloat(name, value);
        return value;
    }
    // Game ticks of `delta` seconds (the game-time multiplier times the frame), with frames.
    void Tick(float delta, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Step();
            tickables->Tick(delta);
        }
    }
    // Ticks at 60 per second until the playback ends; returns the ticks.
    int TicksUntilEnded(const sys::Ref<rx::IDisposable>& handle, int limit = 1000) {
        auto playback = std::dynamic_pointer_cast<AudioController::DisposablePlayback>(handle);
        int ticks = 0;
        while (playback && playback->IsPlaying() && ticks < limit) {
            Tick(1.0f / 60.0f);
            ++ticks;
        }
        return ticks;
    }
};

} // namespace audiotests
