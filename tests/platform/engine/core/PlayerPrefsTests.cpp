/*
 * Checks that the settings store keeps its values through restarts, failed writes and damaged
 * files. Most tests write through one PlayerPrefsStore, then open a second on the same path, so
 * what they read has passed through the file and not just memory. FaultyFileOps stands between
 * store and disk to make a chosen step fail, while damaged files are written straight to the path
 * before a store opens it. The log is part of the contract: tests count errors and warnings, and
 * clear the log first where earlier entries would spoil the count. The last test goes through the
 * static front and a whole engine instead.
 */
#include "engine/FileOps.h"
#include "engine/PlayerPrefs.h"
#include "platform/engine/core/EngineTestSupport.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

using namespace engine;

namespace {

class PrefsTest : public ::testing::Test {
protected:
    testsupport::LogCapture log;
    testsupport::TempDir dir;
    std::string path = dir.File("PlayerPrefs.json");

    // The contents of the copies set aside beside the settings file, oldest first.
    std::vector<std::string> SetAside() const {
        // Full paths are collected, but they share one folder and prefix, so the sort below in
        // effect compares only the suffixes.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
            auto name = entry.path().filename().string();
            if (name.rfind("PlayerPrefs.json.corrupt-", 0) == 0) {
                names.push_back(entry.path().string());
            }
        }
        // Shorter names go first, so a numeric suffix 9 comes before 10, where plain text order
        // would put 10 first.
        std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        });
        std::vector<std::string> contents;
        for (const auto& name : names) {
            std::string text;
            ReadWholeFile(name, text);
            contents.push_back(text);
        }
        return contents;
    }
};

} // namespace

// The inner block destroys the first store before the second opens the file, so nothing can be
// carried over in memory.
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
    // A fresh store is needed here: asking the old one would only show that its memory was
    // emptied, not that the empty state was saved.
    EXPECT_FALSE(PlayerPrefsStore(path).HasKey("Name"));
}

// One clean write is run to learn how many steps it takes, then the write is repeated with a
// failure at each of those steps in turn. After each, a store on the real file operations must
// read a whole file, old or new.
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
    // Without this floor a count of zero would let the loop below pass without checking anything.
    ASSERT_GE(steps, 5);
    for (int failAt = 0; failAt < steps; ++failAt) {
        {
            // Each round first puts Level 1 back through working file operations, so a value left
            // by the round before can't be taken for this round's result.
            PlayerPrefsStore prefs(path, PosixFileOps::Shared());
            prefs.SetInt("Level", 1);
            prefs.Save();
        }
        faulty.FailAtStep(failAt);
        log->Clear();
        {
            PlayerPrefsStore prefs(path, faulty);
            prefs.SetInt("Level", 2);
            // The padding makes the new file more than 4096 bytes long, far longer than the old
            // one, so a partly written file could not pass for either.
            prefs.SetString("Padding", std::string(4096, 'x'));
            prefs.Save();
            // The store must stay dirty after a failed save, or a later Save would have no reason
            // to write again.
            EXPECT_TRUE(prefs.IsDirty()) << failAt;
            EXPECT_EQ(log->Count(sys::LogLevel::Error), 1u) << failAt;
        }
        PlayerPrefsStore after(path);
        int level = after.GetInt("Level");
        // Only a failure after the rename (the folder flush) may already show the new value.
        EXPECT_TRUE(level == 1 || (level == 2 && failAt == steps - 1)) << failAt << " read " << level;
        // Still the one error from the failed save. Opening a torn file would have logged a
        // second.
        EXPECT_EQ(log->Count(sys::LogLevel::Error), 1u) << "torn file at step " << failAt;
    }
}

// First a save fails at its first step and is simply called again, with no new Set in between.
// Then the file is replaced by broken text twice, and each text must survive as its own copy.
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

    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // store below opens the file.
    std::ofstream(path) << "{ not json";
    log->Clear();
    PlayerPrefsStore broken(path);
    EXPECT_FALSE(broken.HasKey("A"));
    EXPECT_EQ(log->Count(sys::LogLevel::Error), 1u);
    auto aside = SetAside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0], "{ not json");

    // A second unreadable file is kept beside the first.
    std::ofstream(path) << "[1, 2";
    PlayerPrefsStore brokenAgain(path);
    aside = SetAside();
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_EQ(aside[1], "[1, 2");
    EXPECT_EQ(aside[0], "{ not json");
}

// JSON has no number for infinity or NaN, so these need a form of their own in the file. The
// largest finite float is included to check that it is not mistaken for an overflow.
TEST_F(PrefsTest, NonFiniteFloatsReadBack) {
    const float values[] = {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                            std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::max()};
    {
        PlayerPrefsStore prefs(path);
        for (std::size_t i = 0; i < std::size(values); ++i) {
            prefs.SetFloat("f" + std::to_string(i), values[i]);
        }
        prefs.SetInt("kept", 3);
        prefs.Save();
    }
    log->Clear();
    PlayerPrefsStore again(path);
    for (std::size_t i = 0; i < std::size(values); ++i) {
        // The default 1.0 is none of the stored values, so a lost entry can't pass for one that
        // was read.
        float read = again.GetFloat("f" + std::to_string(i), 1.0f);
        // NaN is unequal to itself, so it can't be checked with EXPECT_EQ.
        if (std::isnan(values[i])) {
            EXPECT_TRUE(std::isnan(read));
        } else {
            EXPECT_EQ(read, values[i]) << i;
        }
    }
    EXPECT_EQ(again.GetInt("kept"), 3);
    EXPECT_EQ(log->Count(sys::LogLevel::Warning) + log->Count(sys::LogLevel::Error), 0u);
}

// Files as a fuzzer (or an older build) left them: each bad entry costs only itself, with a
// warning naming its key, and the file as read is kept aside.
TEST_F(PrefsTest, AnUnreadableEntryCostsOnlyThatEntry) {
    // The integer cases cover values outside 32 bits, such as 4294967296, which would wrap to 0,
    // and -2147483649, one below the minimum, as well as a fraction and a string. In the case
    // where "strings" is 5 the whole section is lost, so the section's name is the key expected in
    // the warning. A null lostKey marks a file that must load without complaint.
    struct Case {
        const char* text;
        const char* lostKey;
    } cases[] = {
        {R"({"ints":{"bad":1e300,"good":2},"floats":{},"strings":{}})", "bad"},
        {R"({"ints":{"bad":4294967296,"good":2}})", "bad"},
        {R"({"ints":{"bad":-2147483649,"good":2}})", "bad"},
        {R"({"ints":{"bad":-1.4,"good":2}})", "bad"},
        {R"({"ints":{"bad":"7","good":2}})", "bad"},
        {R"({"floats":{"bad":null},"ints":{"good":2}})", "bad"},
        {R"({"floats":{"bad":1e300},"ints":{"good":2}})", "bad"},
        {R"({"floats":{"bad":"Inf"},"ints":{"good":2}})", "bad"},
        {R"({"strings":{"bad":3},"ints":{"good":2}})", "bad"},
        {R"({"strings":5,"ints":{"good":2}})", "strings"},
        {R"({"ints":{"good":2}})", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Emptying the folder removes the copy set aside by the case before, which would otherwise
        // break the count of one below.
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        std::ofstream(path) << c.text;
        log->Clear();
        PlayerPrefsStore prefs(path);
        EXPECT_EQ(prefs.GetInt("good"), 2);
        EXPECT_FALSE(prefs.HasKey("bad"));
        // A bad entry is a matter for warnings; errors are expected only when the file as a whole
        // can't be read.
        EXPECT_EQ(log->Count(sys::LogLevel::Error), 0u);
        if (c.lostKey) {
            ASSERT_EQ(log->Count(sys::LogLevel::Warning), 2u);
            EXPECT_NE(log->Entries()[0].message.find(std::string("\"") + c.lostKey + "\""), std::string::npos)
                << log->Entries()[0].message;
            auto aside = SetAside();
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(aside[0], c.text);
        } else {
            // Leaving out whole sections, here floats and strings, is normal and neither warns nor
            // sets a copy aside.
            EXPECT_EQ(log->Count(sys::LogLevel::Warning), 0u);
            EXPECT_TRUE(SetAside().empty());
        }
    }
}

TEST_F(PrefsTest, StartUpRemovesTheTemporaryFileOfACutShortWrite) {
    {
        PlayerPrefsStore prefs(path);
        prefs.SetInt("Level", 4);
        prefs.Save();
    }
    // Half an entry, as a write that stopped midway would leave it. The settings file itself is
    // whole, so Level must come from there.
    std::ofstream(path + ".tmp") << R"({"ints":{"Le)";
    PlayerPrefsStore again(path);
    EXPECT_EQ(again.GetInt("Level"), 4);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

using enginetest::EngineTest;

TEST_F(EngineTest, PlayerPrefsFrontWritesAtTheEndOfTheFrame) {
    PlayerPrefs::SetInt("HapticsEnabled", 1);
    std::string text;
    // Nothing is on disk yet, since the front only changes memory until the frame ends. No Save is
    // called in this test.
    EXPECT_FALSE(ReadWholeFile(dir.File("PlayerPrefs.json"), text));
    Step();
    EXPECT_TRUE(ReadWholeFile(dir.File("PlayerPrefs.json"), text));
    EXPECT_EQ(PlayerPrefsStore(dir.File("PlayerPrefs.json")).GetInt("HapticsEnabled"), 1);
}
