// What a generator earns over time, as presenters and idle income follow it.
#pragma once

#include "Domain/IncomeGenerators/IIncomeGenerator.h"

namespace Kavo::Ringfort::IncomeGenerators {

class IncomeGeneratorExtensions {
public:
    // IncomePerTick x IncomeTicksPerSecond, at each change of either.
    static sys::Ref<rx::IObservable<BigNumbers::BigNumber>>
    GetIncomeGeneratedPerSecond(const sys::Ref<IIncomeGenerator>& generator);
    static sys::Ref<rx::IObservable<BigNumbers::BigNumber>>
    GetIncomeGeneratedPerMinute(const sys::Ref<IIncomeGenerator>& generator);
    // Seconds between payments; 0 while the frequency is 0.
    static sys::Ref<rx::IObservable<float>>
    GetTimeBetweenIncomeTicks(const sys::Ref<IIncomeGenerator>& generator);
};

} // namespace Kavo::Ringfort::IncomeGenerators
