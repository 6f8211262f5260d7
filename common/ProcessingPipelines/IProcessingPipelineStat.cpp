/*
 * Turns a bonus mode chosen at run time into a call of Add, Multiply or AddPostMultiply. The Apply
 * overloads all forward to one template, where the type of the value selects the matching virtual
 * overload of the stat.
 */
#include "ProcessingPipelines/IProcessingPipelineStat.h"

#include "system/Exceptions.h"

#include <string>

namespace Kavo::ProcessingPipelines {

namespace {

// Reports the mode as its number, since it has no enumerator: a mode cast from 3 ends the message
// with "Actual value was 3."
[[noreturn]] void ThrowModeOutOfRange(IProcessingPipelineStat<>::Mode mode) {
    throw sys::ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. (Parameter 'mode')\nActual value was " +
        std::to_string(static_cast<int32_t>(mode)) + ".");
}

template <class V>
sys::Ref<rx::IDisposable> ApplyAny(IProcessingPipelineStat<>& stat, IProcessingPipelineStat<>::Mode mode,
                                   V value) {
    using Mode = IProcessingPipelineStat<>::Mode;
    switch (mode) {
    case Mode::Add:
        return stat.Add(std::move(value));
    case Mode::Multiply:
        return stat.Multiply(std::move(value));
    case Mode::AddPostMultiply:
        return stat.AddPostMultiply(std::move(value));
    }
    // Reached only by a mode that matches no case; because the function is [[noreturn]], no return
    // value is needed here.
    ThrowModeOutOfRange(mode);
}

} // namespace

sys::Ref<rx::IDisposable> IProcessingPipelineStat<>::Apply(Mode mode, float value) {
    return ApplyAny(*this, mode, value);
}
sys::Ref<rx::IDisposable> IProcessingPipelineStat<>::Apply(Mode mode, Reactive<float> value) {
    return ApplyAny(*this, mode, std::move(value));
}
sys::Ref<rx::IDisposable> IProcessingPipelineStat<>::Apply(Mode mode, int32_t value) {
    return ApplyAny(*this, mode, value);
}
sys::Ref<rx::IDisposable> IProcessingPipelineStat<>::Apply(Mode mode, Reactive<int32_t> value) {
    return ApplyAny(*this, mode, std::move(value));
}

} // namespace Kavo::ProcessingPipelines
