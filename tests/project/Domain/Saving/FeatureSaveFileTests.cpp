/*
 * Tests a save file that belongs to a single feature, from the request to write up to recovery
 * from damaged data. Controllers signal changes, the file gathers them into one pending write, and
 * Frame lets that write reach the disk. The probe and the file share one record, so a write stores
 * whatever the record holds at that moment. Tests check the outcome by loading the file again or
 * by comparing its bytes with a freshly serialized probe.
 */
#include "Domain/Saving/FeatureSaveFile.h"
#include "SaveRig.h"
#include "serialization/Serializer.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using Kavo::Template::Saving::FeatureSaveFile;
using savetest::Bytes;
using savetest::Probe;
using savetest::ProbeController;
using savetest::ReadFile;
using savetest::WriteFile;

class FeatureSaveFileTest : public ::testing::Test, public savetest::SaveRig {
protected:
    std::string File() const { return dir.File("feature.save"); }
    // Reads through the inner serializer, so checking the file does not go through the wrapper
    // that counts and fails writes.
    std::shared_ptr<Probe> LoadProbe() {
        return FeatureSaveFile<Probe>::Load(serializer->inner, File(), clock->GetNowUTC());
    }
    sys::Ref<FeatureSaveFile<Probe>>
    MakeFile(std::shared_ptr<Probe> record,
             std::vector<sys::Ref<Kavo::Saving::ISaveDataController>> controllers) {
        return sys::MakeRef<FeatureSaveFile<Probe>>(serializer, std::move(record), std::move(controllers),
                                                    File());
    }
    // Gives the exact bytes of a record with this value, used both to plant files and to compare
    // with written ones.
    static Bytes Image(std::int32_t value) {
        Probe probe;
        probe.Value = value;
        return serialization::Serialize(probe);
    }

    testsupport::LogCapture log;
};

TEST_F(FeatureSaveFileTest, TheChangesOfAFrameGiveOneWriteAtItsLastPoint) {
    auto probe = sys::MakeRef<ProbeController>();
    auto file = MakeFile(probe->SaveData(), {probe});
    file->Initialize();
    // Initialize asks for a write but does not perform it, so there is no file until the frame has
    // run.
    EXPECT_FALSE(std::filesystem::exists(File()));
    Frame();
    EXPECT_EQ(serializer->writes, 1) << "the write asked for at initialisation";

    // Five changes within a frame leave one pending write, which stores the last value, 5.
    for (int i = 1; i <= 5; ++i) {
        probe->SaveData()->Value = i;
        probe->Change();
    }
    EXPECT_TRUE(file->IsWritePending());
    Frame();
    EXPECT_EQ(serializer->writes, 2);
    EXPECT_EQ(serializer->timings.back(), tasks::PlayerLoopTiming::LastPostLateUpdate);
    EXPECT_EQ(LoadProbe()->Value, 5);
    Frame();
    EXPECT_EQ(serializer->writes, 2) << "no change, no write";
    EXPECT_TRUE(log->Messages(sys::LogLevel::Error).empty());
    file->Dispose();
}

TEST_F(FeatureSaveFileTest, LoadingRecoversAsTheSaveFileDoes) {
    // An empty main or backup means that file is not created; value is what loading must return,
    // and error stands for exactly one logged error.
    struct Case {
        const char* name;
        std::optional<Bytes> main;
        std::optional<Bytes> backup;
        std::int32_t value;
        bool error;
    };
    const Bytes seven = Image(7);
    // Two bytes short, which is enough to make the record unreadable.
    const Bytes truncated(seven.begin(), seven.end() - 2);
    const Case cases[] = {
        {"no file is a new record", std::nullopt, std::nullopt, 0, false},
        {"a good file", Image(7), Image(3), 7, false},
        {"a truncated file without a backup starts fresh", truncated, std::nullopt, 0, true},
        {"a truncated file with a backup loads the backup", truncated, Image(3), 3, true},
        {"the absent-record byte is unreadable", Bytes{0xFF}, std::nullopt, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each case, since a file moved aside by an earlier one would satisfy the
        // check at the end of the loop.
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        log->Clear();
        if (c.main) {
            WriteFile(File(), *c.main);
        }
        if (c.backup) {
            WriteFile(File() + ".bak", *c.backup);
        }
        auto record = LoadProbe();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->Value, c.value);
        EXPECT_EQ(log->Count(sys::LogLevel::Error), c.error ? 1u : 0u);
        if (c.error) {
            EXPECT_FALSE(std::filesystem::exists(File())) << "the unreadable file was moved aside";
            bool keptAside = false;
            for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
                keptAside |= entry.path().filename().string().starts_with("feature.save.corrupt-");
            }
            EXPECT_TRUE(keptAside);
        }
    }
}

TEST_F(FeatureSaveFileTest, EachWriteKeepsThePreviousFileAsItsBackupAndAFailureIsWrittenAgain) {
    auto probe = sys::MakeRef<ProbeController>();
    auto file = MakeFile(probe->SaveData(), {probe});
    file->Initialize();
    // Set without a Change, yet it is saved, because the write requested by Initialize is still
    // pending and takes the record as it is when the frame runs.
    probe->SaveData()->Value = 1;
    Frame();
    probe->SaveData()->Value = 2;
    probe->Change();
    Frame();
    EXPECT_EQ(ReadFile(File()), Image(2));
    EXPECT_EQ(ReadFile(File() + ".bak"), Image(1));

    // Makes the next write fail once. The record in memory still holds 3, so the write after the
    // following change stores it.
    serializer->failures = 1;
    probe->SaveData()->Value = 3;
    probe->Change();
    Frame();
    EXPECT_EQ(log->Count(sys::LogLevel::Error), 1u);
    EXPECT_EQ(ReadFile(File()), Image(2)) << "the last good file stays";
    probe->Change();
    Frame();
    EXPECT_EQ(ReadFile(File()), Image(3));
    file->Dispose();
}

TEST_F(FeatureSaveFileTest, AWaitEndsOnceTheStateIsOnTheDiskAndDisposeWritesWhatIsPending) {
    auto probe = sys::MakeRef<ProbeController>();
    auto file = MakeFile(probe->SaveData(), {probe});
    file->Initialize();
    Frame();
    probe->SaveData()->Value = 4;
    // No Change was signalled for the 4, so the wait itself has to request the write that
    // completes it.
    auto written = file->WhenChangesWritten();
    EXPECT_FALSE(written.IsCompleted());
    Frame();
    ASSERT_TRUE(written.IsCompleted());
    EXPECT_EQ(LoadProbe()->Value, 4);

    // The value changes after the wait was requested, and Dispose writes the record as it stands
    // then, so 5 is stored.
    auto pending = file->WhenChangesWritten();
    probe->SaveData()->Value = 5;
    file->Dispose();
    EXPECT_EQ(LoadProbe()->Value, 5) << "a pending change is written at Dispose";
    auto afterDispose = file->WhenChangesWritten();
    probe->Change();
    Frame();
    EXPECT_FALSE(afterDispose.IsCompleted()) << "nothing is written once disposed";
    // One write from initialisation, one for the 4 and one from Dispose; the Change after that
    // adds none.
    EXPECT_EQ(serializer->writes, 3);
}

TEST_F(FeatureSaveFileTest, ADisposedFileLetsGoOfItsControllers) {
    // A feature's controller holds the file to wait for its writes, so the file must not keep it.
    auto probe = sys::MakeRef<ProbeController>();
    auto file = MakeFile(probe->SaveData(), {probe});
    file->Initialize();
    const sys::WeakRef<ProbeController> held = probe;
    // Drops the test's own reference, which leaves the file as the one keeping the controller
    // alive.
    probe.reset();
    EXPECT_FALSE(held.expired());
    // The file object itself still exists here, so it is Dispose that releases the controllers and
    // not the destructor.
    file->Dispose();
    EXPECT_TRUE(held.expired());
}

} // namespace
