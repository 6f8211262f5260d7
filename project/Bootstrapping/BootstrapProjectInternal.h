// The game's composition root: the one start-up step that builds every service of the game, binds
// it into the run's container and runs the nested steps of the features, in a fixed order. The
// runner retries it on failure; every run starts from a fresh container and reloads the save.
#pragma once

#include "Bootstrap/Runtime/Bootstrapper.h"
#include "Bootstrap/Runtime/BootstrapperAsset.h"
#include "Bootstrapping/RunRandom.h"
#include "Domain/Saving/GameSaveData.h"
#include "PlayerPrefs/PlayerPrefsController.h"
#include "SceneManagement/ISceneLoader.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "services/store/Store.h"

#include <memory>
#include <string>
#include <vector>

namespace Kavo::Bootstrap {
class BootstrapRunner;
}

namespace Kavo::Energy {
struct EnergySaveData;
}

namespace Kavo::LuckyDraw {
struct LuckyDrawSaveData;
}

namespace Kavo::BattlePass {
struct BattlePassSaveDataCollection;
}

namespace Kavo::Ringfort::Bootstrapping {

class BootstrapProjectScenes;

class BootstrapProjectInternal : public Bootstrap::Bootstrapper {
public:
    static constexpr const char* UserIdKey = "SDKUserId";
    static constexpr const char* NoAdsProductId = "com.hollowpine.template.noads";

    BootstrapProjectInternal();

    // Scenes, mediation SDK, terms, purchases, shop, cloud back-end, attribution; the last two are
    // the previous run's (null before the first run), so they add nothing to this run's progress.
    std::vector<sys::Ref<Bootstrap::IBootstrapper>> GetNestedBootstrappers() const override;

    // Set by the executable before the first run; every run's container gets the same one.
    sys::Ref<RunRandom> random;
    // The stored settings' front; without one, a run makes its own over the engine's settings.
    sys::Ref<PlayerPrefs::PlayerPrefsController> playerPrefsController;
    // The mixer whose "SFXVolume" and "MusicVolume" the audio controller drives; may be null.
    sys::Ref<engine::AudioMixer> audioMixer;
    // What pooled sound-effect sources are copied from; without one, the first run makes a plain
    // source on an inactive object kept across scene loads.
    sys::Ref<engine::AudioSource> audioSourceTemplate;
    // The runner handed to the save controller (not used by it); may be null.
    std::weak_ptr<Bootstrap::BootstrapRunner> runner;
    // The device store; without one, each run opens the local store over the shipped catalogue,
    // with the server's side kept in the data folder.
    sys::Ref<services::IStore> store;
    // The template object the attribution SDK instantiates.
    std::string singularTemplate = "SingularSDKObject";

    // The save of the latest run.
    const std::shared_ptr<Template::Saving::GameSaveData>& SaveData() const { return saveData_; }

protected:
    // The install steps, in the order the run calls them (virtual for tests that make one fail).
    tasks::Task<> RunInternal(tasks::CancellationToken cancellationToken) override;

    virtual void InstallIndependentObjects();
    virtual void InstallProcessingPipelines();
    virtual void InstallInventory();
    virtual void InstallGameServices();
    virtual void InstallAds();
    virtual void InstallAnalytics();
    virtual void InstallIdleIncome();
    virtual void InstallSaveDataControllers();

    // Energy, which this game's run does not install (BootstrapProjectInternalEnergy.cpp). A game
    // that does reads the record from its own file first, then installs it.
    static constexpr const char* EnergySaveFileName = "energy.save";
    std::shared_ptr<Kavo::Energy::EnergySaveData> LoadEnergySaveData() const;
    void InstallEnergy(std::shared_ptr<Kavo::Energy::EnergySaveData> saveData);

    // The lucky draw, which this game's run does not install either (BootstrapProjectInternalLuckyDraw.cpp):
    // its model over the config, the listener that pays won slots, and the record in its own file.
    static constexpr const char* LuckyDrawSaveFileName = "luckydraw.save";
    std::shared_ptr<Kavo::LuckyDraw::LuckyDrawSaveData> LoadLuckyDrawSaveData() const;
    void InstallLuckyDraw(std::shared_ptr<Kavo::LuckyDraw::LuckyDrawSaveData> saveData);

    // Battle passes, which this game's run does not install either (BootstrapProjectInternalBattlePass.cpp).
    // A game that does reads their records from their own file, then installs them after the
    // purchase step: one model per bound config under its id, their save controller and file, the
    // products of the bought tracks, and per product the grant of a purchase no request awaited.
    static constexpr const char* BattlePassSaveFileName = "battlepass.save";
    std::shared_ptr<Kavo::BattlePass::BattlePassSaveDataCollection> LoadBattlePassSaveData() const;
    void InstallBattlePasses(std::shared_ptr<Kavo::BattlePass::BattlePassSaveDataCollection> saveData);

public:
    // The products of the battle passes' bought tracks. They stay out of the runner's list, so that
    // the purchase step makes no product of them; the battle pass install step reads this list.
    static inline const std::vector<std::string> BattlePassProductAssets = {
        "InAppPurchases/BattlePassPremium"};

private:
    static tasks::Task<> RunSequence(sys::Ref<BootstrapProjectInternal> self,
                                     tasks::CancellationToken cancellationToken);
    void ApplyEngineSettings();
    void InstallBattlePassProducts();
    void LoadSaveData();
    sys::Ref<SceneManagement::ISceneLoader> SceneLoader(const char* sceneName) const;
    sys::Ref<services::IStore> RunStore() const;

    sys::Ref<BootstrapProjectScenes> bootstrapScenes_;
    sys::Ref<Bootstrap::IBootstrapper> bootstrapMaxSdk_;
    sys::Ref<Bootstrap::IBootstrapper> bootstrapAcceptTermsOfService_;
    sys::Ref<Bootstrap::IBootstrapper> bootstrapInAppPurchases_;
    sys::Ref<Bootstrap::IBootstrapper> bootstrapShop_;
    sys::Ref<Bootstrap::IBootstrapper> bootstrapFirebase_;
    sys::Ref<Bootstrap::IBootstrapper> bootstrapSingular_;
    std::shared_ptr<Template::Saving::GameSaveData> saveData_;
};

// The engine-stored asset that holds the entry step.
class BootstrapProject : public Bootstrap::BootstrapperAsset<BootstrapProjectInternal> {};

} // namespace Kavo::Ringfort::Bootstrapping
