// The cloud back-end's authentication: a current user, anonymous sign-in, sign-in with a provider's
// credential, linking a credential to the current user, and sign-out. LocalCloudAuth stands in for
// it: a small user table, every call recorded, and each answer scriptable (success, cancelled, or
// failed with a message and inner errors), given on a later frame.
#pragma once

#include "system/Exceptions.h"
#include "system/Object.h"
#include "tasks/Task.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace services {

struct AuthUser final : sys::Object {
    AuthUser(std::string userId, bool isAnonymous) : UserId(std::move(userId)), IsAnonymous(isAnonymous) {}
    std::string UserId;
    bool IsAnonymous;
};

// A provider's proof of an account, as the back-end takes it.
struct Credential final : sys::Object {
    std::string ProviderId;
    // The provider's token (a server code, an identity token) that names the account.
    std::string Token;
    std::string RawNonce;
    std::string AuthorizationCode;
    bool Valid = true;
    bool IsValid() const { return Valid && !ProviderId.empty(); }
};

namespace ProviderIds {
inline constexpr const char* PlayGames = "playgames.google.com";
inline constexpr const char* Apple = "apple.com";
} // namespace ProviderIds

// One cause inside a failed call. An account-link error may carry the credential of the account
// that already holds the provider's login.
struct AuthInnerError {
    std::string message;
    bool isAccountLinkError = false;
    sys::Ref<Credential> updatedCredential;
};

class AuthException : public sys::Exception {
public:
    AuthException(std::string message, std::vector<AuthInnerError> innerErrors = {})
        : sys::Exception(std::move(message)), innerErrors_(std::move(innerErrors)) {}
    const std::vector<AuthInnerError>& InnerErrors() const { return innerErrors_; }
    const char* KindName() const noexcept override { return "FirebaseException"; }

private:
    std::vector<AuthInnerError> innerErrors_;
};

// Every call completes on the main loop; a cancelled one ends Canceled, a failed one with
// AuthException.
class ICloudAuth : public virtual sys::Object {
public:
    // Null when nobody is signed in.
    virtual sys::Ref<AuthUser> CurrentUser() const = 0;
    virtual tasks::Task<sys::Ref<AuthUser>> SignInAnonymouslyAsync() = 0;
    virtual tasks::Task<sys::Ref<AuthUser>> SignInWithCredentialAsync(sys::Ref<Credential> credential) = 0;
    // Adds the credential's login to `user`, which keeps its id and is no longer anonymous.
    virtual tasks::Task<sys::Ref<AuthUser>> LinkWithCredentialAsync(sys::Ref<AuthUser> user,
                                                                    sys::Ref<Credential> credential) = 0;
    virtual void SignOut() = 0;
};

class LocalCloudAuth final : public ICloudAuth {
public:
    enum class Operation { SignInAnonymously, SignInWithCredential, Link };
    enum class Outcome { Success, Cancelled, Failed };
    struct Answer {
        Outcome outcome = Outcome::Success;
        std::string message;
        std::vector<AuthInnerError> innerErrors;
        // Frames until the answer (0: at once).
        std::int32_t frames = 1;
    };

    LocalCloudAuth();

    sys::Ref<AuthUser> CurrentUser() const override;
    tasks::Task<sys::Ref<AuthUser>> SignInAnonymouslyAsync() override;
    tasks::Task<sys::Ref<AuthUser>> SignInWithCredentialAsync(sys::Ref<Credential> credential) override;
    tasks::Task<sys::Ref<AuthUser>> LinkWithCredentialAsync(sys::Ref<AuthUser> user,
                                                            sys::Ref<Credential> credential) override;
    void SignOut() override;

    // --- scripting, for tests ---
    // The next call of `operation` answers so; calls beyond the queued answers succeed.
    void ScriptNext(Operation operation, Answer answer);
    // Starts signed in as that user (an account's id is bound to `token` of `providerId`).
    void SetCurrentUser(const std::string& userId, bool isAnonymous);
    // An account the back-end already knows, reached by signing in with (providerId, token).
    void AddAccount(const std::string& providerId, const std::string& token, const std::string& userId);
    // "SignInAnonymously", "SignInWithCredential:<provider>:<token>", "Link:<provider>:<token>",
    // "SignOut", in call order.
    const std::vector<std::string>& Calls() const;
    // The credentials of the sign-ins and links asked for, in call order.
    const std::vector<sys::Ref<Credential>>& Credentials() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace services
