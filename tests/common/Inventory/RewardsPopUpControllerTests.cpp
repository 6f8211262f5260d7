/*
 * Checks when a controller's pop-ups open, close and complete, using a fake scene loader that
 * counts loads and unloads. Showing a pop-up only queues it: the scene loads once a frame runs,
 * and the returned task stays pending until the pop-up is closed, its token is cancelled or the
 * controller is disposed. Requests made while one is open wait their turn.
 */
#include "Inventory/Runtime/Rewards/RewardsPopUpController.h"
#include "InventoryTestSupport.h"
#include "common/UI/UiTest.h"
#include "support/FakeSceneLoader.h"
#include "tasks/CancellationTokenSource.h"

using namespace Kavo::Inventory;
using namespace inventorytests;

namespace {

using FakeLoader = testsupport::FakeSceneLoader;

struct RewardsPopUpTest : UiTest {
    sys::Ref<FakeLoader> loader = sys::MakeRef<FakeLoader>();
    sys::Ref<RewardsPopUpController> controller = sys::MakeRef<RewardsPopUpController>(loader);

    bool Open() const { return controller->IsPopUpOpen()->Value(); }
};

TEST_F(RewardsPopUpTest, OpensAtTheEndOfTheFrameAndCompletesWhenClosed) {
    std::vector<sys::Ref<IInventoryItem>> rewards{Int("gems", 5), Unique("hero")};
    auto shown = controller->Show(rewards, std::string("Daily reward"));
    rewards.clear(); // the controller keeps its own copy
    EXPECT_FALSE(Open());
    EXPECT_EQ(loader->loads, 0);
    Frames(1);
    EXPECT_TRUE(Open());
    EXPECT_EQ(loader->loads, 1);
    EXPECT_EQ(controller->Title(), "Daily reward");
    ASSERT_EQ(controller->Rewards().size(), 2u);
    // More frames alone must not finish the task; that takes a close.
    Frames(3);
    EXPECT_FALSE(shown.IsCompleted());
    controller->ClosePopUp();
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_FALSE(Open());
    EXPECT_EQ(loader->unloads, 1);
    // The closed pop-up's values stay.
    EXPECT_EQ(controller->Title(), "Daily reward");
    EXPECT_EQ(controller->Rewards().size(), 2u);
}

TEST_F(RewardsPopUpTest, RequestsAreShownOneAtATime) {
    auto first = controller->Show({Int("gems", 1)}, std::nullopt);
    auto second = controller->Show({}, std::string("Second"));
    Frames(3);
    EXPECT_EQ(loader->loads, 1);
    // The first request has no title, so an empty title here shows that the queued second one has
    // not overwritten it.
    EXPECT_FALSE(controller->Title().has_value());
    controller->ClosePopUp();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_FALSE(Open());
    // Closing does not open the next request by itself; the queue moves on when a frame runs.
    Frames(1);
    EXPECT_TRUE(Open());
    EXPECT_EQ(loader->loads, 2);
    EXPECT_EQ(controller->Title(), "Second");
    EXPECT_TRUE(controller->Rewards().empty());
    EXPECT_FALSE(second.IsCompleted());
    controller->ClosePopUp();
    EXPECT_TRUE(second.IsCompleted());
}

// Closing with nothing open used to unload the last pop-up again and complete nothing.
TEST_F(RewardsPopUpTest, ClosingWhenNoneIsOpenDoesNothing) {
    controller->ClosePopUp();
    EXPECT_EQ(loader->unloads, 0);
    auto shown = controller->Show({}, std::nullopt);
    Frames(1);
    controller->ClosePopUp();
    // The second close finds nothing open, so the unload count stays at 1.
    controller->ClosePopUp();
    EXPECT_EQ(loader->unloads, 1);
}

TEST_F(RewardsPopUpTest, DisposingCompletesPendingShows) {
    auto open = controller->Show({}, std::nullopt);
    auto waiting = controller->Show({}, std::nullopt);
    Frames(1);
    controller->Dispose();
    EXPECT_TRUE(open.IsCompletedSuccessfully());
    // The queued request also completes without ever being opened, which is why the load count
    // stays at 1.
    Frames(2);
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
    EXPECT_EQ(loader->loads, 1);
    EXPECT_EQ(loader->unloads, 1);
}

TEST_F(RewardsPopUpTest, ACancelledShowClosesItsPopUp) {
    tasks::CancellationTokenSource cancel;
    auto shown = controller->Show({}, std::nullopt, cancel.Token());
    Frames(1);
    EXPECT_TRUE(Open());
    cancel.Cancel();
    EXPECT_TRUE(shown.IsCanceled());
    EXPECT_FALSE(Open());
    EXPECT_EQ(loader->unloads, 1);
    tasks::CancellationTokenSource early;
    auto never = controller->Show({}, std::nullopt, early.Token());
    // Cancelled before any frame ran, so this request never loads a scene and the count still
    // comes from the first one.
    early.Cancel();
    Frames(2);
    EXPECT_TRUE(never.IsCanceled());
    EXPECT_EQ(loader->loads, 1);
}

} // namespace
