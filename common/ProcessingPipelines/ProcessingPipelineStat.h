// The stat built from pipelines: (base ⊕ additions) ⊗ (1 ⊕ multipliers) ⊕ post-multiply additions,
// each ⊕ the combination of its bonus's value kind. Nothing is cached; callers pass the base.
#pragma once

#include "ProcessingPipelines/IProcessingPipelineStat.h"
#include "ProcessingPipelines/ProcessingPipeline.h"
#include "rx/Observable.h"
#include "rx/Operators.h"

#include <type_traits>
#include <utility>
#include <vector>

namespace Kavo::ProcessingPipelines {

// Each of the three stages is a pipeline of its own, and a bonus is a processor added to one of
// them. A fourth pipeline, nested_, holds a single step, Compose, which runs the stages in order;
// the stat's Process and OnUpdated simply go through it. A change in any stage travels up through
// the merged signal to the listeners of the stat. Derived classes supply only the arithmetic, and
// Combine picks the operation that fits the kind of bonus.
template <class T> class ProcessingPipelineStat : public IProcessingPipelineStat<T> {
public:
    using Disposable = sys::Ref<rx::IDisposable>;
    template <class V> using Reactive = sys::Ref<rx::IReadOnlyReactiveProperty<V>>;
    using ProcessDelegate = typename IReadOnlyProcessingPipeline<T>::ProcessDelegate;

    ProcessingPipelineStat()
        : additivePipeline_(sys::MakeRef<ProcessingPipeline<T>>()),
          multiplyPipeline_(sys::MakeRef<ProcessingPipeline<T>>()),
          additivePostMultiplyPipeline_(sys::MakeRef<ProcessingPipeline<T>>()),
          nested_(sys::MakeRef<ProcessingPipeline<T>>()) {
        // nested_ subscribes to this merged signal when its step is added, and raises its own
        // signal for each one that arrives. The stages must therefore exist before this point.
        auto update = rx::Merge(std::vector<sys::Ref<rx::IObservable<rx::Unit>>>{
            additivePipeline_->OnUpdated(), multiplyPipeline_->OnUpdated(),
            additivePostMultiplyPipeline_->OnUpdated()});
        // The stage pipelines live as long as the stat, and so does this step.
        nested_->AddProcessor(sys::MakeRef<ProcessDelegate>([this](T& value) { Compose(value); }),
                              std::move(update), 0);
    }
    // The processors capture `this`, so those in a copy would still work on the original stat.
    ProcessingPipelineStat(const ProcessingPipelineStat&) = delete;
    ProcessingPipelineStat& operator=(const ProcessingPipelineStat&) = delete;

    // The arithmetic of T.
    virtual T Add(T a, T b) const = 0;
    // In these three the first operand is the running value and the second the bonus; the result
    // is back in T, so any rounding or wrapping happens at each bonus, not once at the end.
    virtual T AddFloat(T a, float b) const = 0;
    virtual T AddInt(T a, int32_t b) const = 0;
    virtual T AddBigNumber(T a, BigNumber b) const = 0;
    virtual T Multiply(T a, T b) const = 0;

    // Bonuses added or disposed since the last pass take effect here, as each pipeline applies its
    // pending changes when it starts.
    void Process(T& input) override { nested_->Process(input); }
    // A non-const argument selects the in-place overload above, so a caller that wants its base
    // left unchanged must pass it as const.
    T Process(const T& input) override { return nested_->Process(input); }
    // Adding or disposing a bonus raises this after the change is queued, so a listener that calls
    // Process in response, outside a running pass, gets the new result.
    sys::Ref<rx::IObservable<rx::Unit>> OnUpdated() override { return nested_->OnUpdated(); }

    Disposable Add(float additive) override { return Constant(*additivePipeline_, additive); }
    Disposable Add(Reactive<float> additive) override { return Following(*additivePipeline_, additive); }
    // The factor is the increase over 1, not the whole multiplier: Multiply(2.0f) triples the
    // value. Factors add up, so 0.5 and 0.25 give 1.75, not 1.5 * 1.25 = 1.875.
    Disposable Multiply(float factor) override { return Constant(*multiplyPipeline_, factor); }
    Disposable Multiply(Reactive<float> factor) override { return Following(*multiplyPipeline_, factor); }
    Disposable AddPostMultiply(float additive) override {
        return Constant(*additivePostMultiplyPipeline_, additive);
    }
    Disposable AddPostMultiply(Reactive<float> additive) override {
        return Following(*additivePostMultiplyPipeline_, additive);
    }

    Disposable Add(int32_t additive) override { return Constant(*additivePipeline_, additive); }
    Disposable Add(Reactive<int32_t> additive) override { return Following(*additivePipeline_, additive); }
    Disposable Multiply(int32_t factor) override { return Constant(*multiplyPipeline_, factor); }
    Disposable Multiply(Reactive<int32_t> factor) override { return Following(*multiplyPipeline_, factor); }
    Disposable AddPostMultiply(int32_t additive) override {
        return Constant(*additivePostMultiplyPipeline_, additive);
    }
    Disposable AddPostMultiply(Reactive<int32_t> additive) override {
        return Following(*additivePostMultiplyPipeline_, additive);
    }

    Disposable Add(BigNumber additive) override { return Constant(*additivePipeline_, additive); }
    Disposable Add(Reactive<BigNumber> additive) override { return Following(*additivePipeline_, additive); }
    Disposable Multiply(BigNumber factor) override { return Constant(*multiplyPipeline_, factor); }
    Disposable Multiply(Reactive<BigNumber> factor) override { return Following(*multiplyPipeline_, factor); }
    Disposable AddPostMultiply(BigNumber additive) override {
        return Constant(*additivePostMultiplyPipeline_, additive);
    }
    Disposable AddPostMultiply(Reactive<BigNumber> additive) override {
        return Following(*additivePostMultiplyPipeline_, additive);
    }

private:
    // On a float stat with base 10, Add(5.0f), Multiply(0.5f) and AddPostMultiply(3.0f) give 15,
    // then 15 * 1.5 = 22.5, then 25.5. The order decides the result: the last addition is not
    // multiplied.
    void Compose(T& value) {
        additivePipeline_->Process(value);
        // AddInt builds the starting 1 in whatever type T is. The factor is local, so every pass
        // sums the multipliers afresh, and for float and int a stage without multipliers leaves
        // the value as it was.
        T factor = AddInt(T{}, 1);
        multiplyPipeline_->Process(factor);
        value = Multiply(value, factor);
        additivePostMultiplyPipeline_->Process(value);
    }

    // Combines a bonus of kind V into the value; a bonus of the stat's own type is one of these.
    template <class V> T Combine(const T& value, const V& bonus) const {
        // Chosen at compile time from the kind of the bonus, not of the stat: an int bonus on a
        // float stat goes to AddInt.
        if constexpr (std::is_same_v<V, float>) {
            return AddFloat(value, bonus);
        } else if constexpr (std::is_same_v<V, int32_t>) {
            return AddInt(value, bonus);
        } else {
            // Only BigNumber gets here, because the bonus overloads above pass float, int32_t or
            // BigNumber.
            return AddBigNumber(value, bonus);
        }
    }

    // Makes a new delegate per call, since a pipeline refuses one it already holds; two equal
    // bonuses therefore stack, each with its own handle.
    template <class V> Disposable Constant(ProcessingPipeline<T>& stage, V bonus) {
        auto processor =
            sys::MakeRef<ProcessDelegate>([this, bonus](T& value) { value = Combine(value, bonus); });
        // A fixed bonus never changes, so its update source completes without a signal; only
        // adding and removing it are announced. All bonuses of a stage share priority 0 and run by
        // their place in it.
        return stage.AddProcessor(std::move(processor), rx::Empty<rx::Unit>(), 0);
    }

    // The property is read again on every pass, so the bonus follows its current value, and the
    // processor's reference keeps it alive. Null is refused here because a pass dereferences it
    // unchecked.
    template <class V> Disposable Following(ProcessingPipeline<T>& stage, const Reactive<V>& bonus) {
        if (!bonus) {
            throw sys::ArgumentNullException("Value cannot be null. (Parameter 'additive')");
        }
        auto processor = sys::MakeRef<ProcessDelegate>(
            [this, bonus](T& value) { value = Combine(value, bonus->Value()); });
        // A change of the property raises the stage's signal, which nested_ passes on to the
        // listeners of the stat.
        return stage.AddProcessor(std::move(processor), rx::AsUnitObservable(bonus), 0);
    }

    sys::Ref<ProcessingPipeline<T>> additivePipeline_;
    // Runs on the factor, not on the stat's value.
    sys::Ref<ProcessingPipeline<T>> multiplyPipeline_;
    sys::Ref<ProcessingPipeline<T>> additivePostMultiplyPipeline_;
    // Declared last, so it is released before the stages that its step runs through.
    sys::Ref<ProcessingPipeline<T>> nested_;
};

// Float stats: the battle's hero and enemy stats.
class ProcessingPipelineStatFloat final : public ProcessingPipelineStat<float> {
public:
    using ProcessingPipelineStat<float>::Add;
    using ProcessingPipelineStat<float>::Multiply;
    // This override alone would hide the one-argument bonus overloads of Add; the
    // using-declarations above keep them callable, here and in the two classes below.
    float Add(float a, float b) const override;
    float AddFloat(float a, float b) const override;
    float AddInt(float a, int32_t b) const override;
    float AddBigNumber(float a, BigNumber b) const override;
    float Multiply(float a, float b) const override;
};

// The summed factor is an int too, so a fractional multiplier is rounded before it is used:
// Multiply(0.5f) alone makes 1.5, which rounds to 2 and doubles the value, while 0.4 makes 1.4,
// rounds to 1 and changes nothing.
class ProcessingPipelineStatInt final : public ProcessingPipelineStat<int32_t> {
public:
    using ProcessingPipelineStat<int32_t>::Add;
    using ProcessingPipelineStat<int32_t>::Multiply;
    int32_t Add(int32_t a, int32_t b) const override;
    // The sum in float, rounded to the nearest integer, a tie to the even one; a sum outside the
    // int range saturates (NaN gives 0).
    int32_t AddFloat(int32_t a, float b) const override;
    // Wraps around on overflow, unlike AddFloat, which stops at the limits of int.
    int32_t AddInt(int32_t a, int32_t b) const override;
    int32_t AddBigNumber(int32_t a, BigNumber b) const override;
    int32_t Multiply(int32_t a, int32_t b) const override;
};

// The stages and the factor work in BigNumber throughout; float and int bonuses are converted
// before they are added.
class ProcessingPipelineStatBigNumber final : public ProcessingPipelineStat<BigNumber> {
public:
    using ProcessingPipelineStat<BigNumber>::Add;
    using ProcessingPipelineStat<BigNumber>::Multiply;
    BigNumber Add(BigNumber a, BigNumber b) const override;
    BigNumber AddFloat(BigNumber a, float b) const override;
    BigNumber AddInt(BigNumber a, int32_t b) const override;
    BigNumber AddBigNumber(BigNumber a, BigNumber b) const override;
    BigNumber Multiply(BigNumber a, BigNumber b) const override;
};

} // namespace Kavo::ProcessingPipelines
