// An income generator ticked with game time: it gathers time in whole 100-ns ticks and, in each
// frame, pays every payment that has fallen due (IncomePerTick of "soft-currency" each) at once, so
// what it shows per second is what it pays.
#pragma once

#include "Domain/IncomeGenerators/IIncomeGenerator.h"
#include "Inventory/Runtime/Items/Collections/IInventoryItemCollection.h"
#include "ProcessingPipelines/IProcessingPipeline.h"
#include "Ticks/Runtime/ITickable.h"
#include "rx/Subject.h"

namespace Kavo::Ringfort::IncomeGenerators {

class IncomeGenerator final : public IIncomeGenerator, public Ticks::ITickable {
public:
    using Pipeline = ProcessingPipelines::IProcessingPipeline<BigNumbers::BigNumber>;

    IncomeGenerator(std::string id, sys::Ref<LevelUpgrades::ILevelUpgrade> levelUpgrade,
                    sys::Ref<Pipeline> incomePipeline, sys::Ref<Pipeline> incomeFrequencyPipeline,
                    sys::Ref<Kavo::Inventory::IInventoryItemCollection> inventory);

    const std::string& Id() const override { return id_; }
    sys::Ref<LevelUpgrades::ILevelUpgrade> LevelUpgrade() const override { return levelUpgrade_; }
    sys::TimeSpan TimeSinceLastIncomeTick() const override { return timeSinceLastIncomeTick_; }
    // One value per frame that pays: the sum of the payments that fell due in it.
    sys::Ref<rx::IObservable<BigNumbers::BigNumber>> OnIncomeTick() override { return onIncomeTick_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<BigNumbers::BigNumber>> IncomePerTick() const override {
        return incomePerTick_;
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<BigNumbers::BigNumber>> IncomeTicksPerSecond() const override {
        return incomeTicksPerSecond_;
    }

    // Nothing gathers while the frequency is not above 0 (a skill choice holds game time at 0 too).
    void Tick(float deltaTimeInSeconds) override;

private:
    std::string id_;
    sys::Ref<LevelUpgrades::ILevelUpgrade> levelUpgrade_;
    sys::Ref<Kavo::Inventory::IInventoryItemCollection> inventory_;
    sys::Ref<rx::IReadOnlyReactiveProperty<BigNumbers::BigNumber>> incomePerTick_;
    sys::Ref<rx::IReadOnlyReactiveProperty<BigNumbers::BigNumber>> incomeTicksPerSecond_;
    sys::Ref<rx::Subject<BigNumbers::BigNumber>> onIncomeTick_ =
        sys::MakeRef<rx::Subject<BigNumbers::BigNumber>>();
    sys::TimeSpan timeSinceLastIncomeTick_;
};

} // namespace Kavo::Ringfort::IncomeGenerators
