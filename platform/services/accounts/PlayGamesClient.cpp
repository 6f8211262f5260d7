/*
 * Answers sign-in and server-code requests with preset values: the call is recorded at once and
 * its answer follows a frame later.
 */
#include "services/accounts/PlayGamesClient.h"

#include "tasks/Awaitables.h"

namespace services {

namespace {

// Takes the value by copy, so an answer already pending is not changed by a later setter call.
template <class T> tasks::Task<T> NextFrameAnswer(T value) {
    co_await tasks::NextFrame();
    co_return value;
}

} // namespace

tasks::Task<PlayGamesStatus> LocalPlayGamesClient::Authenticate() {
    calls_.push_back("Authenticate");
    return NextFrameAnswer(status_);
}

tasks::Task<std::string> LocalPlayGamesClient::RequestServerSideAccess(bool forceRefreshToken) {
    calls_.push_back(std::string("RequestServerSideAccess:") + (forceRefreshToken ? "true" : "false"));
    return NextFrameAnswer(code_);
}

} // namespace services
