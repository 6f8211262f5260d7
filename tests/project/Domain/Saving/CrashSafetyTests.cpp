/*
 * Checks that saving survives a process that dies in the middle of a write. The first test forks
 * real child processes, kills them and loads the save again in the parent. The second plants files
 * by hand and looks at which of them a start-up deletes. In both, the rig's Load does the recovery
 * and the clean-up.
 */
#include "SaveRig.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Kavo::Template::Saving::GameSaveData;

// A child process saves every frame and is killed at a random moment; every time, the next start
// reads a complete save (never an unreadable one) that is no older than the one before.
TEST(SaveCrashSafetyTest, AKilledWriterNeverLeavesAnUnreadableSave) {
    // Created once, before the loop, so every child carries on from the save its predecessor left
    // in the same directory.
    savetest::SaveRig rig;
    testsupport::LogCapture log;
    // The fixed seed repeats the same delays, though where a kill lands still depends on
    // scheduling.
    std::mt19937 random(20240101);
    std::uniform_int_distribution<int> delayMicroseconds(0, 12000);
    std::int32_t lastSeen = 0;
    constexpr int Kills = 1000;
    for (int kill = 0; kill < Kills; ++kill) {
        // The child works on its own copy of memory, so its progress reaches the parent through
        // the files alone.
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto data = rig.Load();
            // Big enough that a kill often lands inside a write.
            data->InventorySaveData->SimpleInventoryItemIds.assign(2000, "hero-gunner");
            auto probe = sys::MakeRef<savetest::ProbeController>();
            auto controller = rig.MakeController(data, {probe});
            controller->Initialize();
            for (int frame = 0; frame < 100000; ++frame) {
                // Both counters get the same number, so a save mixed from two frames would show up
                // as a difference between them.
                std::int32_t next = data->MetaSaveData->SessionCount + 1;
                data->MetaSaveData->SessionCount = next;
                data->MetaSaveData->TotalAdsWatchedCount = next;
                probe->Change();
                rig.Frame();
            }
            ::_exit(0);
        }
        ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        // The child must be gone before the parent reads, or the two would work on the same files
        // at once.
        int status = 0;
        ::waitpid(child, &status, 0);

        auto loaded = rig.Load();
        ASSERT_EQ(log->Count(sys::LogLevel::Error), 0u) << "kill " << kill;
        ASSERT_EQ(loaded->MetaSaveData->SessionCount, loaded->MetaSaveData->TotalAdsWatchedCount)
            << "kill " << kill;
        // Equal is allowed, because a kill can land before the child has finished its first write.
        ASSERT_GE(loaded->MetaSaveData->SessionCount, lastSeen) << "kill " << kill;
        lastSeen = loaded->MetaSaveData->SessionCount;
    }
    for (const auto& entry : std::filesystem::directory_iterator(rig.dir.Path())) {
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos);
        // Each start removes what a cut-short write left.
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
    }
    EXPECT_GT(lastSeen, 0) << "the children wrote something";
}

TEST(SaveCrashSafetyTest, StartUpRemovesTheTemporaryFilesOfCutShortWritesOnly) {
    savetest::SaveRig rig;
    const std::string save = rig.Path();
    // Names a cut-short write leaves for the save or its backup.
    const std::string leftovers[] = {save + ".tmp-a1B2c3", save + ".bak.tmp", save + ".bak.tmp-Zz9yX8"};
    // Close to those names but not matching: one has a different kind of ending, the other belongs
    // to another save.
    const std::string kept[] = {save + ".tmp-notes.txt", rig.dir.File("other.save.tmp-a1B2c3")};
    for (const auto& file : leftovers) {
        savetest::WriteFile(file, {1, 2, 3});
    }
    for (const auto& file : kept) {
        savetest::WriteFile(file, {4});
    }
    rig.Load();
    for (const auto& file : leftovers) {
        EXPECT_FALSE(std::filesystem::exists(file)) << file;
    }
    for (const auto& file : kept) {
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
    }
}

} // namespace
