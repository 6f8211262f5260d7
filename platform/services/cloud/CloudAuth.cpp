#include "services/cloud/CloudAuth.h"

#include "tasks/Awaitables.h"

namespace services {

struct LocalCloudAuth::State {
    sys::Ref<AuthUser> current;
    std::map<std::string, std::string> accounts;
    std::map<Operation, std::deque<Answer>> scripts;
    std::vector<std::string> calls;
    std::vector<sys::Ref<Credential>> credentials;
    std::int32_t nextId = 1;

    Answer Next(Operation operation) {
        auto& queue = scripts[operation];
        if (queue.empty()) {
            return {};
        }
        Answer answer = std::move(queue.front());
        queue.pop_front();
        return answer;
    }
    std::string NewId(const char* prefix) { return prefix + std::to_string(nextId++); }
};

namespace {

std::string AccountKey(const Credential& credential) {
    return credential.ProviderId + ":" + credential.Token;
}

// Waits the scripted frames and ends as scripted; on success the caller's change is applied then.
tasks::Task<> Settle(LocalCloudAuth::Answer answer) {
    if (answer.frames > 0) {
        co_await tasks::DelayFrame(answer.frames);
    }
    if (answer.outcome == LocalCloudAuth::Outcome::Cancelled) {
        throw sys::OperationCanceledException();
    }
    if (answer.outcome == LocalCloudAuth::Outcome::Failed) {
        throw AuthException(answer.message, answer.innerErrors);
    }
}

tasks::Task<sys::Ref<AuthUser>> AnonymousAnswer(std::shared_ptr<LocalCloudAuth::State> state,
                                                LocalCloudAuth::Answer answer) {
    co_await Settle(std::move(answer));
    state->current = sys::MakeRef<AuthUser>(state->NewId("anon-"), true);
    co_return state->current;
}

tasks::Task<sys::Ref<AuthUser>> CredentialAnswer(std::shared_ptr<LocalCloudAuth::State> state,
                                                 LocalCloudAuth::Answer answer,
                                                 sys::Ref<Credential> credential) {
    co_await Settle(std::move(answer));
    if (!credential || !credential->IsValid()) {
        throw AuthException("The supplied auth credential is malformed or has expired.");
    }
    auto [it, added] = state->accounts.emplace(AccountKey(*credential), std::string());
    if (added) {
        it->second = state->NewId("user-");
    }
    state->current = sys::MakeRef<AuthUser>(it->second, false);
    co_return state->current;
}

tasks::Task<sys::Ref<AuthUser>> LinkAnswer(std::shared_ptr<LocalCloudAuth::State> state,
                                           LocalCloudAuth::Answer answer, sys::Ref<AuthUser> user,
                                           sys::Ref<Credential> credential) {
    co_await Settle(std::move(answer));
    if (!credential || !credential->IsValid()) {
        throw AuthException("The supplied auth credential is malformed or has expired.");
    }
    if (!user || state->current != user) {
        throw AuthException("This operation is sensitive and requires a signed-in user.");
    }
    state->accounts[AccountKey(*credential)] = user->UserId;
    state->current = sys::MakeRef<AuthUser>(user->UserId, false);
    co_return state->current;
}

std::string Describe(const char* operation, const sys::Ref<Credential>& credential) {
    return std::string(operation) + ":" + (credential ? AccountKey(*credential) : std::string("null"));
}

} // namespace

LocalCloudAuth::LocalCloudAuth() : state_(std::make_shared<State>()) {}

sys::Ref<AuthUser> LocalCloudAuth::CurrentUser() const {
    return state_->current;
}

tasks::Task<sys::Ref<AuthUser>> LocalCloudAuth::SignInAnonymouslyAsync() {
    state_->calls.push_back("SignInAnonymously");
    return AnonymousAnswer(state_, state_->Next(Operation::SignInAnonymously));
}

tasks::Task<sys::Ref<AuthUser>> LocalCloudAuth::SignInWithCredentialAsync(sys::Ref<Credential> credential) {
    state_->calls.push_back(Describe("SignInWithCredential", credential));
    state_->credentials.push_back(credential);
    return CredentialAnswer(state_, state_->Next(Operation::SignInWithCredential), std::move(credential));
}

tasks::Task<sys::Ref<AuthUser>> LocalCloudAuth::LinkWithCredentialAsync(sys::Ref<AuthUser> user,
                                                                        sys::Ref<Credential> credential) {
    state_->calls.push_back(Describe("Link", credential));
    state_->credentials.push_back(credential);
    return LinkAnswer(state_, state_->Next(Operation::Link), std::move(user), std::move(credential));
}

void LocalCloudAuth::SignOut() {
    state_->calls.push_back("SignOut");
    state_->current = nullptr;
}

void LocalCloudAuth::ScriptNext(Operation operation, Answer answer) {
    state_->scripts[operation].push_back(std::move(answer));
}

void LocalCloudAuth::SetCurrentUser(const std::string& userId, bool isAnonymous) {
    state_->current = sys::MakeRef<AuthUser>(userId, isAnonymous);
}

void LocalCloudAuth::AddAccount(const std::string& providerId, const std::string& token,
                                const std::string& userId) {
    state_->accounts[providerId + ":" + token] = userId;
}

const std::vector<std::string>& LocalCloudAuth::Calls() const {
    return state_->calls;
}

} // namespace services

namespace services {
const std::vector<sys::Ref<Credential>>& LocalCloudAuth::Credentials() const {
    return state_->credentials;
}
} // namespace services
