// The energy install step of the entry step. The game's run calls neither function; a game that
// installs energy reads its record before the step and puts the energy decorator between the item
// collection and the shortfall decorator of its inventory (the step builds no decorator).
#include "Bootstrapping/BootstrapProjectInternal.h"
#include "Domain/Saving/FeatureSaveFile.h"
#include "Energy/Runtime/EnergySaveData.h"
#include "Energy/Runtime/EnergySaveDataController.h"
#include "Energy/Runtime/EnergySystem.h"
#include "TimeProvider/ITimeProvider.h"

namespace Kavo::Ringfort::Bootstrapping {

using EnergySaveFile = Template::Saving::FeatureSaveFile<Kavo::Energy::EnergySaveData>;

std::shared_ptr<Kavo::Energy::EnergySaveData> BootstrapProjectInternal::LoadEnergySaveData() const {
    return EnergySaveFile::Load(Get<Saving::IDeserializerFromPath>(),
                                EnergySaveFile::PathOf(EnergySaveFileName),
                                Get<TimeProviders::ITimeProvider>()->GetNowUTC());
}

void BootstrapProjectInternal::InstallEnergy(std::shared_ptr<Kavo::Energy::EnergySaveData> saveData) {
    if (!saveData) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'saveData')");
    }
    auto energySystem = Bind<Kavo::Energy::IEnergySystem>(sys::MakeRef<Kavo::Energy::EnergySystem>(
        Get<Kavo::Energy::EnergyConfig>(), Get<TimeProviders::ITimeProvider>(), saveData->Energy,
        saveData->LastEnergyRefillTime, saveData->InfiniteEnergyEndTime));
    auto controller = Bind<Kavo::Energy::EnergySaveDataController>(
        sys::MakeRef<Kavo::Energy::EnergySaveDataController>(saveData, energySystem));
    // The record is no member of the save file: it keeps a file of its own.
    Bind<EnergySaveFile>(
        sys::MakeRef<EnergySaveFile>(Get<Saving::ISerializerToPath>(), saveData,
                                     std::vector<sys::Ref<Saving::ISaveDataController>>{controller},
                                     EnergySaveFile::PathOf(EnergySaveFileName)));
}

} // namespace Kavo::Ringfort::Bootstrapping

SYS_TYPE_NAME(Kavo::Template::Saving::FeatureSaveFile<Kavo::Energy::EnergySaveData>,
              "FeatureSaveFile<EnergySaveData>")
SYS_TYPE_BASES(Kavo::Template::Saving::FeatureSaveFile<Kavo::Energy::EnergySaveData>,
               Kavo::Initializables::IInitializable, Kavo::Saving::ISaveWrites, rx::IDisposable)
