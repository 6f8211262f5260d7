// The device store's in-app review: requesting the review flow answers the flow's information or
// an error code, and launching the flow answers an error code. LocalInAppReview stands in for it:
// both answer on the next frame with a scripted code (NoError by default), and the calls are counted.
#pragma once

#include "system/Object.h"
#include "tasks/Task.h"

#include <cstdint>
#include <string>

namespace services {

enum class ReviewErrorCode : std::int32_t {
    NoError = 0,
    ErrorRequestingFlow = 1,
    ErrorLaunchingFlow = 2,
    PlayStoreNotFound = 3,
};

// "NoError", "ErrorRequestingFlow", "ErrorLaunchingFlow", "PlayStoreNotFound".
const char* ToString(ReviewErrorCode code);

struct ReviewInfo {
    std::string token;
};

struct ReviewFlowAnswer {
    ReviewErrorCode error = ReviewErrorCode::NoError;
    ReviewInfo info;
};

class IInAppReview : public virtual sys::Object {
public:
    virtual tasks::Task<ReviewFlowAnswer> RequestReviewFlow() = 0;
    virtual tasks::Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info) = 0;
};

class LocalInAppReview final : public IInAppReview {
public:
    tasks::Task<ReviewFlowAnswer> RequestReviewFlow() override;
    tasks::Task<ReviewErrorCode> LaunchReviewFlow(ReviewInfo info) override;

    void SetRequestError(ReviewErrorCode code) { requestError_ = code; }
    void SetLaunchError(ReviewErrorCode code) { launchError_ = code; }
    // Frames until each answer (1 by default).
    void SetAnswerFrames(std::int32_t frames) { frames_ = frames; }
    std::int32_t Requests() const { return requests_; }
    std::int32_t Launches() const { return launches_; }

private:
    ReviewErrorCode requestError_ = ReviewErrorCode::NoError;
    ReviewErrorCode launchError_ = ReviewErrorCode::NoError;
    std::int32_t frames_ = 1;
    std::int32_t requests_ = 0;
    std::int32_t launches_ = 0;
};

} // namespace services
