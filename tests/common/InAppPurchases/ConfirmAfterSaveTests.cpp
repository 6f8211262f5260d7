/*
 * Checks that a purchase is confirmed to the store only after a save holding its grant has been
 * written. A scripted save writer leaves every wait open until the test reports a successful
 * write, so the transaction can be inspected while still pending. This is done for each way of
 * confirming, and across a simulated kill, where the unconfirmed purchase is delivered again. The
 * last test covers the deferred writer, which takes waits before the real writer is attached and
 * passes them on to it.
 */
#include "PurchaseFixture.h"
#include "Saving/DeferredSaveWrites.h"
#include "tasks/TaskCompletionSource.h"

using namespace iaptest;
using TState = LocalStore::TransactionState;

namespace {

// A save writer whose writes succeed or fail as the test says; a success completes every wait.
class ScriptedSaveWrites final : public Kavo::Saving::ISaveWrites {
public:
    // Each caller gets its own task, which stays open until the next successful Write.
    tasks::Task<> WhenChangesWritten() override {
        waits.push_back(sys::MakeRef<tasks::TaskCompletionSource<>>());
        return waits.back()->Task();
    }
    // A failed write leaves the waits in place, so a later success still completes them.
    void Write(bool succeeds) {
        if (!succeeds) {
            return;
        }
        // The list is emptied before anything completes, because completing a wait can run code
        // that asks for a new one. That new wait must go to the next write, and adding it to the
        // list being looped over could invalidate the loop.
        auto done = std::move(waits);
        waits.clear();
        for (const auto& wait : done) {
            wait->TrySetResult();
        }
    }
    std::vector<sys::Ref<tasks::TaskCompletionSource<>>> waits;
};

class ConfirmAfterSaveTest : public PurchaseFixture {
protected:
    sys::Ref<ScriptedSaveWrites> saves = sys::MakeRef<ScriptedSaveWrites>();
};

} // namespace

// Every way a purchase is confirmed waits for the write that holds its grant.
TEST_F(ConfirmAfterSaveTest, APurchaseIsConfirmedOnlyAfterTheSaveHoldingItsGrantIsWritten) {
    enum class Path { RequestedConsumable, Unrequested, NonConsumable };
    for (Path path : {Path::RequestedConsumable, Path::Unrequested, Path::NonConsumable}) {
        SCOPED_TRACE(static_cast<int>(path));
        // Each path gets a fresh store, manager and writer, so the state list holds just the one
        // transaction under test.
        MakeStore();
        saves = sys::MakeRef<ScriptedSaveWrites>();
        manager->SetSaveWrites(saves);
        auto gems = Consumable("gems.small");
        auto noAds = NoAds();
        int grants = 0;
        // Counts grants for purchases nobody asked for; its task is already complete, so the save
        // is the only thing left to wait for.
        manager->RegisterUnrequestedPurchaseHandler("gems.small", [&](sys::Ref<services::Product>) {
            ++grants;
            return tasks::Task<>::CompletedTask();
        });
        StartStore();
        if (path == Path::Unrequested) {
            store->DeliverUnrequested("gems.small");
            EXPECT_EQ(grants, 1);
        } else {
            auto purchase = path == Path::NonConsumable ? noAds->PurchaseAsync(std::nullopt)
                                                        : gems->PurchaseAsync(std::nullopt);
            RunUntilDone(purchase);
            ASSERT_EQ(purchase.Result(), PurchaseResultState::Success);
            // The requested consumable is confirmed by an explicit call after the grant; the other
            // two paths need none here.
            if (path == Path::RequestedConsumable) {
                gems->ConfirmPurchase(); // the shop, after its grant
            }
        }
        // These frames give a premature confirmation time to show itself before the state is
        // checked.
        Frames(3);
        EXPECT_EQ(States(), std::vector<TState>{TState::Pending}) << "nothing written yet";
        saves->Write(false);
        Frames(3);
        EXPECT_EQ(States(), std::vector<TState>{TState::Pending}) << "a failed write confirms nothing";
        saves->Write(true);
        // No frame runs in between, so the confirmation happens within the successful Write
        // itself.
        EXPECT_EQ(States(), std::vector<TState>{TState::Completed});
        manager->Dispose();
    }
}

TEST_F(ConfirmAfterSaveTest, AKillBeforeTheWriteLeavesThePurchaseToBeDeliveredAgain) {
    testsupport::TempDir server;
    int grants = 0;
    auto grant = [&](sys::Ref<services::Product>) {
        ++grants;
        return tasks::Task<>::CompletedTask();
    };
    {
        MakeStore(server.Path());
        manager->SetSaveWrites(saves);
        auto gems = Consumable("gems.small");
        manager->RegisterUnrequestedPurchaseHandler("gems.small", grant);
        StartStore();
        store->DeliverUnrequested("gems.small");
        Frames(3);
        EXPECT_EQ(grants, 1);
        // Killed here: the grant never reached the disk.
        manager->Dispose();
        // The write comes after the manager was disposed, so completing the old wait must not
        // confirm the purchase.
        saves->Write(true);
        EXPECT_EQ(States(), std::vector<TState>{TState::Pending}) << "a stopped manager confirms nothing";
    }
    // The same server folder keeps the pending transaction, and the new store delivers it again on
    // start.
    MakeStore(server.Path());
    saves = sys::MakeRef<ScriptedSaveWrites>();
    manager->SetSaveWrites(saves);
    auto gems = Consumable("gems.small");
    manager->RegisterUnrequestedPurchaseHandler("gems.small", grant);
    StartStore();
    EXPECT_EQ(grants, 2) << "delivered and granted again";
    // Still one transaction: the second delivery repeats the first purchase and does not add
    // another.
    ASSERT_EQ(store->Transactions().size(), 1u);
    EXPECT_EQ(States(), std::vector<TState>{TState::Pending});
    saves->Write(true);
    EXPECT_EQ(States(), std::vector<TState>{TState::Completed});
}

// Waits asked for before the save writer exists go to its first write.
TEST_F(ConfirmAfterSaveTest, AGrantMadeBeforeTheSaveWriterExistsWaitsForItsFirstWrite) {
    auto deferred = sys::MakeRef<Kavo::Saving::DeferredSaveWrites>();
    auto early = deferred->WhenChangesWritten();
    // One wait is taken before attaching and one after; a single successful write must complete
    // both, and the failed one neither.
    deferred->Attach(saves);
    auto late = deferred->WhenChangesWritten();
    EXPECT_FALSE(early.IsCompleted());
    saves->Write(false);
    EXPECT_FALSE(early.IsCompleted());
    saves->Write(true);
    EXPECT_TRUE(early.IsCompletedSuccessfully());
    EXPECT_TRUE(late.IsCompletedSuccessfully());
    // A writer can be attached only once; a second attempt throws, even with the same writer.
    EXPECT_THROW(deferred->Attach(saves), sys::InvalidOperationException);

    auto stopped = sys::MakeRef<Kavo::Saving::DeferredSaveWrites>();
    auto never = stopped->WhenChangesWritten();
    // Disposing without a writer cancels the open waits, so nobody takes them for a finished
    // write.
    stopped->Dispose();
    EXPECT_TRUE(never.IsCanceled()) << "no writer came: the purchase stays unconfirmed";
}
