/*
 * Checks audio sources, mixer groups and the audio system without needing sound hardware. The
 * fixture writes a silent one-second WAV file, loads it as a clip and installs a back end that
 * records each voice. Tests then play through a source routed to the SFX group and compare two
 * sides: the state the source reports and the volume, pause and stop calls that reached the
 * recorded voice. The last tests swap the recorder for no back end and for SDL's dummy driver.
 */
#include "engine/Time.h"
#include "engine/audio/AudioAssets.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "platform/engine/core/EngineTestSupport.h"

#include <SDL.h>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

namespace {

using engine::AudioMixer;
using engine::AudioSource;
using engine::AudioSystem;

// A mono 16-bit WAV of silence, `seconds` long.
void WriteWav(const std::string& file, float seconds, std::uint32_t rate = 8000) {
    // The cast drops a partial sample before doubling, so the data holds whole 16-bit samples. One
    // second at 8000 gives 16000 bytes.
    std::uint32_t dataSize = static_cast<std::uint32_t>(seconds * static_cast<float>(rate)) * 2;
    // WAV numbers are little-endian. Writing them byte by byte, lowest first, gives the same file
    // whatever the machine's byte order.
    auto le32 = [](std::ofstream& o, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            o.put(static_cast<char>((v >> (8 * i)) & 0xFF));
        }
    };
    auto le16 = [](std::ofstream& o, std::uint16_t v) {
        o.put(static_cast<char>(v & 0xFF));
        o.put(static_cast<char>(v >> 8));
    };
    std::ofstream o(file, std::ios::binary);
    o.write("RIFF", 4);
    // The RIFF size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and
    // 8 for the data header make 36, plus the samples.
    le32(o, 36 + dataSize);
    o.write("WAVEfmt ", 8);
    // The format chunk has 16 bytes: PCM as 1, one channel, the sample rate, bytes per second,
    // bytes per sample frame and bits per sample. Rate and sample size fix the clip's length, so
    // they must agree with the data written below.
    le32(o, 16);
    le16(o, 1);
    le16(o, 1);
    le32(o, rate);
    le32(o, rate * 2);
    le16(o, 2);
    le16(o, 16);
    o.write("data", 4);
    le32(o, dataSize);
    std::vector<char> zeros(dataSize, 0);
    o.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

// Records what the audio system asks of its back end.
struct RecordingBackend final : engine::IAudioBackend {
    // A stopped voice stays in the map with its flag set, so a test can still look at it after the
    // source has let it go.
    struct Voice {
        float volume;
        bool loop;
        bool paused = false;
        bool stopped = false;
    };
    // Shared, as the engine (and with it the back end) outlives the test's own members.
    std::shared_ptr<std::map<int, Voice>> voices;
    // Numbers count up from 1 and are not reused, so voices.at(1) in the tests is the first sound
    // started after the recorder was installed.
    int next = 1;
    explicit RecordingBackend(std::shared_ptr<std::map<int, Voice>> v) : voices(std::move(v)) {}
    bool HasDevice() const override { return true; }
    int Start(engine::AudioClip&, float volume, bool loop) override {
        (*voices)[next] = Voice{volume, loop};
        return next++;
    }
    // Here and in the calls below, at throws for a number that Start did not give out, so a call
    // on an unknown voice fails the test.
    void SetVolume(int v, float volume) override { voices->at(v).volume = volume; }
    void Pause(int v) override { voices->at(v).paused = true; }
    void Resume(int v) override { voices->at(v).paused = false; }
    void Stop(int v) override { voices->at(v).stopped = true; }
};

class AudioTest : public enginetest::EngineTest {
protected:
    // Held here and by the back end together. The reference below gives the tests a short name for
    // the same map and must stay declared after it.
    std::shared_ptr<std::map<int, RecordingBackend::Voice>> voiceLog =
        std::make_shared<std::map<int, RecordingBackend::Voice>>();
    std::map<int, RecordingBackend::Voice>& voices = *voiceLog;
    sys::Ref<AudioMixer> mixer = sys::MakeRef<AudioMixer>();
    sys::Ref<engine::AudioMixerGroup> master = mixer->AddGroup("Master");
    // SFX hangs below Master, and its volume is driven by the exposed parameter SFXVolume, which
    // starts at 0 dB, a gain of 1.
    sys::Ref<engine::AudioMixerGroup> sfx = mixer->AddGroup("SFX", master, "SFXVolume");
    sys::Ref<engine::AudioClip> clip;

    void SetUp() override {
        std::filesystem::create_directories(dir.Path() + "/assets/Sounds");
        // The file has to exist before the clip is loaded from it.
        WriteWav(dir.Path() + "/assets/Sounds/Hit.wav", 1.0f);
        clip = engine.Assets().LoadAudioClip("Sounds/Hit.wav");
        AudioSystem::Current().SetBackend(std::make_unique<RecordingBackend>(voiceLog));
    }

    // The component is added to an active object first and set up afterwards, so asking for play
    // on awake starts nothing by itself; that takes a later enable.
    sys::Ref<AudioSource> MakeSource(bool playOnAwake = false) {
        auto go = engine::GameObject::Create("Speaker");
        auto source = go->AddComponent<AudioSource>();
        source->SetPlayOnAwake(playOnAwake);
        source->SetClip(clip);
        source->SetOutputAudioMixerGroup(sfx);
        return source;
    }
};

TEST_F(AudioTest, ClipLengthComesFromTheWavHeader) {
    EXPECT_FLOAT_EQ(clip->Length(), 1.0f);
}

TEST_F(AudioTest, EffectVolumeFollowsItsGroupsDecibelParameter) {
    auto source = MakeSource();
    source->SetVolume(0.8f);
    source->Play();
    struct Case {
        float decibels;
        float gain;
    };
    // Gain is 10^(dB / 20): -6 gives 0.501187, -20 gives 0.1 and 6 gives 1.995262. At -80 and
    // below silence is expected.
    for (Case c : {Case{0.0f, 1.0f}, Case{-6.0f, 0.501187f}, Case{-80.0f, 0.0f}, Case{-144.0f, 0.0f},
                   Case{-20.0f, 0.1f}, Case{6.0f, 1.995262f}}) {
        ASSERT_TRUE(mixer->SetFloat("SFXVolume", c.decibels));
        EXPECT_NEAR(sfx->LinearGain(), c.gain, 1e-4f) << c.decibels;
        EXPECT_NEAR(source->EffectiveVolume(), 0.8f * c.gain, 1e-4f) << c.decibels;
        // The running voice gets its new volume when a frame passes. At 6 dB the source reports
        // 0.8 * 1.995 = 1.596, while the voice is given 1. The six frames are far shorter than the
        // clip, so voice 1 is still playing throughout.
        Step();
        // The back end gets the mix's decision, held at full volume.
        EXPECT_NEAR(voices.at(1).volume, std::min(0.8f * c.gain, 1.0f), 1e-4f) << c.decibels;
    }
}

TEST_F(AudioTest, ParentGroupsMultiply) {
    mixer->ExposeParameter("MasterVolume", 0.0f);
    auto music = mixer->AddGroup("Music", master, "MusicVolume", -6.0f);
    EXPECT_NEAR(music->LinearGain(), 0.501187f, 1e-4f);
    auto quiet = sys::MakeRef<AudioMixer>();
    auto top = quiet->AddGroup("Master", nullptr, "MasterVolume", -6.0f);
    auto child = quiet->AddGroup("Child", top, "ChildVolume", -6.0f);
    // Gains multiply down the tree, which adds the decibels: -6 and -6 make -12, and 10^(-12 / 20)
    // is 0.251189.
    EXPECT_NEAR(child->LinearGain(), 0.251189f, 1e-4f);
    EXPECT_EQ(quiet->PathOf(*child), "Master/Child");
    EXPECT_EQ(quiet->FindMatchingGroups("Child").size(), 1u);
}

TEST_F(AudioTest, ParametersAreExposedByName) {
    // Starts at a value the parameter does not have, so reading 0 below proves that GetFloat wrote
    // to it.
    float v = 1.0f;
    EXPECT_FALSE(mixer->SetFloat("Nope", -3.0f));
    EXPECT_FALSE(mixer->GetFloat("Nope", v));
    EXPECT_TRUE(mixer->GetFloat("SFXVolume", v));
    EXPECT_EQ(v, 0.0f);
    mixer->SetFloat("SFXVolume", -144.0f);
    mixer->GetFloat("SFXVolume", v);
    // The stored value comes back as it was set, though the gain is already silent at -80.
    // Clearing it returns the parameter to its starting 0.
    EXPECT_EQ(v, -144.0f);
    EXPECT_TRUE(mixer->ClearFloat("SFXVolume"));
    mixer->GetFloat("SFXVolume", v);
    EXPECT_EQ(v, 0.0f);
}

TEST_F(AudioTest, PlayPauseResumeStop) {
    auto source = MakeSource();
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // 31 frames are about 0.517 s; the tolerance of 0.02 is just over one frame.
    Step(31);
    EXPECT_NEAR(source->Time(), 0.5f, 0.02f);

    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    EXPECT_TRUE(voices.at(1).paused);
    float held = source->Time();
    // 60 frames are longer than the half second left in the clip, so a clock that kept running
    // would be noticed.
    Step(60);
    EXPECT_EQ(source->Time(), held);

    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_FALSE(voices.at(1).paused);
    source->Stop();
    // Stop also ends the paused state and rewinds to 0, where Pause kept the time.
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(source->IsPaused());
    EXPECT_EQ(source->Time(), 0.0f);
    EXPECT_TRUE(voices.at(1).stopped);
}

TEST_F(AudioTest, ClipEndsAfterItsLengthOfRealTimeUnlessLooping) {
    auto once = MakeSource();
    auto looping = MakeSource();
    looping->SetLoop(true);
    // Sound runs in real time: a stopped game clock does not hold it.
    engine::Time::SetTimeScale(0.0f);
    once->Play();
    looping->Play();
    // 58 frames are about 0.97 s, just inside the one-second clip, and 4 more reach 1.03 s. The
    // looping source has wrapped round by then and stands near 0.03.
    Step(58);
    EXPECT_TRUE(once->IsPlaying());
    Step(4);
    EXPECT_FALSE(once->IsPlaying());
    // The source stops its voice itself when the clip ends. Voice 1 belongs to the source played
    // first.
    EXPECT_TRUE(voices.at(1).stopped);
    EXPECT_TRUE(looping->IsPlaying());
    EXPECT_LT(looping->Time(), 0.1f);
}

TEST_F(AudioTest, OneShotsPlayOverTheClipAndStopWithIt) {
    auto source = MakeSource();
    source->SetVolume(0.5f);
    // The one-shot's scale multiplies the source's volume: 0.5 * 0.5 = 0.25, at a group gain of 1.
    // It takes a voice but does not make the source count as playing, which depends on its main
    // clip.
    source->PlayOneShot(clip, 0.5f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->VoiceCount(), 1);
    EXPECT_NEAR(voices.at(1).volume, 0.25f, 1e-6f);
    source->Play();
    EXPECT_EQ(source->VoiceCount(), 2);
    // Stop ends the one-shot along with the clip, so no voice is left.
    source->Stop();
    EXPECT_EQ(source->VoiceCount(), 0);
    EXPECT_TRUE(voices.at(1).stopped);
}

TEST_F(AudioTest, PlayOnAwakeAndDisabling) {
    auto source = MakeSource(true);
    // The flag and the clip were set after the component was first enabled. Switching the object
    // off and on gives it an enable with both in place, which starts the sound.
    source->GetGameObject()->SetActive(false);
    source->GetGameObject()->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    // A disabled source refuses to play and logs a warning instead of starting a voice.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(log->Contains(sys::LogLevel::Warning, "Can not play a disabled audio source"));
}

TEST_F(AudioTest, OutputDeviceChangeIsNotified) {
    std::vector<bool> seen;
    auto sub = engine::AudioSettings::OnAudioConfigurationChanged()->Subscribe(
        [&](bool changed) { seen.push_back(changed); });
    AudioSystem::Current().RaiseConfigurationChanged(true);
    SDL_Event event{};
    // A removed device is reported to subscribers just like the direct call above, hence two
    // entries. The key event is not an audio matter: the false result says it was not handled, and
    // nothing is added.
    event.type = SDL_AUDIODEVICEREMOVED;
    EXPECT_TRUE(AudioSystem::Current().HandleSdlEvent(event));
    event.type = SDL_KEYDOWN;
    EXPECT_FALSE(AudioSystem::Current().HandleSdlEvent(event));
    EXPECT_EQ(seen, (std::vector<bool>{true, true}));
    // The callback writes to a local vector by reference, so the subscription has to end before
    // the vector does.
    sub->Dispose();
}

TEST_F(AudioTest, MixerLoadsFromItsAssetFile) {
    {
        std::ofstream o(dir.Path() + "/assets/Mixer.json");
        o << R"({"class":"AudioMixer","Groups":[{"Name":"Master"},
                 {"Name":"SFX","Parent":"Master","VolumeParameter":"SFXVolume"},
                 {"Name":"Music","Parent":"Master","VolumeParameter":"MusicVolume","Volume":-6}]})";
    }
    // The loader must know the mixer class before it meets its name in the file. The group's
    // Volume of -6 becomes the starting value of its parameter, and Parent is resolved to the
    // group object itself.
    engine::RegisterAudioAssetClasses(engine.Assets());
    auto loaded = engine.Assets().Load<AudioMixer>("Mixer");
    ASSERT_EQ(loaded->Groups().size(), 3u);
    float v = 0.0f;
    ASSERT_TRUE(loaded->GetFloat("MusicVolume", v));
    EXPECT_EQ(v, -6.0f);
    EXPECT_EQ(loaded->FindGroup("Music")->Parent(), loaded->FindGroup("Master").get());
}

TEST_F(AudioTest, HeadlessRunsHaveNoDeviceAndStillModelPlayback) {
    // Without a back end there are no voices to record, yet the source keeps its own playback
    // state. Ten frames, about 0.17 s, are well within the clip.
    AudioSystem::Current().SetBackend(nullptr);
    EXPECT_FALSE(AudioSystem::Current().HasDevice());
    auto source = MakeSource();
    source->Play();
    Step(10);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, SdlDummyDriverPlaysWithoutHardware) {
    // Set before the device is opened, because SDL picks its driver by this variable when audio
    // starts; the 1 overwrites a value already there.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!AudioSystem::Current().OpenDevice()) {
        GTEST_SKIP() << "SDL has no dummy audio driver here";
    }
    auto source = MakeSource();
    source->Play();
    Step(3);
    source->Pause();
    source->UnPause();
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    // Lets go of the SDL back end here, while the test is still running, and leaves the system
    // without one.
    AudioSystem::Current().SetBackend(nullptr);
}

} // namespace
