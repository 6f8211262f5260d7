/*
 * Checks a pipeline that passes a value through registered processors, lowest priority first and
 * normally in order of addition within a priority. AddProcessor returns a handle that removes the
 * processor and takes an update signal, which the pipeline forwards through OnUpdated along with
 * its own notices of additions and removals. Changes to the set of processors show at the next
 * Process call, not in one already running. The extension methods build on OnUpdated to keep a
 * read-only property equal to the processed input. Most tests use processors that append a tag, so
 * the output string records the run order.
 */
#include "ProcessingPipelines/ProcessingPipeline.h"
#include "ProcessingPipelines/ProcessingPipelineExtensions.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Kavo::ProcessingPipelines::IProcessingPipeline;
using Kavo::ProcessingPipelines::ProcessingPipeline;
using Kavo::ProcessingPipelines::ProcessingPipelineExtensions;
using Pipeline = ProcessingPipeline<std::string>;

// Counts the updates of one shared pipeline. Additions and disposals count too, so tests that
// check a number reset updated just before the step they measure.
class ProcessingPipelineTest : public testing::Test {
protected:
    void SetUp() override {
        updates = pipeline->OnUpdated()->Subscribe([this](const rx::Unit&) { ++updated; });
    }
    // The callback captures this, so the subscription has to end before the fixture is destroyed.
    void TearDown() override { updates->Dispose(); }

    // A processor that appends its tag, so the result spells the order in which they ran.
    sys::Ref<rx::IDisposable> Append(const std::string& tag, int32_t priority) {
        // The empty signal emits no unit, so an appended processor causes updates only by being
        // added or disposed.
        return pipeline->AddProcessor([tag](std::string value) { return value + tag; }, rx::Empty<rx::Unit>(),
                                      priority);
    }

    sys::Ref<Pipeline> pipeline = sys::MakeRef<Pipeline>();
    sys::Ref<rx::IDisposable> updates;
    int updated = 0;
};

TEST_F(ProcessingPipelineTest, EmptyPipelineReturnsInputUnchanged) {
    EXPECT_EQ(pipeline->Process(std::string("x")), "x");
}

TEST_F(ProcessingPipelineTest, RunsByPriorityThenOrderOfAddition) {
    struct Case {
        std::vector<std::pair<std::string, int32_t>> adds;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {{{"a", 0}, {"b", 0}, {"c", 0}}, "abc"},
        {{{"z", 0}, {"m", -5}}, "mz"},
        {{{"max", 2147483647}, {"0", 0}, {"300", 300}, {"100", 100}, {"200", 200}}, "0100200300max"},
        // Neighbouring priorities above 2^24 convert to the same float and count as equal.
        {{{"p", 2147483647}, {"q", 2147483646}}, "pq"},
    };
    for (const auto& c : cases) {
        auto fresh = sys::MakeRef<Pipeline>();
        std::vector<sys::Ref<rx::IDisposable>> handles;
        for (const auto& [tag, priority] : c.adds) {
            // The tag is copied into a named capture because C++17 does not let a lambda capture a
            // structured binding directly.
            handles.push_back(fresh->AddProcessor([suffix = tag](std::string v) { return v + suffix; },
                                                  rx::Empty<rx::Unit>(), priority));
        }
        EXPECT_EQ(fresh->Process(std::string()), c.expected);
    }
}

// Order of addition holds only until something is removed: b's disposal leaves a gap between a and
// c, and d fills it, giving "adc" and not "acd".
TEST_F(ProcessingPipelineTest, FreedKeyIsTakenAgainByNextProcessorOfThatPriority) {
    auto a = Append("a", 0);
    auto b = Append("b", 0);
    auto c = Append("c", 0);
    b->Dispose();
    EXPECT_EQ(pipeline->Process(std::string()), "ac");
    auto d = Append("d", 0);
    EXPECT_EQ(pipeline->Process(std::string()), "adc");
}

// However many processors share a priority, they all run before the next priority's processors.
TEST_F(ProcessingPipelineTest, CrowdedPriorityNeverReachesNextPriority) {
    // Registered first at priority 1, so the 40 later processors of priority 0 all have to fit in
    // ahead of it.
    auto next = Append("|", 1);
    std::vector<sys::Ref<rx::IDisposable>> handles;
    for (int i = 0; i < 40; ++i) {
        handles.push_back(Append(".", 0));
    }
    // Runs before the 20 dashes because it was added first at priority 300, and "#" at 301 must
    // still follow them all.
    auto late = Append("!", 300);
    std::vector<sys::Ref<rx::IDisposable>> at300;
    for (int i = 0; i < 20; ++i) {
        at300.push_back(Append("-", 300));
    }
    auto after = Append("#", 301);
    EXPECT_EQ(pipeline->Process(std::string()), std::string(40, '.') + "|!" + std::string(20, '-') + "#");
}

TEST_F(ProcessingPipelineTest, AddedAndDisposedBeforeProcessNeverRuns) {
    auto a = Append("a", 0);
    a->Dispose();
    EXPECT_EQ(pipeline->Process(std::string()), "");
    // The second run makes sure the cancelled addition does not surface later either.
    EXPECT_EQ(pipeline->Process(std::string()), "");
}

TEST_F(ProcessingPipelineTest, DisposalTakesEffectAtNextProcessAndRaisesUpdateOnce) {
    auto a = Append("a", 0);
    EXPECT_EQ(pipeline->Process(std::string()), "a");
    updated = 0;
    a->Dispose();
    // A repeated Dispose does nothing, so the count stays at 1.
    a->Dispose();
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(pipeline->Process(std::string()), "");
}

TEST_F(ProcessingPipelineTest, UpdateSignalsDuringAddition) {
    struct Case {
        const char* name;
        sys::Ref<rx::IObservable<rx::Unit>> signal;
        int expected;
    };
    // Adding a processor counts as one update. A reactive property also emits its current value on
    // subscription, which makes two, and a null signal is accepted and behaves like an empty one.
    const std::vector<Case> cases = {
        {"empty", rx::Empty<rx::Unit>(), 1},
        {"announcing", rx::AsUnitObservable(sys::MakeRef<rx::ReactiveProperty<int>>(3)), 2},
        {"null", nullptr, 1},
    };
    for (const auto& c : cases) {
        // Also discards the update raised when the previous case's handle was disposed.
        updated = 0;
        auto handle = pipeline->AddProcessor([](std::string v) { return v; }, c.signal, 0);
        EXPECT_EQ(updated, c.expected) << c.name;
        handle->Dispose();
    }
}

TEST_F(ProcessingPipelineTest, UpdateSignalIsForwardedUntilHandleIsDisposed) {
    auto signal = sys::MakeRef<rx::Subject<rx::Unit>>();
    auto handle = pipeline->AddProcessor([](std::string v) { return v; }, signal, 0);
    updated = 0;
    signal->OnNext(rx::Unit{});
    EXPECT_EQ(updated, 1);
    handle->Dispose();
    // Disposing the handle raises an update of its own, so the counter is cleared again before
    // testing that the signal is no longer forwarded.
    updated = 0;
    signal->OnNext(rx::Unit{});
    EXPECT_EQ(updated, 0);
    EXPECT_FALSE(signal->HasObservers());
}

TEST_F(ProcessingPipelineTest, ProcessByReferenceChangesVariableAndByValueDoesNot) {
    auto a = Append("a", 0);
    std::string value = "v";
    // The const reference selects the overload that returns a new value. The plain variable
    // further down selects the one that changes its argument in place.
    const std::string& input = value;
    EXPECT_EQ(pipeline->Process(input), "va");
    EXPECT_EQ(value, "v");
    pipeline->Process(value);
    EXPECT_EQ(value, "va");
}

TEST_F(ProcessingPipelineTest, SameDelegateCannotBeRegisteredTwiceAtOnce) {
    using Delegate = Pipeline::ProcessDelegate;
    // Passing a shared delegate object, not a bare lambda, gives the pipeline an identity by which
    // to recognise a second registration.
    auto processor = sys::MakeRef<Delegate>([](std::string& v) { v += "x"; });
    auto first = pipeline->AddProcessor(processor, rx::Empty<rx::Unit>(), 0);
    EXPECT_THROW(pipeline->AddProcessor(processor, rx::Empty<rx::Unit>(), 0), sys::ArgumentException);
    EXPECT_EQ(pipeline->Process(std::string()), "x");
    first->Dispose();
    // Registering again works right after the disposal, without a Process call in between, and the
    // processor then runs once, not twice.
    auto again = pipeline->AddProcessor(processor, rx::Empty<rx::Unit>(), 0);
    EXPECT_EQ(pipeline->Process(std::string()), "x");
}

TEST_F(ProcessingPipelineTest, HandleOutlivingPipelineDoesNothing) {
    auto handle = Append("a", 0);
    // TearDown disposes this subscription once more after the pipeline is gone, so it has to
    // tolerate a second Dispose.
    updates->Dispose();
    pipeline.reset();
    handle->Dispose();
    SUCCEED();
}

TEST_F(ProcessingPipelineTest, ProcessorAddedFromInsideProcessRunsFromNextProcess) {
    sys::Ref<rx::IDisposable> inner;
    auto outer = pipeline->AddProcessor(
        [&](std::string v) {
            // Adds the inner processor only on the first run. That run still returns "o"; the
            // second includes the newcomer and returns "oi".
            if (!inner) {
                inner = Append("i", 0);
            }
            return v + "o";
        },
        rx::Empty<rx::Unit>(), 0);
    EXPECT_EQ(pipeline->Process(std::string()), "o");
    EXPECT_EQ(pipeline->Process(std::string()), "oi");
}

TEST_F(ProcessingPipelineTest, ReactivePropertyWithPlainInputFollowsPipeline) {
    auto numbers = sys::MakeRef<ProcessingPipeline<int32_t>>();
    auto property = ProcessingPipelineExtensions::GetReadOnlyReactiveProperty<int32_t>(numbers, 5);
    EXPECT_EQ(property->Value(), 5);
    auto doubled = numbers->AddProcessor([](int32_t v) { return v * 2; }, rx::Empty<rx::Unit>(), 0);
    // The property recomputes from the fixed input 5 on each pipeline update: 5 * 2 = 10 here, and
    // 5 again once the processor is gone.
    EXPECT_EQ(property->Value(), 10);
    doubled->Dispose();
    EXPECT_EQ(property->Value(), 5);
}

TEST_F(ProcessingPipelineTest, ReactivePropertyWithReactiveInputFollowsBoth) {
    auto numbers = sys::MakeRef<ProcessingPipeline<int32_t>>();
    auto input = sys::MakeRef<rx::ReactiveProperty<int32_t>>(2);
    auto plusOne = numbers->AddProcessor([](int32_t v) { return v + 1; }, rx::Empty<rx::Unit>(), 0);
    auto property = ProcessingPipelineExtensions::GetReadOnlyReactiveProperty<int32_t>(
        numbers, sys::Ref<rx::IReadOnlyReactiveProperty<int32_t>>(input));
    // 2 + 1 = 3. Changing the input to 10 recomputes it to 11 although the pipeline itself raised
    // no update.
    EXPECT_EQ(property->Value(), 3);
    input->SetValue(10);
    EXPECT_EQ(property->Value(), 11);
}

TEST_F(ProcessingPipelineTest, ReactivePropertyKeepsAnInputTheCallerDropped) {
    auto numbers = sys::MakeRef<ProcessingPipeline<int32_t>>();
    auto doubled = numbers->AddProcessor([](int32_t v) { return v * 2; }, rx::Empty<rx::Unit>(), 0);
    sys::Ref<rx::IReadOnlyReactiveProperty<int32_t>> input = sys::MakeRef<rx::ReactiveProperty<int32_t>>(10);
    std::weak_ptr<rx::IReadOnlyReactiveProperty<int32_t>> watched = input;
    auto property = ProcessingPipelineExtensions::GetReadOnlyReactiveProperty<int32_t>(numbers, input);
    input.reset();
    // Changes no value, but adding it raises an update, so the property has to recompute from the
    // input the caller has dropped: 10 * 2 = 20.
    auto unchanged = numbers->AddProcessor([](int32_t v) { return v; }, rx::Empty<rx::Unit>(), 100);
    EXPECT_EQ(property->Value(), 20);
    // Once the property is gone, so is the input it kept.
    property.reset();
    // The pipeline is still alive here, so this also shows that it holds no reference to the
    // input.
    EXPECT_TRUE(watched.expired());
}

// Lower numbers run first, so a processor left at the default priority runs ahead of the three
// named stages, and the gaps of 100 leave room between them.
TEST(ProcessingPipelinePriorities, NamedConstants) {
    EXPECT_EQ(IProcessingPipeline<>::DefaultPriority, 0);
    EXPECT_EQ(IProcessingPipeline<>::PreAdditiveMultiplyPriority, 100);
    EXPECT_EQ(IProcessingPipeline<>::AdditivePriority, 200);
    EXPECT_EQ(IProcessingPipeline<>::PostAdditiveMultiplyPriority, 300);
}

} // namespace
