/*
 * Checks that a tick provider joins the player loop and passes frame time, scaled by a multiplier,
 * on to its tickables. The fixture makes its own loop current, and the tests run frames by hand
 * and read the recorded deltas back. Tickables are reached only between Initialize and Dispose,
 * and the provider's event fires after they have run.
 */
#include "Ticks/Runtime/TickProvider.h"
#include "rx/ReactiveProperty.h"
#include "tasks/PlayerLoop.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Kavo::Ticks::ITickable;
using Kavo::Ticks::TickProvider;

class Recorder : public ITickable {
public:
    void Tick(float delta) override { deltas.push_back(delta); }
    std::vector<float> deltas;
};

class TickProviderTest : public testing::Test {
protected:
    // Members are built before this body and destroyed after the destructor's body, so the current
    // loop is a live object for the whole test.
    TickProviderTest() { tasks::PlayerLoop::SetCurrent(&loop); }
    ~TickProviderTest() override { tasks::PlayerLoop::SetCurrent(nullptr); }

    tasks::PlayerLoop loop;
    sys::Ref<rx::ReactiveProperty<float>> multiplier = sys::MakeRef<rx::ReactiveProperty<float>>(1.0f);
    sys::Ref<Recorder> recorder = sys::MakeRef<Recorder>();
};

TEST_F(TickProviderTest, TicksWithMultiplierTimesFrameDeltaThenEmitsIt) {
    struct Case {
        float multiplier;
        double frame;
        float expected;
    };
    // The second row gives 2 * 0.016 = 0.032. In the last one a frame of 0.5 arrives as 1/3, so a
    // long frame is cut short before it is multiplied.
    const std::vector<Case> cases = {
        {0.0f, 0.016, 0.0f}, {2.0f, 0.016, 2.0f * 0.016f}, {1.0f, 0.5, 1.0f / 3.0f}};
    for (const auto& c : cases) {
        auto local = sys::MakeRef<Recorder>();
        TickProvider provider(multiplier, {local});
        std::vector<float> emitted;
        auto subscription = provider.OnTick()->Subscribe([&](const float& d) {
            // Every tickable has already run when OnTick fires.
            EXPECT_EQ(local->deltas.size(), emitted.size() + 1);
            emitted.push_back(d);
        });
        // Set after the provider was built, so a value copied in its constructor would fail the
        // rows that differ from the one before.
        multiplier->SetValue(c.multiplier);
        provider.Initialize();
        loop.RunFrame(c.frame);
        ASSERT_EQ(local->deltas.size(), 1u);
        EXPECT_FLOAT_EQ(local->deltas[0], c.expected);
        ASSERT_EQ(emitted.size(), 1u);
        EXPECT_FLOAT_EQ(emitted[0], c.expected);
        // Takes this round's provider out of the shared loop before the next one joins it.
        provider.Dispose();
        subscription->Dispose();
    }
}

TEST_F(TickProviderTest, NothingTicksBeforeInitializeOrAfterDispose) {
    TickProvider provider({recorder});
    loop.RunFrame(0.016);
    EXPECT_TRUE(recorder->deltas.empty());
    provider.Initialize();
    loop.RunFrame(0.016);
    EXPECT_EQ(recorder->deltas.size(), 1u);
    provider.Dispose();
    loop.RunFrame(0.016);
    EXPECT_EQ(recorder->deltas.size(), 1u);
}

TEST_F(TickProviderTest, AddAndRemoveForwardToItsComposite) {
    TickProvider provider(std::vector<sys::Ref<ITickable>>{});
    provider.Initialize();
    // Joins a running provider and leaves between two frames, so two frames yield one delta.
    provider.Add(recorder);
    loop.RunFrame(0.016);
    provider.Remove(recorder);
    loop.RunFrame(0.016);
    EXPECT_EQ(recorder->deltas.size(), 1u);
}

} // namespace
