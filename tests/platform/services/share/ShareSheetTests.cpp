/*
 * Checks that the local share sheet stores requests and answers them only when the test calls
 * Respond, oldest first. A request goes in through Share, which drops attachments that are not on
 * disk with a warning, and waits until an answer runs its callback. The current sheet is shared by
 * the process, so the second test sets null at the end.
 */
#include "services/share/ShareSheet.h"
#include "support/TestSupport.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace services;

TEST(LocalShareSheetTest, KeepsRequestsAttachesOnlyFilesThatExistAndAnswersInOrder) {
    testsupport::LogCapture log;
    testsupport::TempDir dir;
    std::ofstream(dir.File("data.save")) << "x";
    LocalShareSheet sheet;
    std::vector<std::string> answers;
    ShareRequest first;
    first.files = {{dir.File("data.save"), ""}, {dir.File("missing.save"), ""}};
    first.subject = "Help";
    first.callback = [&](ShareResult r, const std::string& target) {
        answers.push_back(std::to_string(static_cast<int>(r)) + target);
    };
    sheet.Share(first);
    ShareRequest second = first;
    second.files.clear();
    sheet.Share(second);
    ASSERT_EQ(sheet.Requests().size(), 2u);
    ASSERT_EQ(sheet.Requests()[0].files.size(), 1u);
    EXPECT_EQ(sheet.Requests()[0].files[0].path, dir.File("data.save"));
    EXPECT_TRUE(log->Contains(sys::LogLevel::Warning, "Share sheet: " + dir.File("missing.save") +
                                                          " does not exist and is not attached"));
    EXPECT_EQ(sheet.PendingCount(), 2u);
    EXPECT_TRUE(sheet.Respond(ShareResult::Shared, "Mail"));
    EXPECT_TRUE(sheet.Respond(ShareResult::NotShared, ""));
    // Both pending requests are answered by now, so no callback is left to run.
    EXPECT_FALSE(sheet.Respond(ShareResult::Shared, "Mail"));
    // An answer is the result's number followed by the target: Shared is 1, NotShared is 2 with an
    // empty target.
    EXPECT_EQ(answers, (std::vector<std::string>{"1Mail", "2"}));
}

TEST(ShareSheetTest, CurrentIsARecordingStandInUntilReplaced) {
    auto mine = sys::MakeRef<LocalShareSheet>();
    ShareSheet::SetCurrent(mine);
    EXPECT_EQ(ShareSheet::CurrentRef(), mine);
    ShareSheet::SetCurrent(nullptr);
    EXPECT_NE(ShareSheet::CurrentRef(), mine);
    EXPECT_NE(dynamic_cast<LocalShareSheet*>(&ShareSheet::Current()), nullptr);
}
