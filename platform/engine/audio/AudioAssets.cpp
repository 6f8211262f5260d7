/*
 * Teaches the asset database to build a mixer from JSON, adding groups in file order and then
 * exposing the listed parameters. Malformed groups or parameter values are reported through the
 * load context with the name concerned where there is one.
 */
#include "engine/audio/AudioAssets.h"

#include "engine/AssetLoading.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

void RegisterAudioAssetClasses(AssetDatabase& database) {
    database.RegisterClass<AudioMixer>(
        "AudioMixer", [](AudioMixer& mixer, const nlohmann::json& json, AssetLoadContext& ctx) {
            if (auto groups = json.find("Groups"); groups != json.end()) {
                if (!groups->is_array()) {
                    ctx.Fail("\"Groups\" must be an array");
                }
                for (const auto& g : *groups) {
                    auto name = g.value("Name", std::string());
                    if (name.empty()) {
                        ctx.Fail("a mixer group needs a \"Name\"");
                    }
                    sys::Ref<AudioMixerGroup> parent;
                    if (auto p = g.find("Parent"); p != g.end() && p->is_string()) {
                        // Only groups already added can be found, so a parent has to be listed
                        // before its children.
                        parent = mixer.FindGroup(p->get<std::string>());
                        if (!parent) {
                            ctx.Fail("the mixer group " + name + " names an unknown parent " +
                                     p->get<std::string>());
                        }
                    }
                    mixer.AddGroup(name, parent, g.value("VolumeParameter", std::string()),
                                   g.value("Volume", 0.0f));
                }
            }
            // Runs after the groups so that an entry here overrides the default a group gave its
            // volume parameter: a group with "Volume" 0 driven by "SFXVolume" starts at -10 when
            // "SFXVolume" is listed as -10.
            if (auto params = json.find("Parameters"); params != json.end() && params->is_object()) {
                for (const auto& [name, value] : params->items()) {
                    if (!value.is_number()) {
                        ctx.Fail("the mixer parameter " + name + " must be a number");
                    }
                    mixer.ExposeParameter(name, value.get<float>());
                }
            }
        });
}

} // namespace engine
