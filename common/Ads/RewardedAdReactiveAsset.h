// The reactive asset of one rewarded advert: its name, its ad unit per mobile platform and an
// optional command run on each success. The stand-in platform is Android, the platform the data
// names first, so AdId is the Android unit.
#pragma once

#include "Ads/IRewardedAd.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "ScriptableCommands/ScriptableCommand.h"

#include <string>

namespace engine {
class AssetDatabase;
}

namespace Kavo::Ads {

struct RewardedAdSettings {
    std::string Name;
    std::string adIdAndroid;
    std::string adIdIOS;
    sys::Ref<ScriptableCommands::ScriptableCommand> command;
};

class RewardedAdReactiveAsset : public ReactiveAssets::ReactiveAsset<IRewardedAd> {
public:
    const RewardedAdSettings& Settings() const { return settings_; }
    void SetSettings(RewardedAdSettings settings) { settings_ = std::move(settings); }

    // The advert's name (the engine object's own Name is its file name).
    const std::string& AdName() const { return settings_.Name; }
    const std::string& AdId() const { return settings_.adIdAndroid; }
    // Runs the command when one is set.
    void OnSuccess();

private:
    RewardedAdSettings settings_;
};

// Registers "RewardedAdReactiveAsset": {"Id", "Name", "adIdAndroid", "adIdIOS", "command"}; the
// advert itself is bound at run time.
void RegisterAdsAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::Ads
