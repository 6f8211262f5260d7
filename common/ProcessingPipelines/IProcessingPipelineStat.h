// A stat: a base value raised by additions, multipliers (summed into one factor) and additions
// after the multiplication. Every bonus returns a handle that takes it away again.
#pragma once

#include "BigNumbers/BigNumber.h"
#include "ProcessingPipelines/IProcessingPipeline.h"
#include "rx/Core.h"

#include <cstdint>

namespace Kavo::ProcessingPipelines {

using BigNumber = Kavo::BigNumbers::BigNumber;

template <class T = void> class IProcessingPipelineStat;

// The bonuses of every stat, by value kind. On a stat over float, int or BigNumber the bonus over
// the stat's own type is the one of that kind.
template <> class IProcessingPipelineStat<void> : public virtual sys::Object {
public:
    enum class Mode : int32_t { Add = 0, Multiply = 1, AddPostMultiply = 2 };

    using Disposable = sys::Ref<rx::IDisposable>;
    template <class V> using Reactive = sys::Ref<rx::IReadOnlyReactiveProperty<V>>;

    virtual Disposable Add(float additive) = 0;
    virtual Disposable Add(Reactive<float> additive) = 0;
    virtual Disposable Multiply(float factor) = 0;
    virtual Disposable Multiply(Reactive<float> factor) = 0;
    virtual Disposable AddPostMultiply(float additive) = 0;
    virtual Disposable AddPostMultiply(Reactive<float> additive) = 0;

    virtual Disposable Add(int32_t additive) = 0;
    virtual Disposable Add(Reactive<int32_t> additive) = 0;
    virtual Disposable Multiply(int32_t factor) = 0;
    virtual Disposable Multiply(Reactive<int32_t> factor) = 0;
    virtual Disposable AddPostMultiply(int32_t additive) = 0;
    virtual Disposable AddPostMultiply(Reactive<int32_t> additive) = 0;

    virtual Disposable Add(BigNumber additive) = 0;
    virtual Disposable Add(Reactive<BigNumber> additive) = 0;
    virtual Disposable Multiply(BigNumber factor) = 0;
    virtual Disposable Multiply(Reactive<BigNumber> factor) = 0;
    virtual Disposable AddPostMultiply(BigNumber additive) = 0;
    virtual Disposable AddPostMultiply(Reactive<BigNumber> additive) = 0;

    // The bonus of the given mode; a mode outside the enumeration fails naming "mode".
    Disposable Apply(Mode mode, float value);
    Disposable Apply(Mode mode, Reactive<float> value);
    Disposable Apply(Mode mode, int32_t value);
    Disposable Apply(Mode mode, Reactive<int32_t> value);
};

// The stat over T; T is float, 32-bit int or BigNumber, whose bonuses are those above.
template <class T>
class IProcessingPipelineStat : public virtual IReadOnlyProcessingPipeline<T>,
                                public virtual IProcessingPipelineStat<void> {
    static_assert(std::is_same_v<T, float> || std::is_same_v<T, int32_t> || std::is_same_v<T, BigNumber>,
                  "a stat is over float, int or BigNumber");
};

} // namespace Kavo::ProcessingPipelines
