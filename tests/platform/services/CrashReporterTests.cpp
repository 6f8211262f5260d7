/*
 * Checks that a local crash reporter keeps its calls as entries in call order, and that lines
 * meant for its file wait in memory while collection is off. Switching collection on writes the
 * held lines first, then the later ones as they come. The last test swaps the process-wide current
 * reporter and ends by setting null, so its own reporter does not stay in place for other tests.
 */
#include "JsonLines.h"
#include "services/crashreporting/CrashReporter.h"
#include "support/TestSupport.h"
#include "system/Exceptions.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using services::CrashReportKind;
using services::LocalCrashReporter;

using servicetests::ReadLines;

TEST(LocalCrashReporter, RecordsEveryCallInOrder) {
    LocalCrashReporter reporter;
    reporter.SetUserId("u1");
    reporter.Log("Retry bootstrap 1");
    reporter.LogException(std::make_exception_ptr(sys::InvalidOperationException("boom")));
    reporter.SetCollectionEnabled(true);
    ASSERT_EQ(reporter.Entries().size(), 4u);
    EXPECT_EQ(reporter.Entries()[1].userId, "u1");
    EXPECT_EQ(reporter.Texts(CrashReportKind::Exception),
              std::vector<std::string>{"InvalidOperationException: boom"});
    EXPECT_TRUE(reporter.IsCollectionEnabled());
}

TEST(LocalCrashReporter, HoldsLinesUntilCollectionIsEnabled) {
    testsupport::TempDir dir;
    const auto path = dir.File("crash_reports.jsonl");
    // The 2 caps the held lines: of a, b and c the oldest is dropped, so the file later starts
    // with b.
    LocalCrashReporter reporter(path, false, 2);
    reporter.Log("a");
    reporter.Log("b");
    reporter.Log("c");
    EXPECT_TRUE(ReadLines(path).empty());
    EXPECT_EQ(reporter.HeldCount(), 2u);
    reporter.SetCollectionEnabled(true);
    reporter.Log("d");
    auto lines = ReadLines(path);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["text"], "b");
    // Switching on leaves a line too, after the held b and c and before d.
    EXPECT_EQ(lines[2]["kind"], "collectionEnabled");
    EXPECT_EQ(lines[3]["text"], "d");
}

TEST(CrashReporting, DefaultsToARecordingReporter) {
    auto mine = sys::MakeRef<LocalCrashReporter>();
    services::CrashReporting::SetCurrent(mine);
    services::CrashReporting::Current().Log("x");
    EXPECT_EQ(mine->Entries().size(), 1u);
    services::CrashReporting::SetCurrent(nullptr);
    EXPECT_NE(services::CrashReporting::CurrentRef(), mine);
}
