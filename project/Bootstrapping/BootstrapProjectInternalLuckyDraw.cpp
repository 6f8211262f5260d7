// The lucky draw install step of the entry step. The game's run calls neither function; a game
// that installs the lucky draw reads its record before the step, after the inventory is bound.
#include "Bootstrapping/BootstrapProjectInternal.h"
#include "Domain/Saving/FeatureSaveFile.h"
#include "LuckyDraw/LuckyDrawController.h"
#include "LuckyDraw/LuckyDrawReactiveAssets.h"
#include "LuckyDraw/LuckyDrawRewardsGranter.h"
#include "LuckyDraw/LuckyDrawSaveData.h"
#include "LuckyDraw/LuckyDrawSaveDataController.h"
#include "TimeProvider/ITimeProvider.h"
#include "engine/Random.h"

namespace Kavo::Ringfort::Bootstrapping {

using LuckyDrawSaveFile = Template::Saving::FeatureSaveFile<Kavo::LuckyDraw::LuckyDrawSaveData>;

std::shared_ptr<Kavo::LuckyDraw::LuckyDrawSaveData> BootstrapProjectInternal::LoadLuckyDrawSaveData() const {
    return LuckyDrawSaveFile::Load(Get<Saving::IDeserializerFromPath>(),
                                   LuckyDrawSaveFile::PathOf(LuckyDrawSaveFileName),
                                   Get<TimeProviders::ITimeProvider>()->GetNowUTC());
}

void BootstrapProjectInternal::InstallLuckyDraw(
    std::shared_ptr<Kavo::LuckyDraw::LuckyDrawSaveData> saveData) {
    using namespace Kavo::LuckyDraw;
    if (!saveData) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'saveData')");
    }
    // The draw shares the run's seeded source, so that a run replays from its seed.
    LuckyDrawController::RandomRange range = [](float min, float max) {
        return engine::Random::Source().Range(min, max);
    };
    if (random) {
        range = [keep = random](float min, float max) { return keep->Source().Range(min, max); };
    }
    const auto config = Get<LuckyDrawConfig>();
    auto inventory = Get<Inventory::IInventoryItemCollection>();
    auto controller = sys::MakeRef<LuckyDrawController>(
        saveData->ClaimedSlotsSinceLastEventStart, saveData->LastEventId, config->EventConfigs(),
        config->RewardConfigs(), inventory, sys::MakeRef<rx::ReactiveProperty<bool>>(true),
        Get<TimeProviders::ITimeProvider>(), saveData->CurrentRestartCycleIndex, std::move(range));
    Bind<ILuckyDrawController>(controller);
    // Nothing else listens to a claimed slot: without this a paid spin would pay nothing.
    Bind<LuckyDrawRewardsGranter>(sys::MakeRef<LuckyDrawRewardsGranter>(controller, inventory));
    auto saves =
        Bind<LuckyDrawSaveDataController>(sys::MakeRef<LuckyDrawSaveDataController>(saveData, controller));
    // The record is no member of the save file: it keeps a file of its own.
    Bind<LuckyDrawSaveFile>(sys::MakeRef<LuckyDrawSaveFile>(
        Get<Saving::ISerializerToPath>(), saveData, std::vector<sys::Ref<Saving::ISaveDataController>>{saves},
        LuckyDrawSaveFile::PathOf(LuckyDrawSaveFileName)));
}

} // namespace Kavo::Ringfort::Bootstrapping

SYS_TYPE_NAME(Kavo::Template::Saving::FeatureSaveFile<Kavo::LuckyDraw::LuckyDrawSaveData>,
              "FeatureSaveFile<LuckyDrawSaveData>")
SYS_TYPE_BASES(Kavo::Template::Saving::FeatureSaveFile<Kavo::LuckyDraw::LuckyDrawSaveData>,
               Kavo::Initializables::IInitializable, Kavo::Saving::ISaveWrites, rx::IDisposable)
