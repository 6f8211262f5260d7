/*
 * Signs the player in by trading a games-account login for a server code and wrapping that code in
 * a back-end credential. On bootstrap an existing full account is accepted as it is; otherwise the
 * credential flow runs, and if it fails an anonymous user carries on while a player with no user
 * is sent to the sign-in page. The coroutines that need the service are static and hold a counted
 * reference to it, which keeps it alive across their awaits.
 */
#include "SignIn/AndroidSignInService.h"

namespace Kavo::SignIn {

AndroidSignInService::AndroidSignInService(std::string savedUserId,
                                           sys::Ref<PlayerPrefs::PlayerPrefsController> playerPrefsController,
                                           sys::Ref<services::IPlayGamesClient> playGames)
    : SignInService(std::move(savedUserId), std::move(playerPrefsController)),
      playGames_(playGames ? std::move(playGames) : sys::MakeRef<services::LocalPlayGamesClient>()) {}

tasks::Task<sys::Ref<services::Credential>>
AndroidSignInService::GetCredential(sys::Ref<services::IPlayGamesClient> playGames) {
    playGames->Activate();
    const services::PlayGamesStatus status = co_await playGames->Authenticate();
    std::string code;
    if (status == services::PlayGamesStatus::Success) {
        code = co_await playGames->RequestServerSideAccess(true);
    }
    // Covers both a failed login, where the code was never requested, and a successful one that
    // yielded no code.
    if (code.empty()) {
        co_return nullptr;
    }
    auto credential = sys::MakeRef<services::Credential>();
    credential->ProviderId = services::ProviderIds::PlayGames;
    credential->Token = code;
    co_return credential;
}

tasks::Task<SignInResult> AndroidSignInService::InternalSignInWithAuthProvider() {
    return RunInternal(Self());
}

tasks::Task<SignInResult> AndroidSignInService::RunInternal(sys::Ref<AndroidSignInService> self) {
    auto credential = co_await GetCredential(self->playGames_);
    // The service may have been disposed during the await.
    self->ThrowIfDisposed();
    if (!credential || !credential->IsValid()) {
        co_return SignInResult::Error;
    }
    auto user = self->CurrentUser();
    // Noted before signing in, because afterwards the current user is the new account. With no
    // earlier user, no restart is requested.
    const bool wasSignedIn = user != nullptr;
    if (user && !user->IsAnonymous) {
        throw sys::InvalidOperationException("User is already signed in with a non anonymous account!");
    }
    const SignInResult result = co_await self->SignInWithCredential(credential);
    // The account replaced the anonymous user: the start-up must run again for the new one.
    if (result == SignInResult::Success && wasSignedIn) {
        self->RaiseRequestResetBootstrapping();
    }
    co_return result;
}

tasks::Task<SignInResult>
AndroidSignInService::TryAuthenticateOnBootstrap(sys::Ref<services::ICloudAuth> auth) {
    return RunBootstrap(Self(), std::move(auth));
}

tasks::Task<SignInResult> AndroidSignInService::RunBootstrap(sys::Ref<AndroidSignInService> self,
                                                             sys::Ref<services::ICloudAuth> auth) {
    auto user = auth->CurrentUser();
    // RunInternal throws for a non-anonymous user, so such a user must not get that far.
    if (user && !user->IsAnonymous) {
        self->Complete(SignInResult::Success);
        co_return SignInResult::Success;
    }
    const SignInResult result = co_await self->InternalSignInWithAuthProvider();
    if (result != SignInResult::Success) {
        // Read again, since the user may have changed during the sign-in attempt.
        user = auth->CurrentUser();
        if (user && user->IsAnonymous) {
            self->Complete(SignInResult::Success);
        } else {
            co_await self->OpenSignInPageAndWait();
        }
    }
    // Success is returned after a failed attempt too, as the anonymous user or the sign-in page
    // has settled it by then.
    co_return SignInResult::Success;
}

} // namespace Kavo::SignIn
