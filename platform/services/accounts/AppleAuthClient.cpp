/*
 * Imitates an account service with scripted answers. Each call records itself, fixes its answer at
 * once and returns a task that is still pending; the closure that completes the task waits in
 * pending_ until Update finds it due. Without calls to Update no task ever completes.
 */
#include "services/accounts/AppleAuthClient.h"

namespace services {

namespace {

template <class T> tasks::Task<T> Pending(std::function<void()>& deliver, T value) {
    tasks::TaskCompletionSource<T> source;
    // The closure owns copies of the source and the value, since it runs long after this function
    // has returned.
    deliver = [source, value]() mutable { source.TrySetResult(value); };
    return source.Task();
}

} // namespace

AppleLoginAnswer LocalAppleAuthClient::Account(const std::string& user) {
    AppleLoginAnswer answer;
    // The kind is left at its default, AppleIdCredential, which makes this a successful login.
    answer.user = user;
    const std::string token = "token-" + user;
    const std::string code = "code-" + user;
    answer.identityToken.assign(token.begin(), token.end());
    answer.authorizationCode.assign(code.begin(), code.end());
    return answer;
}

AppleLoginAnswer LocalAppleAuthClient::Failure(std::int32_t errorCode) {
    AppleLoginAnswer answer;
    answer.kind = AppleLoginAnswer::Kind::Error;
    answer.errorCode = errorCode;
    return answer;
}

void LocalAppleAuthClient::Deliver(std::function<void()> answer) {
    // Not at this frame's update: the platform answers later.
    pending_.emplace_back(updates_ + 1, std::move(answer));
}

template <class T> tasks::Task<T> LocalAppleAuthClient::Answer(T value) {
    std::function<void()> deliver;
    // Pending fills in deliver, so it has to run before deliver is moved into the queue.
    auto task = Pending(deliver, std::move(value));
    Deliver(std::move(deliver));
    return task;
}

AppleLoginAnswer LocalAppleAuthClient::Next(std::deque<AppleLoginAnswer>& scripted,
                                            AppleLoginAnswer fallback) {
    // Scripted answers are used up one per call, in the order they were added; after that the
    // fallback applies again.
    if (scripted.empty()) {
        return fallback;
    }
    AppleLoginAnswer answer = std::move(scripted.front());
    scripted.pop_front();
    return answer;
}

tasks::Task<AppleCredentialState> LocalAppleAuthClient::GetCredentialState(const std::string& userId) {
    calls_.push_back("GetCredentialState:" + userId);
    auto it = states_.find(userId);
    // The state is looked up now, so a SetCredentialState made before delivery does not change
    // this answer.
    return Answer(it == states_.end() ? AppleCredentialState::NotFound : it->second);
}

tasks::Task<AppleLoginAnswer> LocalAppleAuthClient::QuickLogin() {
    calls_.push_back("QuickLogin");
    return Answer(Next(quick_, Failure(1000)));
}

tasks::Task<AppleLoginAnswer> LocalAppleAuthClient::LoginWithAppleId(bool requestEmail,
                                                                     const std::string& nonceHash) {
    calls_.push_back(std::string("LoginWithAppleId:") + (requestEmail ? "email" : "none"));
    nonceHashes_.push_back(nonceHash);
    return Answer(Next(login_, Account("apple-user")));
}

void LocalAppleAuthClient::Update() {
    // Counted before the scan: a call made at count 4 is stored with 5 and falls due when the
    // count reaches 5.
    ++updates_;
    // Due answers are moved out before any runs, because an answer that starts a new call appends
    // to pending_, which must not change during the scan.
    std::vector<std::function<void()>> due;
    std::erase_if(pending_, [&](auto& entry) {
        if (entry.first > updates_) {
            return false;
        }
        due.push_back(std::move(entry.second));
        return true;
    });
    // Answers may start new calls, which wait for a later update.
    for (auto& answer : due) {
        answer();
    }
}

} // namespace services
