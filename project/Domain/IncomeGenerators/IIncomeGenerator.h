// A source of soft currency paid at a rate of ticks per second while the game runs.
#pragma once

#include "BigNumbers/BigNumber.h"
#include "Domain/LevelUpgrades/ILevelUpgrade.h"
#include "rx/Core.h"
#include "system/TimeSpan.h"

#include <string>

namespace Kavo::Ringfort::IncomeGenerators {

class IIncomeGenerator : public virtual sys::Object {
public:
    virtual const std::string& Id() const = 0;
    virtual sys::Ref<LevelUpgrades::ILevelUpgrade> LevelUpgrade() const = 0;
    // The game time gathered toward the next payment.
    virtual sys::TimeSpan TimeSinceLastIncomeTick() const = 0;
    // The amount of each payment.
    virtual sys::Ref<rx::IObservable<BigNumbers::BigNumber>> OnIncomeTick() = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<BigNumbers::BigNumber>> IncomePerTick() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<BigNumbers::BigNumber>> IncomeTicksPerSecond() const = 0;
};

} // namespace Kavo::Ringfort::IncomeGenerators
