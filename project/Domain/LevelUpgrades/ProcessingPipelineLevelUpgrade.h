// A level upgrade over processing pipelines: from its initialisation on, each pipeline of its config
// takes the current level's value, added or multiplied in, and is processed again at each level
// change.
#pragma once

#include "BigNumbers/BigNumber.h"
#include "Domain/LevelUpgrades/ILevelUpgrade.h"
#include "Domain/LevelUpgrades/ProcessingPipelineLevelUpgradeConfig.h"
#include "Initalizables/IInitializable.h"
#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "ProcessingPipelines/IProcessingPipeline.h"
#include "rx/Disposable.h"
#include "rx/ReactiveProperty.h"
#include "system/OrderedMap.h"

namespace Kavo::Ringfort::LevelUpgrades {

using BigNumberPipelines =
    sys::OrderedMap<std::string, sys::Ref<ProcessingPipelines::IProcessingPipeline<BigNumbers::BigNumber>>>;

class ProcessingPipelineLevelUpgrade final : public ILevelUpgrade,
                                             public Initializables::IInitializable,
                                             public rx::IDisposable {
public:
    // A starting level outside 0..MaxLevel (a save from another config) is brought into that range
    // with a warning. ArgumentException for a config without levels or whose values do not match
    // its pipelines.
    ProcessingPipelineLevelUpgrade(std::string id, std::int32_t level,
                                   sys::Ref<ProcessingPipelineLevelUpgradeConfig> config,
                                   sys::Ref<Kavo::Inventory::IInventoryItemCollection> inventory,
                                   BigNumberPipelines processingPipelines);
    ~ProcessingPipelineLevelUpgrade() override { Dispose(); }

    const std::string& Id() const override { return id_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> CurrentLevel() const override {
        return currentLevel_;
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> MaxLevel() const override { return maxLevel_; }
    std::vector<sys::Ref<Kavo::Inventory::IInventoryItem>> GetCostForLevel(std::int32_t level) const override;
    bool TryUpgrade() override;
    void Reset() override { currentLevel_->SetValue(0); }

    // Adds one processor per pipeline id at priority 0; KeyNotFoundException for an id that has no
    // pipeline. A second call does nothing.
    void Initialize() override;
    // Takes the processors out again.
    void Dispose() override;

private:
    std::string id_;
    sys::Ref<ProcessingPipelineLevelUpgradeConfig> config_;
    sys::Ref<Kavo::Inventory::IInventoryItemCollection> inventory_;
    BigNumberPipelines processingPipelines_;
    sys::Ref<rx::ReactiveProperty<std::int32_t>> currentLevel_;
    sys::Ref<rx::ReactiveProperty<std::int32_t>> maxLevel_;
    rx::CompositeDisposable processors_;
    bool initialized_ = false;
};

} // namespace Kavo::Ringfort::LevelUpgrades
