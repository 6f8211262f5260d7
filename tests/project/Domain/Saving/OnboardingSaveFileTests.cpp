// The flows' save dictionary is no member of the save file: a game that binds flows keeps it in
// "onboarding.save" beside it, and a later run resumes from that file.
#include "Domain/Saving/FeatureSaveFile.h"
#include "SaveRig.h"
#include "common/Onboarding/OnboardingRig.h"

#include <gtest/gtest.h>

namespace {

using Kavo::Onboarding::OnboardingFlowSaveDataDictionary;
using OnboardingSaveFile = Kavo::Template::Saving::FeatureSaveFile<OnboardingFlowSaveDataDictionary>;

class OnboardingSaveFileTest : public ::testing::Test, public savetest::SaveRig {
protected:
    std::string File() const { return dir.File("onboarding.save"); }
    // Reads through the inner serializer, while the save file under test writes through the outer
    // one, whose `writes` count is compared below.
    std::shared_ptr<OnboardingFlowSaveDataDictionary> LoadRecords() {
        return OnboardingSaveFile::Load(serializer->inner, File(), clock->GetNowUTC());
    }

    testsupport::LogCapture log;
    sys::Ref<testsupport::RecordingAnalyticsService> recorder =
        sys::MakeRef<testsupport::RecordingAnalyticsService>();
};

TEST_F(OnboardingSaveFileTest, AFinishedStepIsWrittenAtTheEndOfItsFrameAndTheNextRunResumesThere) {
    {
        // The first run has its own block, so its records and controllers are gone before the file
        // is loaded again.
        auto records = LoadRecords();
        EXPECT_EQ(records->size(), 0u) << "no file: a new, empty dictionary";
        onboardingtest::FlowRun run(onboardingtest::TwoFlows(), records, recorder);
        auto file = sys::MakeRef<OnboardingSaveFile>(
            serializer, records, std::vector<sys::Ref<Kavo::Saving::ISaveDataController>>{run.saving},
            File());
        file->Initialize();
        Frame();
        // Starting the flows may already have caused a write, so later counts are compared with
        // this value and not with a fixed number.
        const int written = serializer->writes;
        run.factory->Go("intro");
        run.factory->Go("shop");
        EXPECT_TRUE(file->IsWritePending());
        Frame();
        EXPECT_EQ(serializer->writes, written + 1) << "one write for the frame's changes";
        run.End();
        file->Dispose();
    }
    auto records = LoadRecords();
    ASSERT_EQ(records->keys(), (std::vector<std::string>{"intro", "shop"}));
    // One Go() moved the intro to index 1 but finished the shop flow, so the file holds one open
    // and one completed record.
    EXPECT_EQ(records->at("intro").CurrentStepIndex, 1);
    EXPECT_FALSE(records->at("intro").IsCompleted);
    EXPECT_TRUE(records->at("shop").IsCompleted);

    onboardingtest::FlowRun again(onboardingtest::TwoFlows(), records, recorder);
    Frame();
    // The intro resumes at index 1, not 0, and the completed shop flow is not called at all.
    EXPECT_EQ(again.factory->calls, std::vector<std::string>{"intro:1"});
    EXPECT_TRUE(log->Messages(sys::LogLevel::Error).empty());
}

} // namespace
