// The ids of the game's income generators.
#pragma once

#include <string>
#include <vector>

namespace Kavo::Ringfort::IncomeGenerators {

struct IncomeGeneratorIds {
    static inline const std::string LemonadeStand = "LemonadeStand";
    static const std::vector<std::string>& All() {
        static const std::vector<std::string> all{LemonadeStand};
        return all;
    }
};

} // namespace Kavo::Ringfort::IncomeGenerators
