/*
 * Drives the save controller against real files and checks when it writes, what reaches the disk
 * and how a damaged save is recovered. The write tests share one path: data is changed in memory,
 * the probe signals the change, Frame() lets the pending write run, and Load() or ReadFile() looks
 * at the result. Initialize() itself asks for a write, so a Frame() follows it before the change
 * under test, and the write count starts from one. The loading tests put files in the folder by
 * hand, then check the returned data, the file names left behind and the log.
 */
#include "SaveRig.h"
#include "serialization/Serializer.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using Kavo::Template::Saving::GameSaveData;
using savetest::Bytes;
using savetest::ProbeController;
using savetest::ReadFile;
using savetest::SaveRig;
using savetest::WriteFile;

// The directory iterator promises no order, so the names are sorted to allow comparison with a
// literal list. Comparing the whole list also catches a file that should not be there.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

class GameSaveDataControllerTest : public ::testing::Test, public SaveRig {
protected:
    testsupport::LogCapture log;
};

TEST_F(GameSaveDataControllerTest, ManyChangesInAFrameGiveOneWriteAtTheFramesLastPoint) {
    auto probe = sys::MakeRef<ProbeController>();
    auto data = GameSaveData::Create();
    auto controller = MakeController(data, {probe});
    controller->Initialize();
    EXPECT_FALSE(std::filesystem::exists(Path())) << "nothing is written before the frame's last point";
    Frame();
    ASSERT_EQ(serializer->writes, 1) << "the write asked for at initialisation";
    ASSERT_TRUE(std::filesystem::exists(Path()));

    // Ten changes with ten signals fall in one frame. The write has to come after the last of
    // them, so the count goes from 1 to 2 and the file holds 10.
    for (int i = 1; i <= 10; ++i) {
        data->InventorySaveData->IntStackableItemAmounts.set("hard-currency", i);
        probe->Change();
    }
    Frame();
    EXPECT_EQ(serializer->writes, 2);
    EXPECT_EQ(serializer->timings.back(), tasks::PlayerLoopTiming::LastPostLateUpdate);
    EXPECT_EQ(Load()->InventorySaveData->IntStackableItemAmounts.at("hard-currency"), 10);

    Frame();
    EXPECT_EQ(serializer->writes, 2) << "no change, no write";
    probe->Change();
    Frame();
    EXPECT_EQ(serializer->writes, 3) << "a change after the write gives a new one";
    controller->Dispose();
}

TEST_F(GameSaveDataControllerTest, PlayTimeCountsStepsOfRealTimeOnly) {
    // realSeconds moves the rig's real-time counter, wallClockSeconds the calendar clock, and
    // counted is the play time to be added. The two move apart so that using the wrong one shows:
    // with the clock a day back, it would give -86400 instead of 30.
    struct Case {
        const char* name;
        double realSeconds;
        double wallClockSeconds;
        double counted;
    };
    const Case cases[] = {
        {"thirty seconds apart", 30, 30, 30},
        {"device clock set back a day", 30, -86400, 30},
        {"device clock set forward a day", 30, 86400, 30},
        {"ten minutes in the background", 600, 600, 60},
    };
    for (const Case& c : cases) {
        auto probe = sys::MakeRef<ProbeController>();
        auto data = GameSaveData::Create();
        auto controller = MakeController(data, {probe});
        controller->Initialize();
        // This first write sets the point from which the next step is measured. The zero keeps the
        // frame's own length out of the difference.
        Frame(0);
        double before = data->MetaSaveData->TotalPlaytimeSeconds;
        realtime += c.realSeconds;
        clock->SetFakeNow(clock->GetNowUTC().AddSeconds(c.wallClockSeconds));
        probe->Change();
        Frame(0);
        // One step is capped: 600 real seconds add 60, while 30 add the full 30 whichever way the
        // wall clock moved.
        EXPECT_DOUBLE_EQ(data->MetaSaveData->TotalPlaytimeSeconds - before, c.counted) << c.name;
        EXPECT_EQ(data->MetaSaveData->LastSaveTimestamp, clock->GetNowUTC()) << c.name;
        // Play time has to be added before the data is serialised, or the file would lag one step
        // behind memory.
        EXPECT_EQ(Load()->MetaSaveData->TotalPlaytimeSeconds, data->MetaSaveData->TotalPlaytimeSeconds)
            << c.name;
        controller->Dispose();
    }
}

// A failed write must not leave the pending mark set, or the save would never be written again.
TEST_F(GameSaveDataControllerTest, AFailedWriteIsLoggedAndTheNextChangeWritesAgain) {
    auto probe = sys::MakeRef<ProbeController>();
    auto data = GameSaveData::Create();
    auto controller = MakeController(data, {probe});
    controller->Initialize();
    Frame();
    Bytes good = ReadFile(Path());

    data->MetaSaveData->TotalAdsWatchedCount = 9;
    // One coming write fails. Failed attempts are left out of `writes`, so the 2 below stands for
    // the initial write and the retry.
    serializer->failures = 1;
    probe->Change();
    Frame();
    EXPECT_EQ(log->Count(sys::LogLevel::Error), 1u);
    EXPECT_FALSE(controller->IsWritePending());
    EXPECT_EQ(ReadFile(Path()), good) << "the last good file stays";

    // The data is not touched again: the 9 set before the failure is still in memory, and a new
    // signal is enough to get it written.
    probe->Change();
    Frame();
    EXPECT_EQ(serializer->writes, 2);
    EXPECT_EQ(Load()->MetaSaveData->TotalAdsWatchedCount, 9);
    controller->Dispose();
}

TEST_F(GameSaveDataControllerTest, EachWriteKeepsThePreviousFileAsTheBackup) {
    auto probe = sys::MakeRef<ProbeController>();
    auto data = GameSaveData::Create();
    auto controller = MakeController(data, {probe});
    controller->Initialize();
    Frame();
    EXPECT_FALSE(std::filesystem::exists(Path() + ".bak")) << "no previous file yet";
    Bytes first = ReadFile(Path());
    data->MetaSaveData->SessionCount = 2;
    probe->Change();
    Frame();
    EXPECT_EQ(ReadFile(Path() + ".bak"), first);
    EXPECT_NE(ReadFile(Path()), first);
    // The exact list also shows that replacing the file leaves no working file behind.
    EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"data.save", "data.save.bak"}));
    controller->Dispose();
}

TEST_F(GameSaveDataControllerTest, AWaitForTheWriteEndsOnlyOnceTheChangeIsOnTheDisk) {
    auto data = GameSaveData::Create();
    auto controller = MakeController(data);
    controller->Initialize();
    Frame();

    data->InventorySaveData->IntStackableItemAmounts.set("hard-currency", 50);
    // No probe signals in this test. Asking for the wait is itself what requests the write, so the
    // change above reaches the disk without any other trigger.
    auto written = controller->WhenChangesWritten();
    EXPECT_FALSE(written.IsCompleted());
    serializer->failures = 1;
    Frame();
    EXPECT_FALSE(written.IsCompleted()) << "a failed write does not count";
    // The failed attempt left nothing pending, so this frame writes nothing and the wait stays
    // open.
    Frame();
    EXPECT_FALSE(written.IsCompleted()) << "it waits for the next write";
    // The second call requests a new write, and that one success completes both waits.
    auto second = controller->WhenChangesWritten();
    Frame();
    EXPECT_TRUE(written.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(Load()->InventorySaveData->IntStackableItemAmounts.at("hard-currency"), 50);

    auto unfinished = controller->WhenChangesWritten();
    // Keeps the write made while disposing from succeeding, so the open wait must end as cancelled
    // instead of staying open for good.
    serializer->failures = 100;
    controller->Dispose();
    EXPECT_TRUE(unfinished.IsCanceled()) << "the saves stopped without writing it";
}

TEST_F(GameSaveDataControllerTest, AMissingFileGivesAFreshSaveWithoutAnError) {
    auto data = Load();
    ASSERT_TRUE(data->MetaSaveData);
    EXPECT_EQ(data->MetaSaveData->SessionCount, 0);
    EXPECT_EQ(log->Count(sys::LogLevel::Error), 0u);
    EXPECT_EQ(log->Count(sys::LogLevel::Warning), 0u);
}

// Unreadable files: each is kept under a new name, the backup is tried, then a fresh save begins.
TEST_F(GameSaveDataControllerTest, AnUnreadableSaveIsSetAsideAndTheBackupOrAFreshSaveIsUsed) {
    auto stored = GameSaveData::Create();
    stored->MetaSaveData->SessionCount = 41;
    Bytes good = serialization::Serialize(*stored);
    auto backupData = GameSaveData::Create();
    // 41 in the main save and 40 in the backup tell the sources apart. A fresh save has 0, and a
    // result of 41 would mean that damaged bytes had been accepted.
    backupData->MetaSaveData->SessionCount = 40;
    Bytes backup = serialization::Serialize(*backupData);

    Bytes truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    Bytes moreMembers = good;
    // The first byte is the member count, 8 in a good file. With 9 but no ninth length, the first
    // data byte is taken for a length and all that follows is shifted by one.
    moreMembers[0] = 9;
    Bytes longerMember = good;
    longerMember[1] = 2; // ForceOverwriteLocalSaveGame claims two bytes
    struct Case {
        const char* name;
        Bytes bad;
    };
    const Case cases[] = {
        {"truncated", truncated},
        {"empty", {}},
        {"member count raised", moreMembers},
        {"member length changed", longerMember},
        {"only an absent record", {0xFF}},
    };
    for (const Case& c : cases) {
        for (bool withBackup : {true, false}) {
            // The folder is emptied for each round because the clock stands still: a file set
            // aside earlier would still hold the expected name, and the next one would get a
            // suffix.
            std::filesystem::remove_all(dir.Path());
            std::filesystem::create_directories(dir.Path());
            log->Clear();
            WriteFile(Path(), c.bad);
            if (withBackup) {
                WriteFile(Path() + ".bak", backup);
            }
            auto loaded = Load();
            std::string label = std::string(c.name) + (withBackup ? ", with backup" : ", no backup");
            EXPECT_EQ(loaded->MetaSaveData->SessionCount, withBackup ? 40 : 0) << label;
            auto files = FilesIn(dir.Path());
            std::string aside = "data.save.corrupt-20240101T120000Z";
            std::vector<std::string> expected = {aside};
            if (withBackup) {
                // Goes in front because FilesIn() sorts, and "bak" comes before "corrupt".
                expected.insert(expected.begin(), "data.save.bak");
            }
            EXPECT_EQ(files, expected) << label;
            EXPECT_EQ(ReadFile(dir.File(aside)), c.bad) << label << ": the bad file is kept as it was";
            // Stops the test on a wrong count, since the next check reads the first message by
            // index.
            ASSERT_EQ(log->Count(sys::LogLevel::Error), 1u) << label;
            EXPECT_NE(log->Messages(sys::LogLevel::Error)[0].find(dir.File(aside)), std::string::npos)
                << label;
        }
    }
}

TEST_F(GameSaveDataControllerTest, BadFilesAreNeverOverwrittenWhenBothAreUnreadableOrNamesRepeat) {
    // The different bytes show which file went where: 0x01 is the main file, 0x02 the backup, and
    // 0x03 already holds the name that the main file would get.
    WriteFile(Path(), {0x01});
    WriteFile(Path() + ".bak", {0x02});
    WriteFile(Path() + ".corrupt-20240101T120000Z", {0x03});
    auto loaded = Load();
    EXPECT_EQ(loaded->MetaSaveData->SessionCount, 0);
    EXPECT_EQ(FilesIn(dir.Path()), (std::vector<std::string>{"data.save.bak.corrupt-20240101T120000Z",
                                                             "data.save.corrupt-20240101T120000Z",
                                                             "data.save.corrupt-20240101T120000Z-2"}));
    EXPECT_EQ(ReadFile(Path() + ".corrupt-20240101T120000Z-2"), Bytes{0x01});
    // Two unreadable files in one load still give a single error.
    EXPECT_EQ(log->Count(sys::LogLevel::Error), 1u);

    // The fresh save starts the file set again.
    auto controller = MakeController(loaded);
    controller->Initialize();
    Frame();
    // A fresh save gets a new install id, so equal ids prove that this save was written and read
    // back, not replaced by another fresh one.
    EXPECT_EQ(Load()->MetaSaveData->SDKUserId, loaded->MetaSaveData->SDKUserId);
    controller->Dispose();
}

TEST_F(GameSaveDataControllerTest, AMissingMainFileBesideABackupLoadsTheBackup) {
    auto stored = GameSaveData::Create();
    stored->MetaSaveData->SessionCount = 5;
    WriteFile(Path() + ".bak", serialization::Serialize(*stored));
    EXPECT_EQ(Load()->MetaSaveData->SessionCount, 5);
    EXPECT_EQ(log->Count(sys::LogLevel::Warning), 1u);
    EXPECT_EQ(log->Count(sys::LogLevel::Error), 0u);
}

TEST_F(GameSaveDataControllerTest, DisposingWritesAPendingChange) {
    auto probe = sys::MakeRef<ProbeController>();
    auto data = GameSaveData::Create();
    auto controller = MakeController(data, {probe});
    controller->Initialize();
    Frame();
    data->MetaSaveData->TotalAdsWatchedCount = 3;
    probe->Change();
    controller->Dispose();
    // No Frame() runs between the change and this check, so Dispose() has to finish the write
    // before it returns.
    EXPECT_EQ(Load()->MetaSaveData->TotalAdsWatchedCount, 3);
    probe->Change();
    Frame();
    EXPECT_EQ(serializer->writes, 2) << "no write after dispose";
}

} // namespace
