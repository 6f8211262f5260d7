/*
 * Checks the text of a log line and the file sink that writes such lines, up to a byte limit.
 * Rotation is a separate static step that moves older files aside before a run writes its own.
 * Entries carry a fixed time, so whole lines can be compared.
 */
#include "support/TestSupport.h"
#include "system/Exceptions.h"
#include "system/Log.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

sys::LogEntry Entry(std::string message) {
    // The offset is two hours, so 03:04:05.067 local time must appear as 01:04:05.067Z.
    return {sys::LogLevel::Info,
            std::move(message),
            {},
            sys::DateTimeOffset(2025, 1, 2, 3, 4, 5, 67, sys::TimeSpan::FromHours(2))};
}

} // namespace

TEST(LogFile, LinesCarryTheirUtcTimeLevelAndContext) {
    auto entry = Entry("hello");
    EXPECT_EQ(sys::FormatLogLine(entry), "2025-01-02T01:04:05.067Z [Info] hello\n");
    entry.level = sys::LogLevel::Error;
    entry.context = "Player";
    EXPECT_EQ(sys::FormatLogLine(entry), "2025-01-02T01:04:05.067Z [Error] hello (Player)\n");
}

TEST(LogFile, ALineThatWouldPassTheLimitIsReplacedByOneWarning) {
    testsupport::TempDir dir;
    const std::string file = dir.File("run.log");
    const std::string line = sys::FormatLogLine(Entry("0123456789"));
    {
        // A line is 43 bytes, so the limit is 96: two lines take 86 and a third would reach 129.
        // The warning comes once and may itself pass the limit. The block closes the sink before
        // the file is read.
        sys::FileLogSink sink(file, line.size() * 2 + 10);
        for (int i = 0; i < 5; ++i) {
            sink.Write(Entry("0123456789"));
        }
    }
    const std::string text = testsupport::ReadFile(file);
    EXPECT_EQ(text.substr(0, line.size() * 2), line + line);
    EXPECT_EQ(text.substr(line.size() * 2),
              "2025-01-02T01:04:05.067Z [Warning] The log file reached its limit of " +
                  std::to_string(line.size() * 2 + 10) +
                  " bytes; the rest of this run is not written to it\n");
}

TEST(LogFile, RotationKeepsTheLastRunsAndDropsTheOldest) {
    testsupport::TempDir dir;
    const std::string file = dir.File("game.log");
    for (int run = 1; run <= 4; ++run) {
        // The 3 includes the current file: the fourth rotation drops run 1 and leaves runs 2 and 3
        // beside the new one.
        sys::FileLogSink::Rotate(file, 3);
        std::ofstream(file) << run;
    }
    EXPECT_EQ(testsupport::ReadFile(file), "4");
    EXPECT_EQ(testsupport::ReadFile(dir.File("game.1.log")), "3");
    EXPECT_EQ(testsupport::ReadFile(dir.File("game.2.log")), "2");
    EXPECT_FALSE(std::filesystem::exists(dir.File("game.3.log")));
}

TEST(LogFile, AnUnopenableFileIsAnError) {
    testsupport::TempDir dir;
    // The parent folder does not exist, and the sink does not create it.
    EXPECT_THROW(sys::FileLogSink(dir.File("missing/run.log")), sys::IOException);
}
