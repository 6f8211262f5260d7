/*
 * Loads a queue asset from a JSON file in a temporary folder, binds a sequential queue to it, and
 * checks that a job enqueued through the asset's value completes in the next loop frame.
 */
#include "ActionQueue/ActionQueueReactiveAsset.h"
#include "ActionQueue/SequentialActionQueue.h"
#include "engine/AssetDatabase.h"
#include "support/TestSupport.h"
#include "tasks/PlayerLoop.h"

#include <fstream>
#include <gtest/gtest.h>

namespace {

using namespace Kavo::ActionQueues;

TEST(ActionQueueReactiveAssetTest, ALoadedAssetHandsOutTheBoundQueue) {
    tasks::PlayerLoop loop;
    // Nothing below hands this loop to the queue, so it is made current before the queue exists
    // and cleared before the local loop goes away.
    tasks::PlayerLoop::SetCurrent(&loop);
    testsupport::TempDir dir;
    std::ofstream(dir.File("ActionQueue.json")) << R"({"class": "ActionQueueReactiveAsset"})";
    engine::AssetDatabase db(dir.Path());
    RegisterActionQueueAssetClasses(db);

    auto asset = db.Load<ActionQueueReactiveAsset>("ActionQueue");
    EXPECT_EQ(asset->Value(), nullptr) << "empty until the container binds a queue";
    EXPECT_EQ(asset->GetValueType(), sys::TypeOf<IActionQueue>());
    asset->SetValue(sys::MakeRef<SequentialActionQueue>());

    auto result = asset->Value()->Enqueue([] { return 42; }, 1000);
    EXPECT_FALSE(result.IsCompleted());
    loop.RunFrame(1.0 / 60);
    ASSERT_TRUE(result.IsCompletedSuccessfully());
    EXPECT_EQ(result.Result(), 42);
    tasks::PlayerLoop::SetCurrent(nullptr);
}

} // namespace
