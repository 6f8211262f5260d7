// The second mobile platform's account client: the credential state of a saved user id, a quick
// login with the credential the device holds, and a full login asking for the e-mail scope with a
// nonce's hash. Its answers are delivered only from Update, which its owner calls every frame.
// LocalAppleAuthClient stands in for it: answers are scripted, delivered at the first Update after
// the call's frame, and the calls (with the nonce hash received) are recorded.
#pragma once

#include "system/Object.h"
#include "tasks/Task.h"
#include "tasks/TaskCompletionSource.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace services {

enum class AppleCredentialState { Authorized, Revoked, NotFound, Transferred, Error };

// The login's answer: an account credential, another kind of credential, or an error code.
struct AppleLoginAnswer {
    enum class Kind { AppleIdCredential, OtherCredential, Error };
    Kind kind = Kind::AppleIdCredential;
    std::string user;
    std::vector<std::uint8_t> identityToken;
    std::vector<std::uint8_t> authorizationCode;
    // The authorization error's code; 1001 is the player's cancel.
    std::int32_t errorCode = 0;
};

inline constexpr std::int32_t AppleAuthorizationCanceled = 1001;

class IAppleAuthClient : public virtual sys::Object {
public:
    virtual tasks::Task<AppleCredentialState> GetCredentialState(const std::string& userId) = 0;
    virtual tasks::Task<AppleLoginAnswer> QuickLogin() = 0;
    virtual tasks::Task<AppleLoginAnswer> LoginWithAppleId(bool requestEmail,
                                                           const std::string& nonceHash) = 0;
    // Delivers the answers that have arrived.
    virtual void Update() = 0;
};

class LocalAppleAuthClient final : public IAppleAuthClient {
public:
    tasks::Task<AppleCredentialState> GetCredentialState(const std::string& userId) override;
    tasks::Task<AppleLoginAnswer> QuickLogin() override;
    tasks::Task<AppleLoginAnswer> LoginWithAppleId(bool requestEmail, const std::string& nonceHash) override;
    void Update() override;

    // The state answered for a user id (NotFound when none is set).
    void SetCredentialState(const std::string& userId, AppleCredentialState state) {
        states_[userId] = state;
    }
    // The next quick login / login answers so; by default a quick login fails with error 1000 and a
    // login succeeds as "apple-user".
    void ScriptQuickLogin(AppleLoginAnswer answer) { quick_.push_back(std::move(answer)); }
    void ScriptLogin(AppleLoginAnswer answer) { login_.push_back(std::move(answer)); }
    static AppleLoginAnswer Account(const std::string& user);
    static AppleLoginAnswer Failure(std::int32_t errorCode);

    // "GetCredentialState:<id>", "QuickLogin", "LoginWithAppleId:<email>", in call order.
    const std::vector<std::string>& Calls() const { return calls_; }
    const std::vector<std::string>& ReceivedNonceHashes() const { return nonceHashes_; }
    std::int32_t UpdateCount() const { return updates_; }

private:
    void Deliver(std::function<void()> answer);
    template <class T> tasks::Task<T> Answer(T value);
    static AppleLoginAnswer Next(std::deque<AppleLoginAnswer>& scripted, AppleLoginAnswer fallback);

    std::map<std::string, AppleCredentialState> states_;
    std::deque<AppleLoginAnswer> quick_;
    std::deque<AppleLoginAnswer> login_;
    std::vector<std::string> calls_;
    std::vector<std::string> nonceHashes_;
    // Answers with the update count from which they may be delivered.
    std::vector<std::pair<std::int32_t, std::function<void()>>> pending_;
    std::int32_t updates_ = 0;
};

} // namespace services
