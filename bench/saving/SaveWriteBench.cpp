// Cost of the game's save write: the whole GameSaveData encoded as the save file holds it, and
// written as the game writes it (the previous file kept as the backup, then the new one put in place
// atomically). The save is a played one: a full inventory, a few hundred purchases' worth of shop
// and meta records.
#include "AllocationCounter.h"
#include "Domain/Saving/GameSaveData.h"
#include "Domain/Saving/detail/SaveFiles.h"
#include "Saving/MemoryPackSerializer.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>

namespace {

using Kavo::Template::Saving::GameSaveData;

std::shared_ptr<GameSaveData> PlayedSave() {
    auto save = GameSaveData::Create();
    auto& inventory = *save->InventorySaveData;
    for (int i = 0; i < 40; ++i) {
        inventory.IntStackableItemAmounts["IntItem" + std::to_string(i)] = i * 37;
    }
    for (int i = 0; i < 20; ++i) {
        inventory.BigNumberStackableItemAmounts["BigItem" + std::to_string(i)] = {
            1.25f + static_cast<float>(i), 3 * i};
    }
    for (int i = 0; i < 10; ++i) {
        inventory.SimpleInventoryItemIds.push_back("Hero" + std::to_string(i));
    }
    save->MetaSaveData->SDKUserId = "4f1c2b9e-8d3a-4e5f-9a7b-1c2d3e4f5a6b";
    save->MetaSaveData->SessionCount = 120;
    save->MetaSaveData->TotalPlaytimeSeconds = 36000.0;
    return save;
}

std::string SavePath() {
    auto dir = std::filesystem::temp_directory_path() / "ringfort-saving-bench";
    std::filesystem::create_directories(dir);
    return (dir / "data.save").string();
}

void EncodeWholeSave(benchmark::State& state) {
    auto save = PlayedSave();
    std::size_t bytes = 0;
    auto start = benchsupport::allocations.load();
    Kavo::Saving::detail::EnsureFormats<GameSaveData>();
    for (auto _ : state) {
        auto encoded = Kavo::Saving::MemoryPackSerializer::ToBytes(Kavo::Saving::SerializableRef::Of(*save));
        bytes = encoded.size();
        benchmark::DoNotOptimize(encoded.data());
    }
    benchsupport::ReportAllocations(state, start, 1.0, "allocs/save");
    state.counters["bytes"] = static_cast<double>(bytes);
}

void EncodeAndWriteWholeSave(benchmark::State& state) {
    auto save = PlayedSave();
    const auto path = SavePath();
    Kavo::Template::Saving::detail::SaveFiles files(path);
    Kavo::Saving::MemoryPackSerializer serializer;
    serializer.SerializeTo(*save, path);
    auto start = benchsupport::allocations.load();
    for (auto _ : state) {
        files.KeepBackup();
        serializer.SerializeTo(*save, path);
    }
    benchsupport::ReportAllocations(state, start, 1.0, "allocs/save");
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

} // namespace

BENCHMARK(EncodeWholeSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(EncodeAndWriteWholeSave)->Unit(benchmark::kMicrosecond);
