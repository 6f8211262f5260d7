/*
 * Loads sound effect assets from JSON and plays them. At load time ReadConfig fills the asset's
 * configurations and reports bad data through the load context; ToSoundFX later builds a playable
 * effect from them and a controller. The registered readers give null references for the bound
 * values, so an asset has nothing to play until an effect is bound to it.
 */
#include "Audio/AudioReactiveAssets.h"

#include "Audio/SoundFX.h"
#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"

namespace Kavo::Audio {

void SoundFXReactiveAsset::Play() {
    Play(engine::Vector3{});
}

void SoundFXReactiveAsset::Play(engine::Vector3 position) {
    if (auto effect = Value()) {
        // The new handle replaces the old one without a Dispose call, so Stop reaches only the
        // latest play.
        lastPlay_ = effect->Play(position);
    }
}

void SoundFXReactiveAsset::Stop() {
    if (lastPlay_) {
        lastPlay_->Dispose();
        lastPlay_ = nullptr;
    }
}

sys::Ref<ISoundFX> SoundFXReactiveAsset::ToSoundFX(const sys::Ref<IAudioController>& controller) const {
    // The configurations are copied, so later changes to the asset do not reach an effect already
    // made.
    return sys::MakeRef<SoundFX>(configs, controller);
}

namespace {

SoundFXConfig ReadConfig(const nlohmann::json& json, engine::AssetLoadContext& ctx) {
    SoundFXConfig config;
    // A missing or null Channel is accepted and leaves the group null. Once a Channel is given, an
    // unresolved mixer and an unknown group both end in the same failure.
    if (auto channel = json.find("Channel"); channel != json.end() && !channel->is_null()) {
        auto mixer = ctx.Reference<engine::AudioMixer>(channel->value("mixer", nlohmann::json()));
        const auto group = channel->value("group", std::string());
        config.Channel = mixer ? mixer->FindGroup(group) : nullptr;
        if (!config.Channel) {
            ctx.Fail("the sound effect's channel names no group '" + group + "' of its mixer");
        }
    }
    // Either end of a range may be left out: MinPitch 0.9 alone gives pitches from 0.9 to 1.0.
    config.MaxPitch = json.value("MaxPitch", 1.0f);
    config.MinPitch = json.value("MinPitch", 1.0f);
    config.MaxVolume = json.value("MaxVolume", 1.0f);
    config.MinVolume = json.value("MinVolume", 1.0f);
    config.FadeOutDuration = json.value("FadeOutDuration", 0.0f);
    config.IsLoop = json.value("IsLoop", false);
    for (const auto& clip : json.value("Clips", nlohmann::json::array())) {
        if (!clip.is_string()) {
            ctx.Fail("a sound effect's clip must be a file path, not " + clip.dump());
        }
        config.Clips.push_back(ctx.Database().LoadAudioClip(clip.get<std::string>()));
    }
    if (config.Clips.empty()) {
        ctx.Fail("every configuration of a sound effect needs at least one clip");
    }
    // Keeps the asset rather than its value, because SoundFX asks for the value at each play.
    config.TimeModifier = ctx.Reference<ReactiveAssets::ReadOnlyReactiveAsset<Ticks::CompositeTickable>>(
        json.value("TimeModifier", nlohmann::json()));
    config.MinTimeBetweenPlays = json.value("MinTimeBetweenPlays", 0.0f);
    return config;
}

} // namespace

void RegisterAudioControlAssetClasses(engine::AssetDatabase& db) {
    ReactiveAssets::RegisterReactiveAssetClass<AudioControllerReactiveAsset>(
        db, "AudioControllerReactiveAsset",
        [](const nlohmann::json&, engine::AssetLoadContext&) { return sys::Ref<IAudioController>(); });
    db.RegisterClass<SoundFXReactiveAsset>(
        "SoundFXReactiveAsset",
        [](SoundFXReactiveAsset& asset, const nlohmann::json& json, engine::AssetLoadContext& ctx) {
            ReactiveAssets::ReadReactiveAssetFields<ISoundFX>(
                asset, json, ctx,
                [](const nlohmann::json&, engine::AssetLoadContext&) { return sys::Ref<ISoundFX>(); });
            for (const auto& config : json.value("configs", nlohmann::json::array())) {
                asset.configs.push_back(ReadConfig(config, ctx));
            }
            if (asset.configs.empty()) {
                ctx.Fail("a sound effect needs at least one configuration");
            }
        });
}

} // namespace Kavo::Audio
