/*
 * Derives a generator's earnings from its two reactive properties, so each stream emits again
 * whenever a property it depends on changes. The per-minute stream builds on the per-second one: 5
 * per tick at 0.5 ticks per second gives 2.5 per second and 150 per minute, with 2 seconds between
 * ticks.
 */
#include "Domain/IncomeGenerators/IncomeGeneratorExtensions.h"

#include "rx/Operators.h"

namespace Kavo::Ringfort::IncomeGenerators {

using BigNumbers::BigNumber;

sys::Ref<rx::IObservable<BigNumber>>
IncomeGeneratorExtensions::GetIncomeGeneratedPerSecond(const sys::Ref<IIncomeGenerator>& generator) {
    return rx::CombineLatest(
        generator->IncomePerTick(), generator->IncomeTicksPerSecond(),
        [](const BigNumber& income, const BigNumber& frequency) { return income * frequency; });
}

sys::Ref<rx::IObservable<BigNumber>>
IncomeGeneratorExtensions::GetIncomeGeneratedPerMinute(const sys::Ref<IIncomeGenerator>& generator) {
    return rx::Select(GetIncomeGeneratedPerSecond(generator),
                      [](const BigNumber& perSecond) { return perSecond * BigNumber(60); });
}

sys::Ref<rx::IObservable<float>>
IncomeGeneratorExtensions::GetTimeBetweenIncomeTicks(const sys::Ref<IIncomeGenerator>& generator) {
    // The zero test comes before the division, which would otherwise give infinity.
    return rx::Select(generator->IncomeTicksPerSecond(), [](const BigNumber& frequency) {
        return frequency == BigNumber::Zero() ? 0.0f : 1.0f / frequency.ToFloat();
    });
}

} // namespace Kavo::Ringfort::IncomeGenerators
