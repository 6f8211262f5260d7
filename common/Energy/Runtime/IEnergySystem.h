// Energy as the player spends and regains it: the current amount, the refill clock, infinite
// energy, and the operations that change them. Durations and points in time come from the
// installed time provider's UTC clock.
#pragma once

#include "Energy/Runtime/EnergyConfig.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "rx/Core.h"
#include "system/DateTimeOffset.h"
#include "system/TimeSpan.h"

#include <cstdint>

namespace Kavo::Energy {

class IEnergySystem : public virtual sys::Object {
public:
    virtual const sys::Ref<EnergyConfig>& Config() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<std::int32_t>> Energy() const = 0;
    // The moment from which the next refill period counts.
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<sys::DateTimeOffset>> LastEnergyRefillTime() const = 0;
    virtual sys::TimeSpan RefillDuration() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> HasInfiniteEnergy() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<sys::DateTimeOffset>> InfiniteEnergyEndTime() const = 0;
    // Zero or negative when a point is due; it keeps falling while energy stands at the cap.
    virtual sys::TimeSpan GetTimeToNextRefill() const = 0;
    // Negative once the period has ended.
    virtual sys::TimeSpan GetTimeUntilInfiniteEnergyEnds() const = 0;
    // Uncapped. ArgumentException "Energy amount must be positive" for a negative amount.
    virtual void Add(std::int32_t energyAmount) = 0;
    // Nothing is taken during infinite energy. ArgumentException "Energy amount must be positive"
    // or "Not enough energy to remove"; nothing changes then.
    virtual void Remove(std::int32_t energyAmount) = 0;
    // Extends a running period from its end; after the end, counts from now.
    virtual void AddInfiniteEnergy(std::int32_t seconds) = 0;
    // Energy 0 and the refill clock at the earliest time: the next checks refill to the cap at once.
    virtual void Reset() = 0;
};

class EnergySystemReactiveAsset final : public ReactiveAssets::ReactiveAsset<IEnergySystem> {};

} // namespace Kavo::Energy
