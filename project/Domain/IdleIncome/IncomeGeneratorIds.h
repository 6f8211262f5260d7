// The ids of the game's income sources and of the income pipelines that serve them.
#pragma once

#include <string>
#include <vector>

namespace Kavo::Ringfort::IdleIncome {

struct IncomeGeneratorIds {
    static constexpr const char* LemonadeStand = "LemonadeStand";
    static const std::vector<std::string>& All() {
        static const std::vector<std::string> all = {LemonadeStand};
        return all;
    }
};

struct ProcessingPipelineIds {
    static constexpr const char* GlobalIncome = "GlobalIncome";
    static std::string GetIncomeFromIncomeSourceId(const std::string& id) { return "Income-" + id; }
    static std::string GetIncomeFrequencyFromIncomeSourceId(const std::string& id) {
        return "IncomeFrequency-" + id;
    }
};

} // namespace Kavo::Ringfort::IdleIncome
