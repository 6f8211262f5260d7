#include "engine/FileOps.h"
#include "engine/PlayerPrefs.h"
#include "platform/engine/core/EngineTestSupport.h"

#include <fstream>

using namespace engine;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    testsupport::LogCapture log;
    testsupport::TempDir dir;
    std::string path = dir.File("PlayerPrefs.json");
};

} // namespace

TEST_F(PrefsTest, ValuesSurviveARestartOfTheStore) {
    {
        PlayerPrefsStore prefs(path);
        EXPECT_FALSE(prefs.HasKey("SFXVolume"));
        prefs.SetFloat("SFXVolume", 0.1f);
        prefs.SetInt("TERMS_OF_SERVICE_ACCEPTED", 1);
        prefs.SetString("Name", "Ünïcode \"quoted\"");
        prefs.Save();
    }
    PlayerPrefsStore again(path);
    EXPECT_EQ(again.GetFloat("SFXVolume"), 0.1f);
    EXPECT_EQ(again.GetInt("TERMS_OF_SERVICE_ACCEPTED"), 1);
    EXPECT_EQ(again.GetString("Name"), "Ünïcode \"quoted\"");
    EXPECT_EQ(again.GetInt("SFXVolume", 7), 7); // another kind reads as the default
    again.DeleteAll();
    again.Save();
    EXPECT_FALSE(PlayerPrefsStore(path).HasKey("Name"));
}

TEST_F(PrefsTest, AFailureAtAnyStepOfAWriteLeavesTheOldOrTheNewFile) {
    {
        PlayerPrefsStore prefs(path);
        prefs.SetInt("Level", 1);
        prefs.Save();
    }
    FaultyFileOps faulty(PosixFileOps::Shared());
    // Count the steps of one write.
    faulty.FailAtStep(-1);
    {
        PlayerPrefsStore prefs(path, faulty);
        prefs.SetInt("Level", 1000);
        prefs.Save();
    }
    int steps = faulty.StepsTaken();
    ASSERT_GE(steps, 5);
    for (int failAt = 0; failAt < steps; ++failAt) {
        {
            PlayerPrefsStore prefs(path, PosixFileOps::Shared());
            prefs.SetInt("Level", 1);
            prefs.Save();
        }
        faulty.FailAtStep(failAt);
        log->Clear();
        {
            PlayerPrefsStore prefs(path, faulty);
            prefs.SetInt("Level", 2);
            prefs.SetString("Padding", std::string(4096, 'x'));
            prefs.Save();
            EXPECT_TRUE(prefs.IsDirty()) << failAt;
            EXPECT_EQ(log->Count(sys::LogLevel::Error), 1u) << failAt;
        }
        PlayerPrefsStore after(path);
        int level = after.GetInt("Level");
        // Only a failure after the rename (the folder flush) may already show the new value.
        EXPECT_TRUE(level == 1 || (level == 2 && failAt == steps - 1)) << failAt << " read " << level;
        EXPECT_EQ(log->Count(sys::LogLevel::Error), 1u) << "torn file at step " << failAt;
    }
}

TEST_F(PrefsTest, AFailedWriteIsRetriedAndAnUnreadableFileIsSetAside) {
    FaultyFileOps faulty(PosixFileOps::Shared());
    faulty.FailAtStep(0);
    PlayerPrefsStore prefs(path, faulty);
    prefs.SetInt("A", 5);
    prefs.Save();
    faulty.FailAtStep(-1);
    prefs.Save();
    EXPECT_FALSE(prefs.IsDirty());
    EXPECT_EQ(PlayerPrefsStore(path).GetInt("A"), 5);

    std::ofstream(path) << "{ not json";
    log->Clear();
    PlayerPrefsStore broken(path);
    EXPECT_FALSE(broken.HasKey("A"));
    EXPECT_EQ(log->Count(sys::LogLevel::Error), 1u);
    std::string aside;
    EXPECT_TRUE(ReadWholeFile(path + ".corrupt", aside));
    EXPECT_EQ(aside, "{ not json");
}

using enginetest::EngineTest;

TEST_F(EngineTest, PlayerPrefsFrontWritesAtTheEndOfTheFrame) {
    PlayerPrefs::SetInt("HapticsEnabled", 1);
    std::string text;
    EXPECT_FALSE(ReadWholeFile(dir.File("PlayerPrefs.json"), text));
    Step();
    EXPECT_TRUE(ReadWholeFile(dir.File("PlayerPrefs.json"), text));
    EXPECT_EQ(PlayerPrefsStore(dir.File("PlayerPrefs.json")).GetInt("HapticsEnabled"), 1);
}
