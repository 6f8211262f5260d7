/*
 * Signs the player in with an Apple credential and ties it to the cloud user. Both entry points
 * rely on TryExistingCredentials, which checks the remembered id and then tries a quick login.
 * Without a success there, RunBootstrap loads the sign-in page and waits on a completion source,
 * while RunInternal asks for a full login unless the player cancelled. The page's button leads to
 * RunInternal, which picks up that same pending source, so settling it also releases the
 * bootstrap.
 */
#include "SignIn/IosSignInService.h"

#include "Cryptography/Encryption.h"
#include "Cryptography/RandomStringGenerator.h"
#include "rx/FrameStreams.h"
#include "system/Format.h"
#include "system/Log.h"

namespace Kavo::SignIn {

namespace {

std::string Text(const std::vector<std::uint8_t>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

std::string DescribeLoginError(const services::AppleLoginAnswer& answer) {
    return "Authorization error " + std::to_string(answer.errorCode);
}

} // namespace

IosSignInService::IosSignInService(std::string savedAppleUserId, std::string savedUserId,
                                   sys::Ref<PlayerPrefs::PlayerPrefsController> playerPrefsController,
                                   sys::Ref<services::IAppleAuthClient> appleAuthManager)
    : SignInService(std::move(savedUserId), std::move(playerPrefsController)),
      appleUserId_(sys::MakeRef<rx::ReactiveProperty<std::string>>(std::move(savedAppleUserId))),
      appleAuthManager_(appleAuthManager ? std::move(appleAuthManager)
                                         : sys::MakeRef<services::LocalAppleAuthClient>()) {
    // The client delivers its answers only when updated: once a frame while the service lives.
    services::IAppleAuthClient* client = appleAuthManager_.get();
    // The lambda holds a raw pointer and does not keep the client alive; appleAuthManager_ does
    // that, and Dispose ends the subscription.
    appleAuthManagerUpdateSubscription_ =
        rx::EveryUpdate()->Subscribe([client](const std::int64_t&) { client->Update(); });
}

void IosSignInService::Dispose() {
    if (appleAuthManagerUpdateSubscription_) {
        appleAuthManagerUpdateSubscription_->Dispose();
    }
    SignInService::Dispose();
}

std::string IosSignInService::RawNonce() {
    return Cryptography::RandomStringGenerator::Generate(NonceLength, NonceCharacters);
}

tasks::Task<bool> IosSignInService::CheckCredentialStatus(sys::Ref<IosSignInService> self,
                                                          std::string appleUserId) {
    const services::AppleCredentialState state =
        co_await self->appleAuthManager_->GetCredentialState(appleUserId);
    // Only an authorized credential keeps the id; any other answer (revoked, not found, an error
    // or a state we do not know) counts as none, so the check always completes.
    if (state == services::AppleCredentialState::Authorized) {
        self->appleUserId_->SetValue(appleUserId);
        co_return true;
    }
    // Clearing the id makes the next TryExistingCredentials return None at once, and lets the next
    // bootstrap sign out a user left without an id.
    self->appleUserId_->SetValue("");
    co_return false;
}

tasks::Task<SignInResult> IosSignInService::TryQuickLogin(sys::Ref<IosSignInService> self) {
    const services::AppleLoginAnswer answer = co_await self->appleAuthManager_->QuickLogin();
    self->ThrowIfDisposed();
    switch (answer.kind) {
    case services::AppleLoginAnswer::Kind::AppleIdCredential: {
        const std::string rawNonce = RawNonce();
        self->appleUserId_->SetValue(answer.user);
        // A source of its own, not the service's pending one: if Authenticate reports Error here,
        // the pending one stays open and RunInternal can still settle it after a full login.
        auto source = sys::MakeRef<tasks::TaskCompletionSource<SignInResult>>();
        co_await Authenticate(self, answer, rawNonce, source);
        co_return co_await source->Task();
    }
    case services::AppleLoginAnswer::Kind::OtherCredential:
        LogException("TryAppleQuickLogin: Failed to sign in with apple! AppleIdCredential is null");
        co_return SignInResult::Error;
    case services::AppleLoginAnswer::Kind::Error:
        break;
    }
    if (answer.errorCode == services::AppleAuthorizationCanceled) {
        co_return SignInResult::Cancelled;
    }
    LogException("TryAppleQuickLogin: Failed to sign in with apple! AppleIdCredential is null");
    co_return SignInResult::Error;
}

// Ends in Success only with a user who is not anonymous, in Cancelled if the player dismissed the
// quick login, and otherwise in None, which tells the caller to go on. Error is never returned: a
// failed quick login is logged and becomes None.
tasks::Task<SignInResult> IosSignInService::TryExistingCredentials(sys::Ref<IosSignInService> self) {
    const std::string saved = self->appleUserId_->Value();
    if (saved.empty()) {
        co_return SignInResult::None;
    }
    const bool authorized = co_await CheckCredentialStatus(self, saved);
    auto user = self->CurrentUser();
    // An authorized credential is not enough by itself. With an anonymous user, for example, the
    // quick login below still has to run so that the credential gets linked.
    if (authorized && user && !user->IsAnonymous) {
        co_return SignInResult::Success;
    }
    const SignInResult result = co_await TryQuickLogin(self);
    if (result == SignInResult::Success) {
        user = self->CurrentUser();
        co_return user && !user->IsAnonymous ? SignInResult::Success : SignInResult::None;
    }
    co_return result == SignInResult::Cancelled ? SignInResult::Cancelled : SignInResult::None;
}

// Reports through source instead of a return value. Without a current user it signs in with the
// credential; with one it links the credential to that user.
tasks::Task<> IosSignInService::Authenticate(sys::Ref<IosSignInService> self,
                                             services::AppleLoginAnswer account, std::string rawNonce,
                                             Source source) {
    auto credential = sys::MakeRef<services::Credential>();
    credential->ProviderId = services::ProviderIds::Apple;
    credential->Token = Text(account.identityToken);
    credential->RawNonce = rawNonce;
    credential->AuthorizationCode = Text(account.authorizationCode);

    auto user = self->CurrentUser();
    if (!user) {
        // SignInWithCredential has already run Complete on success, so only the result is passed
        // on.
        const SignInResult result = co_await self->SignInWithCredential(credential);
        source->TrySetResult(result);
        co_return;
    }

    // The outcome is recorded and handled after the try, because C++ does not allow co_await
    // inside a catch handler and the fallback sign-in needs one.
    bool cancelled = false;
    std::exception_ptr failure;
    std::vector<services::AuthInnerError> innerErrors;
    try {
        co_await self->AuthRef()->LinkWithCredentialAsync(user, credential);
    } catch (const sys::OperationCanceledException&) {
        cancelled = true;
    } catch (const services::AuthException& e) {
        failure = std::current_exception();
        innerErrors = e.InnerErrors();
    } catch (...) {
        failure = std::current_exception();
    }
    self->ThrowIfDisposed();
    if (failure) {
        // The account already has a user of its own: sign in as that one instead.
        for (const auto& inner : innerErrors) {
            // Only a link error that carries a valid replacement credential can be used; the
            // others are skipped, and the candidates are tried in order until one signs in.
            if (!inner.isAccountLinkError || !inner.updatedCredential ||
                !inner.updatedCredential->IsValid()) {
                continue;
            }
            const SignInResult result = co_await self->SignInWithCredential(inner.updatedCredential);
            if (result == SignInResult::Success) {
                // Raised after SignInWithCredential has updated the ids, so observers that restart
                // the start-up already read the new user.
                self->RaiseRequestResetBootstrapping();
                source->TrySetResult(SignInResult::Success);
                co_return;
            }
        }
    }
    if (cancelled) {
        source->TrySetResult(SignInResult::Cancelled);
    } else if (failure) {
        LogException(sys::Format("Failed to sign in to firebase with apple sign in! {0}", Describe(failure)));
        source->TrySetResult(SignInResult::Error);
    } else {
        // Linking went straight to the back-end, so the state is updated here. Complete settles
        // only signInTcs_; the next line is what settles the separate source of a quick login, and
        // it changes nothing if source is signInTcs_ itself.
        self->Complete(SignInResult::Success);
        source->TrySetResult(SignInResult::Success);
    }
}

tasks::Task<SignInResult> IosSignInService::InternalSignInWithAuthProvider() {
    return RunInternal(Self());
}

tasks::Task<SignInResult> IosSignInService::RunInternal(sys::Ref<IosSignInService> self) {
    // RunBootstrap may be waiting on the pending source. Replacing it would leave that wait
    // without an answer, so a new one is made only when none is open.
    Source source = self->PendingSignInTcs();
    if (!source) {
        source = self->NewSignInTcs();
    }
    const SignInResult existing = co_await TryExistingCredentials(self);
    if (existing == SignInResult::Success || existing == SignInResult::Cancelled) {
        self->Complete(existing);
        // Needed for Cancelled, as Complete settles the source on Success alone.
        source->TrySetResult(existing);
        co_return existing;
    }
    // The login request carries only the hash, while the raw value goes with the credential, so
    // the back-end can hash it and compare it with the one in the identity token.
    const std::string rawNonce = RawNonce();
    const services::AppleLoginAnswer answer = co_await self->appleAuthManager_->LoginWithAppleId(
        true, Cryptography::Encryption::GenerateSHA256Hash(rawNonce));
    self->ThrowIfDisposed();
    // Each case has to settle source, or the await at the end would never finish.
    switch (answer.kind) {
    case services::AppleLoginAnswer::Kind::AppleIdCredential:
        self->appleUserId_->SetValue(answer.user);
        co_await Authenticate(self, answer, rawNonce, source);
        break;
    case services::AppleLoginAnswer::Kind::OtherCredential:
        LogException(
            "InternalSignInWithAuthProvider: Failed to sign in with apple! AppleIdCredential is null");
        source->TrySetResult(SignInResult::Error);
        break;
    case services::AppleLoginAnswer::Kind::Error:
        LogException(sys::Format("InternalSignInWithAuthProvider: Failed to sign in with apple! {0}",
                                 DescribeLoginError(answer)));
        source->TrySetResult(answer.errorCode == services::AppleAuthorizationCanceled
                                 ? SignInResult::Cancelled
                                 : SignInResult::Error);
        // Does not override a Cancelled set just above: for Error, Complete only reads the current
        // user again and clears isSigningIn_.
        self->Complete(SignInResult::Error);
        break;
    }
    co_return co_await source->Task();
}

tasks::Task<SignInResult> IosSignInService::TryAuthenticateOnBootstrap(sys::Ref<services::ICloudAuth> auth) {
    return RunBootstrap(Self(), std::move(auth));
}

tasks::Task<SignInResult> IosSignInService::RunBootstrap(sys::Ref<IosSignInService> self,
                                                         sys::Ref<services::ICloudAuth> auth) {
    std::exception_ptr failure;
    try {
        auto user = auth->CurrentUser();
        // An anonymous player who has completed a sign-in before is let through without seeing the
        // page again.
        if (user && user->IsAnonymous && self->Prefs().GetBool(HasSeenSignInPageKey, false)->Value()) {
            co_return SignInResult::Success;
        }
        // Without a remembered id the user cannot be matched to an Apple account, so the start
        // begins signed out. This also covers an anonymous user whose page flag is not set.
        if (self->appleUserId_->Value().empty() && user) {
            auth->SignOut();
            self->SetIsSignedIn(false);
        }
        const SignInResult existing = co_await TryExistingCredentials(self);
        if (existing == SignInResult::Success) {
            self->Complete(SignInResult::Success);
            co_return SignInResult::Success;
        }
        co_await self->LoadSignInPage();
        // Waiting on a source rather than on isSignedIn_ lets the page end the bootstrap with
        // Cancelled or Error too. Playing without an account settles it through Complete.
        auto source = self->NewSignInTcs();
        co_return co_await source->Task();
    } catch (...) {
        failure = std::current_exception();
    }
    if (IsCancellation(failure)) {
        std::rethrow_exception(failure);
    }
    LogException("TryAuthenticateWithAuthProvider: Failed to authenticate in with apple! " +
                 Describe(failure));
    co_return SignInResult::Error;
}

} // namespace Kavo::SignIn
