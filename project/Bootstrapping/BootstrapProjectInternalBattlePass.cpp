// The battle pass install step of the entry step. The game's run does not call it; a game that
// installs battle passes reads their record from its own file first, once the purchase step has
// bound the purchase manager, and calls it before the run completes (so that the store, started
// when the bound objects are initialised, knows the tracks' products).
#include "BattlePass/BattlePassController.h"
#include "BattlePass/BattlePassSaveData.h"
#include "BattlePass/BattlePassSaveDataController.h"
#include "Bootstrapping/BootstrapProjectInternal.h"
#include "Bootstrapping/SceneNames.h"
#include "Domain/Saving/FeatureSaveFile.h"
#include "InAppPurchases/ConsumableInAppPurchase.h"
#include "InAppPurchases/InAppPurchaseManager.h"
#include "InAppPurchases/InAppPurchaseReactiveAssets.h"
#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "TimeProvider/ITimeProvider.h"
#include "engine/Engine.h"
#include "system/Log.h"

namespace Kavo::Ringfort::Bootstrapping {

using Kavo::BattlePass::BattlePassController;
using BattlePassSaveFile = Template::Saving::FeatureSaveFile<Kavo::BattlePass::BattlePassSaveDataCollection>;

namespace {

// A bought track delivered with no request waiting (a kill before the confirmation, a late
// answer): it is unlocked, and the purchase is confirmed once the pass's file holds it.
tasks::Task<> GrantUnrequestedTrack(sys::Ref<BattlePassController> controller, std::int32_t trackIndex) {
    if (!controller->UnlockBoughtTrack(trackIndex)) {
        sys::Log::Info("The battle pass track " + std::to_string(trackIndex) + " of '" +
                       controller->Config()->Id + "' was unlocked already; its purchase is confirmed");
    }
    co_await controller->WhenSaved();
}

} // namespace

std::shared_ptr<Kavo::BattlePass::BattlePassSaveDataCollection>
BootstrapProjectInternal::LoadBattlePassSaveData() const {
    return BattlePassSaveFile::Load(Get<Saving::IDeserializerFromPath>(),
                                    BattlePassSaveFile::PathOf(BattlePassSaveFileName),
                                    Get<TimeProviders::ITimeProvider>()->GetNowUTC());
}

void BootstrapProjectInternal::InstallBattlePassProducts() {
    auto manager = Get<InAppPurchases::InAppPurchaseManager>();
    auto overlayLoader = SceneLoader(Scenes::IapRequestOverlay);
    auto& assets = engine::Engine::Current().Assets();
    for (const auto& path : BattlePassProductAssets) {
        auto asset = assets.Load<InAppPurchases::ConsumableInAppPurchaseReactiveAsset>(path);
        auto product = Bind<InAppPurchases::ConsumableInAppPurchase>(
            sys::MakeRef<InAppPurchases::ConsumableInAppPurchase>(asset->Id(), manager, overlayLoader,
                                                                  nullptr),
            sys::Any(asset->Id()));
        // Outside the runner's list, the container does not fill the asset: the tracks read it here.
        asset->SetValue(product);
    }
}

void BootstrapProjectInternal::InstallBattlePasses(
    std::shared_ptr<Kavo::BattlePass::BattlePassSaveDataCollection> saveData) {
    if (!saveData) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'saveData')");
    }
    InstallBattlePassProducts();
    auto inventory = Get<Inventory::IInventoryItemCollection>();
    auto timeProvider = Get<TimeProviders::ITimeProvider>();
    std::vector<sys::Ref<Kavo::BattlePass::IBattlePassController>> controllers;
    std::vector<sys::Ref<BattlePassController>> passes;
    for (const auto& config : GetAll<Kavo::BattlePass::BattlePassConfig>()) {
        const auto* saved = saveData->Items.find(config->Id);
        // A pass without a record starts from a new one, which is not added to the collection
        // (its save controller adds the pass's record when it starts following it).
        const Kavo::BattlePass::BattlePassSaveData fresh;
        const auto& record = saved && *saved ? **saved : fresh;
        auto controller = sys::MakeRef<BattlePassController>(
            config, inventory, timeProvider, record.ClaimedItems, record.UnlockedTracks, record.Progress,
            record.CurrentRestartCycleIndex);
        Bind<Kavo::BattlePass::IBattlePassController>(controller, sys::Any(config->Id));
        controllers.push_back(controller);
        passes.push_back(controller);
    }
    auto saveController = Bind<Kavo::BattlePass::BattlePassSaveDataController>(
        sys::MakeRef<Kavo::BattlePass::BattlePassSaveDataController>(saveData, controllers));
    // The collection is no member of the save file: it keeps a file of its own.
    auto file = Bind<BattlePassSaveFile>(
        sys::MakeRef<BattlePassSaveFile>(Get<Saving::ISerializerToPath>(), saveData,
                                         std::vector<sys::Ref<Saving::ISaveDataController>>{saveController},
                                         BattlePassSaveFile::PathOf(BattlePassSaveFileName)));
    auto manager = Get<InAppPurchases::InAppPurchaseManager>();
    for (const auto& pass : passes) {
        pass->SetSaveWrites(file);
        const auto& tracks = pass->Config()->Tracks;
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            if (!tracks[i] || !tracks[i]->Purchase) {
                continue;
            }
            // Held weakly: the pass holds its products, which hold the manager.
            manager->RegisterUnrequestedPurchaseHandler(
                tracks[i]->Purchase->Id(),
                [weak = sys::WeakRef<BattlePassController>(pass),
                 track = static_cast<std::int32_t>(i)](const sys::Ref<services::Product>& product) {
                    auto held = weak.lock();
                    if (!held) {
                        return tasks::Task<>::FromException(std::make_exception_ptr(
                            sys::InvalidOperationException("The battle pass is gone: " +
                                                           product->Definition().id + " stays unconfirmed")));
                    }
                    return GrantUnrequestedTrack(held, track);
                });
        }
    }
}

} // namespace Kavo::Ringfort::Bootstrapping

SYS_TYPE_NAME(Kavo::Template::Saving::FeatureSaveFile<Kavo::BattlePass::BattlePassSaveDataCollection>,
              "FeatureSaveFile<BattlePassSaveDataCollection>")
SYS_TYPE_BASES(Kavo::Template::Saving::FeatureSaveFile<Kavo::BattlePass::BattlePassSaveDataCollection>,
               Kavo::Initializables::IInitializable, Kavo::Saving::ISaveWrites, rx::IDisposable)
