/*
 * Checks how a sound effect turns its configurations into play requests, and how the reactive
 * asset plays and stops the effect bound to it. The request tests hand SoundFX a controller that
 * only records, so throttling and random picks can be read from a list. The asset test plays
 * through the controller and factory of the AudioTest fixture and looks at the pooled source. The
 * last test writes asset files and expects loading to refuse the faulty ones by name.
 */
#include "Audio/AudioReactiveAssets.h"
#include "Audio/SoundFX.h"
#include "AudioTestSupport.h"
#include "engine/Random.h"
#include "engine/audio/AudioAssets.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace audiotests {
namespace {

// Records the requests instead of playing them.
class RecordingController final : public IAudioController {
public:
    std::vector<ISoundFX::OnPlaySFXData> requests;
    sys::Ref<rx::IReadOnlyReactiveProperty<float>> GameSFXVolume() const override { return volume_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<float>> MusicSFXVolume() const override { return volume_; }
    void SetGameSFXVolume(float) override {}
    void SetMusicSFXVolume(float) override {}
    // Keeps a copy, so a test can read the request after the play. The handle has an empty action:
    // disposing it leaves the list as it was.
    sys::Ref<rx::IDisposable> PlaySoundFX(const ISoundFX::OnPlaySFXData& data) override {
        requests.push_back(data);
        return rx::Disposable::Create([] {});
    }

private:
    sys::Ref<rx::ReactiveProperty<float>> volume_ = sys::MakeRef<rx::ReactiveProperty<float>>(1.0f);
};

class SoundFXTest : public AudioTest {
protected:
    sys::Ref<RecordingController> recorder = sys::MakeRef<RecordingController>();

    // Makes new clips on each call, so a test that compares clips by pointer must reuse one
    // configuration.
    SoundFXConfig Config(float minTimeBetweenPlays = 0.0f) {
        SoundFXConfig config;
        config.Clips = {Clip(1.0f), Clip(2.0f)};
        config.MinTimeBetweenPlays = minTimeBetweenPlays;
        return config;
    }
};

// Nothing is stepped before the first play, so an effect that took time zero as its last play
// would drop it. Ten steps must fall short of the 0.5 seconds, and 35 steps in all must reach
// them. A dropped play returns the empty handle.
TEST_F(SoundFXTest, PlaysCloserThanTheLeastTimeBetweenThemAreDroppedButTheFirstAfterLaunchIsNot) {
    SoundFX effect({Config(0.5f)}, recorder);
    auto first = effect.Play();
    EXPECT_EQ(recorder->requests.size(), 1u);
    Step(10);
    auto second = effect.Play();
    EXPECT_EQ(recorder->requests.size(), 1u);
    EXPECT_EQ(second, rx::Disposable::Empty());
    Step(25);
    effect.Play();
    EXPECT_EQ(recorder->requests.size(), 2u);
}

TEST_F(SoundFXTest, ARequestTakesItsPicksFromTheConfigurationAndTheEnginesRandomSource) {
    auto config = Config();
    config.MinVolume = 0.25f;
    config.MaxVolume = 0.75f;
    config.MinPitch = 0.5f;
    config.MaxPitch = 1.5f;
    config.FadeOutDuration = 0.3f;
    config.IsLoop = true;
    config.Channel = mixer->FindGroup("SFX");
    sys::Random seeded(7);
    // Makes the seeded source the engine's while it lives. The replay scope below is nested in it
    // and destroyed first, so the two are undone in reverse order.
    engine::Random::Scope scope(seeded);
    SoundFX effect({config}, recorder);
    std::set<const engine::AudioClip*> clips;
    // No step runs between these plays. With a least time of 0 none is dropped, and the comparison
    // at the end relies on that when it indexes 40 requests.
    for (int i = 0; i < 40; ++i) {
        effect.Play({1.0f, 2.0f, 3.0f});
    }
    for (const auto& r : recorder->requests) {
        clips.insert(r.Clip.get());
        EXPECT_GE(r.Volume, 0.25f);
        EXPECT_LE(r.Volume, 0.75f);
        EXPECT_GE(r.Pitch, 0.5f);
        EXPECT_LE(r.Pitch, 1.5f);
        EXPECT_EQ(r.Channel, config.Channel);
        EXPECT_EQ(r.Position, (engine::Vector3{1.0f, 2.0f, 3.0f}));
        EXPECT_FLOAT_EQ(r.FadeOutDuration, 0.3f);
        EXPECT_TRUE(r.IsLoop);
    }
    EXPECT_EQ(clips.size(), 2u);

    // The same seed gives the same picks.
    sys::Random again(7);
    engine::Random::Scope replay(again);
    auto replayRecorder = sys::MakeRef<RecordingController>();
    SoundFX replayed({config}, replayRecorder);
    for (int i = 0; i < 40; ++i) {
        replayed.Play({1.0f, 2.0f, 3.0f});
    }
    // Clips can be compared by pointer because both effects were built from copies of one
    // configuration, which refer to the same two clips.
    for (std::size_t i = 0; i < 40; ++i) {
        EXPECT_EQ(replayRecorder->requests[i].Clip, recorder->requests[i].Clip);
        EXPECT_EQ(replayRecorder->requests[i].Pitch, recorder->requests[i].Pitch);
    }
}

TEST_F(SoundFXTest, AnEffectWithoutConfigurationsOrClipsIsRefused) {
    EXPECT_THROW(SoundFX({}, recorder), sys::ArgumentException);
    EXPECT_THROW(SoundFX({SoundFXConfig{}}, recorder), sys::ArgumentException);
}

TEST_F(SoundFXTest, TheAssetPlaysItsBoundEffectAndStopEndsItsLastPlay) {
    auto asset = sys::MakeRef<SoundFXReactiveAsset>();
    asset->ResetValue();
    asset->Play(); // nothing bound yet
    asset->configs = {Config()};
    asset->SetValue(asset->ToSoundFX(controller));
    asset->Play();
    ASSERT_EQ(factory->Amount(), 1);
    const auto& source = factory->Pool().PoolParent()->GetChild(0)->GetGameObject();
    EXPECT_TRUE(source->ActiveSelf());
    // No tick runs between Stop and the check, so the source has to be switched off within the
    // call.
    asset->Stop();
    EXPECT_FALSE(source->ActiveSelf());
}

TEST_F(SoundFXTest, TheAssetFileNamesItsChannelClipsAndRanges) {
    auto& db = engine.Assets();
    engine::RegisterAudioAssetClasses(db);
    RegisterAudioControlAssetClasses(db);
    const std::string root = dir.Path() + "/assets";
    std::filesystem::create_directories(root + "/Audio");
    // Each stream is a temporary that closes at the end of its statement, so the files are
    // complete before Load reads them.
    std::ofstream(root + "/Audio/Mixer.json")
        << R"({"class": "AudioMixer", "Groups": [{"Name": "Master"}, {"Name": "SFX", "Parent": "Master"}]})";
    std::ofstream(root + "/Audio/Coin.json") << R"({"class": "SoundFXReactiveAsset", "Id": "Coin",
        "configs": [{"Channel": {"mixer": "Audio/Mixer", "group": "SFX"}, "Clips": [], "MinPitch": 0.9}]})";
    std::ofstream(root + "/Audio/NoConfig.json") << R"({"class": "SoundFXReactiveAsset", "configs": []})";
    for (const char* bad : {"Audio/Coin", "Audio/NoConfig"}) {
        try {
            db.Load<SoundFXReactiveAsset>(bad);
            ADD_FAILURE() << bad;
        } catch (const sys::FormatException& e) {
            EXPECT_NE(std::string(e.what()).find(bad), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace audiotests
