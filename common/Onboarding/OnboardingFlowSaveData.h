// What is kept of one onboarding flow: its id (absent in records the save-data controller makes,
// whose dictionary key carries it), whether it is completed, and the step that runs next.
#pragma once

#include "system/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Kavo::Onboarding {

struct OnboardingFlowSaveData {
    std::optional<std::string> Id;
    bool IsCompleted = false;
    std::int32_t CurrentStepIndex = 0;

    template <class V> void Describe(V& v) {
        v("Id", Id);
        v("IsCompleted", IsCompleted);
        v("CurrentStepIndex", CurrentStepIndex);
    }
};

// Every flow's record under its flow id.
using OnboardingFlowSaveDataDictionary = sys::OrderedMap<std::string, OnboardingFlowSaveData>;

} // namespace Kavo::Onboarding
