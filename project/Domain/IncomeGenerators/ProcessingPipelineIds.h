// The container keys of the income pipelines: the shared "GlobalIncome", and per income source its
// income per tick and its ticks per second.
#pragma once

#include "BigNumbers/BigNumber.h"
#include "ProcessingPipelines/IProcessingPipeline.h"
#include "rx/Core.h"

#include <string>

namespace Kavo::Ringfort::IncomeGenerators {

struct ProcessingPipelineIds {
    static inline const std::string GlobalIncome = "GlobalIncome";
    static std::string GetIncomeFromIncomeSourceId(const std::string& id) { return "Income-" + id; }
    static std::string GetIncomeFrequencyFromIncomeSourceId(const std::string& id) {
        return "IncomeFrequency-" + id;
    }

    // Passes a source's income through the global pipeline after every other processor, again
    // whenever the global pipeline changes. The handle takes it out.
    static sys::Ref<rx::IDisposable> AddGlobalIncomeProcessor(
        ProcessingPipelines::IProcessingPipeline<BigNumbers::BigNumber>& incomePipeline,
        const sys::Ref<ProcessingPipelines::IProcessingPipeline<BigNumbers::BigNumber>>& global);
};

} // namespace Kavo::Ringfort::IncomeGenerators
