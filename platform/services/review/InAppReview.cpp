/*
 * Answers review requests and launches with scripted codes after a set number of frames, counting
 * each call as it is made.
 */
#include "services/review/InAppReview.h"

#include "tasks/Awaitables.h"

namespace services {

namespace {

template <class T> tasks::Task<T> Later(T value, std::int32_t frames) {
    if (frames > 0) {
        // Reached only for a positive count; zero or less skips the wait.
        co_await tasks::DelayFrame(frames);
    }
    co_return value;
}

} // namespace

const char* ToString(ReviewErrorCode code) {
    switch (code) {
    case ReviewErrorCode::NoError:
        return "NoError";
    case ReviewErrorCode::ErrorRequestingFlow:
        return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow:
        return "ErrorLaunchingFlow";
    case ReviewErrorCode::PlayStoreNotFound:
        return "PlayStoreNotFound";
    }
    return "NoError";
}

tasks::Task<ReviewFlowAnswer> LocalInAppReview::RequestReviewFlow() {
    ++requests_;
    // The code and delay are copied at the call, so later setters affect only later requests. The
    // info is filled in even with an error code, so callers must check the code first.
    return Later(ReviewFlowAnswer{requestError_, ReviewInfo{"review-info"}}, frames_);
}

tasks::Task<ReviewErrorCode> LocalInAppReview::LaunchReviewFlow(ReviewInfo) {
    ++launches_;
    return Later(launchError_, frames_);
}

} // namespace services
