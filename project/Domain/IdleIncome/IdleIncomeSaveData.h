// When idle income was last paid out: the start of the time the next claim measures.
#pragma once

#include "system/DateTimeOffset.h"

namespace Kavo::Ringfort::IdleIncome {

struct IdleIncomeSaveData {
    // In UTC.
    sys::DateTimeOffset LastClaimedTime;

    template <class V> void Describe(V& v) { v("LastClaimedTime", LastClaimedTime); }
};

} // namespace Kavo::Ringfort::IdleIncome
