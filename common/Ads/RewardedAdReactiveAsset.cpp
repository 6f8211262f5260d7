/*
 * Registers the loader that turns a JSON object into a rewarded-advert asset and runs the asset's
 * command after a success. Loading reads the shared reactive fields, then collects the advert's
 * own fields in a local settings value, and stores that on the asset as the last step. The advert
 * object itself does not come from the file.
 */
#include "Ads/RewardedAdReactiveAsset.h"

#include "ReactiveAssets/Runtime/ReactiveAssetLoading.h"
#include "ScriptableCommands/ScriptableCommandLoading.h"
#include "engine/AssetLoading.h"

namespace Kavo::Ads {

namespace {

// Missing and null both read as empty text, so a caller that needs a value must test for empty
// itself.
std::string Text(const nlohmann::json& json, const char* name, engine::AssetLoadContext& ctx) {
    auto it = json.find(name);
    if (it == json.end() || it->is_null()) {
        return {};
    }
    if (!it->is_string()) {
        ctx.Fail(std::string("the \"") + name + "\" of a RewardedAdReactiveAsset must be a text, not " +
                 it->dump());
    }
    return it->get<std::string>();
}

} // namespace

void RewardedAdReactiveAsset::OnSuccess() {
    if (settings_.command) {
        settings_.command->Run().Forget();
    }
}

void RegisterAdsAssetClasses(engine::AssetDatabase& db) {
    db.RegisterClass<RewardedAdReactiveAsset>(
        "RewardedAdReactiveAsset",
        [](RewardedAdReactiveAsset& asset, const nlohmann::json& json, engine::AssetLoadContext& ctx) {
            // The callback yields a null reference whatever the JSON holds.
            ReactiveAssets::ReadReactiveAssetFields<IRewardedAd>(
                asset, json, ctx,
                [](const nlohmann::json&, engine::AssetLoadContext&) { return sys::Ref<IRewardedAd>(); });
            RewardedAdSettings settings;
            settings.Name = Text(json, "Name", ctx);
            settings.adIdAndroid = Text(json, "adIdAndroid", ctx);
            settings.adIdIOS = Text(json, "adIdIOS", ctx);
            if (auto it = json.find("command"); it != json.end() && !it->is_null()) {
                // A text is resolved as a reference to a command; any other non-null value goes to
                // ctx.Object as an inline definition.
                settings.command = it->is_string() ? ctx.Reference<ScriptableCommands::ScriptableCommand>(*it)
                                                   : ctx.Object<ScriptableCommands::ScriptableCommand>(*it);
            }
            // One test covers a missing, null or empty "Name", since Text returns empty for each.
            if (settings.Name.empty()) {
                ctx.Fail("a RewardedAdReactiveAsset needs its \"Name\"");
            }
            asset.SetSettings(std::move(settings));
        });
}

} // namespace Kavo::Ads
