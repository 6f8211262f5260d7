/*
 * Chains the shared income pipeline onto the end of one source's pipeline, as a processor that
 * hands its value on.
 */
#include "Domain/IncomeGenerators/ProcessingPipelineIds.h"

#include "system/Exceptions.h"

#include <limits>

namespace Kavo::Ringfort::IncomeGenerators {

sys::Ref<rx::IDisposable> ProcessingPipelineIds::AddGlobalIncomeProcessor(
    ProcessingPipelines::IProcessingPipeline<BigNumbers::BigNumber>& incomePipeline,
    const sys::Ref<ProcessingPipelines::IProcessingPipeline<BigNumbers::BigNumber>>& global) {
    if (!global) {
        throw sys::ArgumentNullException("global");
    }
    // The processor holds the global pipeline weakly, so a source does not keep it alive; once it
    // is gone, values pass through unchanged.
    sys::WeakRef<ProcessingPipelines::IProcessingPipeline<BigNumbers::BigNumber>> weak = global;
    return incomePipeline.AddProcessor(
        [weak](BigNumbers::BigNumber value) {
            auto alive = weak.lock();
            return alive ? alive->Process(static_cast<const BigNumbers::BigNumber&>(value)) : value;
        },
        global->OnUpdated(), std::numeric_limits<std::int32_t>::max());
}

} // namespace Kavo::Ringfort::IncomeGenerators
