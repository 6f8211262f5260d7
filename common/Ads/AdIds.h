// The container keys of the game's rewarded adverts.
#pragma once

namespace Kavo::Ads {

struct AdIds {
    static constexpr const char* InstantIncome = "InstantIncome";
    static constexpr const char* IncomeBuff = "IncomeBuff";
    static constexpr const char* DoubleIdleIncome = "DoubleIdleIncome";
};

} // namespace Kavo::Ads
