/*
 * Connects a purchasable level to number pipelines. The constructor validates the config and fixes
 * the level range, Initialize adds one processor per pipeline id, and TryUpgrade or Reset then
 * only moves the shared level property. The processors read that property when they run, so they
 * are never replaced on a level change.
 */
#include "Domain/LevelUpgrades/ProcessingPipelineLevelUpgrade.h"

#include "rx/Operators.h"
#include "system/Exceptions.h"
#include "system/Log.h"

namespace Kavo::Ringfort::LevelUpgrades {

namespace {

using BigNumbers::BigNumber;
using Config = ProcessingPipelineLevelUpgradeConfig;

// Ids, types and each level's values are parallel lists matched by index. Checking their lengths
// once here lets the processors index them without further tests.
void Validate(const std::string& id, const Config& config) {
    const auto pipelines = config.ProcessingPipelineIds.size();
    if (config.Levels.empty()) {
        throw sys::ArgumentException("Level upgrade " + id + " has no levels");
    }
    if (config.Types.size() != pipelines) {
        throw sys::ArgumentException("Level upgrade " + id + " has " + std::to_string(config.Types.size()) +
                                     " types for " + std::to_string(pipelines) + " pipelines");
    }
    for (std::size_t level = 0; level < config.Levels.size(); ++level) {
        if (config.Levels[level].Values.size() != pipelines) {
            throw sys::ArgumentException("Level " + std::to_string(level) + " of level upgrade " + id +
                                         " has " + std::to_string(config.Levels[level].Values.size()) +
                                         " values for " + std::to_string(pipelines) + " pipelines");
        }
    }
}

// With maxLevel 3, a saved level of 7 continues at 3 and -2 continues at 0.
std::int32_t ClampedLevel(const std::string& id, std::int32_t level, std::int32_t maxLevel) {
    if (level >= 0 && level <= maxLevel) {
        return level;
    }
    const std::int32_t clamped = level < 0 ? 0 : maxLevel;
    sys::Log::Warning("Level upgrade " + id + " was saved at level " + std::to_string(level) +
                      ", outside 0.." + std::to_string(maxLevel) + "; it continues at level " +
                      std::to_string(clamped));
    return clamped;
}

} // namespace

ProcessingPipelineLevelUpgrade::ProcessingPipelineLevelUpgrade(
    std::string id, std::int32_t level, sys::Ref<Config> config,
    sys::Ref<Kavo::Inventory::IInventoryItemCollection> inventory, BigNumberPipelines processingPipelines)
    : id_(std::move(id)), config_(std::move(config)), inventory_(std::move(inventory)),
      processingPipelines_(std::move(processingPipelines)) {
    if (!config_ || !inventory_) {
        throw sys::ArgumentNullException(!config_ ? "config" : "inventory");
    }
    // Must come before MaxLevel is used: a config without levels would give a maximum of -1, and
    // clamping to that would yield an invalid index.
    Validate(id_, *config_);
    maxLevel_ = sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(config_->MaxLevel());
    currentLevel_ =
        sys::MakeRef<rx::ReactiveProperty<std::int32_t>>(ClampedLevel(id_, level, config_->MaxLevel()));
}

std::vector<sys::Ref<Kavo::Inventory::IInventoryItem>>
ProcessingPipelineLevelUpgrade::GetCostForLevel(std::int32_t level) const {
    if (level < 0 || level > config_->MaxLevel()) {
        throw sys::ArgumentOutOfRangeException("Level " + std::to_string(level) + " of level upgrade " + id_ +
                                               " is outside 0.." + std::to_string(config_->MaxLevel()));
    }
    return config_->Levels[static_cast<std::size_t>(level)].Cost.Items();
}

bool ProcessingPipelineLevelUpgrade::TryUpgrade() {
    const std::int32_t level = currentLevel_->Value();
    if (level >= config_->MaxLevel()) {
        return false;
    }
    // Payment comes before the level change, so a refused payment leaves the level as it was and
    // observers of the new level find the price already taken.
    if (!inventory_->TryRemove(GetCostForLevel(level + 1), std::string())) {
        return false;
    }
    currentLevel_->SetValue(level + 1);
    return true;
}

void ProcessingPipelineLevelUpgrade::Initialize() {
    if (initialized_) {
        return;
    }
    // Dispose does not reset this flag, so processors are added at most once in the object's life.
    initialized_ = true;
    const auto& ids = config_->ProcessingPipelineIds;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const auto* pipeline = processingPipelines_.find(ids[i]);
        if (!pipeline || !*pipeline) {
            // Takes out the processors added for earlier ids, so a failed call leaves no pipeline
            // partly fed by this upgrade.
            processors_.Clear();
            throw sys::KeyNotFoundException("No processing pipeline is bound under " + ids[i] +
                                            " for level upgrade " + id_);
        }
        // The processor holds what it reads, not the upgrade, which may go before the pipeline.
        auto processor = [config = config_, level = currentLevel_, type = config_->Types[i],
                          index = i](BigNumber value) -> BigNumber {
            // The index stays valid because the constructor clamps the level, TryUpgrade stops at
            // the maximum and Reset sets 0. For a value of 2 at the current level, an incoming 10
            // becomes 12 when additive and 20 when multiplied.
            const BigNumber& v = config->Levels[static_cast<std::size_t>(level->Value())].Values[index];
            switch (type) {
            case Config::Type::Additive:
                return value + v;
            case Config::Type::Multiplier:
                return value * v;
            }
            // Reached only when the stored type is neither enumerator, which a cast integer could
            // produce.
            throw sys::ArgumentOutOfRangeException("type");
        };
        processors_.Add((*pipeline)->AddProcessor(
            ProcessingPipelines::IProcessingPipeline<BigNumber>::ProcessFunction(processor),
            rx::AsUnitObservable(rx::Skip(currentLevel_, 1)), 0));
    }
}

void ProcessingPipelineLevelUpgrade::Dispose() {
    processors_.Clear();
}

} // namespace Kavo::Ringfort::LevelUpgrades
