/*
 * Ends a start inside the Initialize call, setting the initialised flag before the callback can
 * read it.
 */
#include "services/social/SocialSdk.h"

namespace services {

void LocalSocialSdk::Initialize(std::function<void()> callback) {
    ++initializeCount_;
    if (outcome_ == StartOutcome::NeverAnswer) {
        return;
    }
    initialized_ = outcome_ == StartOutcome::Start;
    if (callback) {
        callback();
    }
}

} // namespace services
