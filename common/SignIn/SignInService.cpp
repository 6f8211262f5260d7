/*
 * Runs sign-in attempts against the cloud back-end and publishes who is signed in. Initialize
 * starts the automatic attempt, which the variant carries out in TryAuthenticateOnBootstrap; the
 * page's buttons start account or anonymous sign-ins alongside it. Successful attempts meet in
 * Complete, which updates the state and settles signInTcs_, where a bootstrap may be waiting.
 * Static coroutines hold a reference to the service across suspensions, and ThrowIfDisposed after
 * an await keeps a disposed service from changing its state.
 */
#include "SignIn/SignInService.h"

#include "engine/SceneManager.h"
#include "services/cloud/CloudBackend.h"
#include "system/Format.h"
#include "system/Log.h"
#include "tasks/Awaitables.h"

namespace Kavo::SignIn {

const char* ToString(SignInResult result) {
    switch (result) {
    case SignInResult::None:
        return "None";
    case SignInResult::Success:
        return "Success";
    case SignInResult::Cancelled:
        return "Cancelled";
    case SignInResult::Error:
        return "Error";
    }
    return "None";
}

// The saved id seeds both userId_ and firebaseUserId_, so the last known user can be read before
// any sign-in completes.
SignInService::SignInService(std::string savedUserId,
                             sys::Ref<PlayerPrefs::PlayerPrefsController> playerPrefsController)
    : userId_(savedUserId), firebaseUserId_(sys::MakeRef<rx::ReactiveProperty<std::string>>(savedUserId)),
      playerPrefsController_(std::move(playerPrefsController)), auth_(services::CloudBackend::AuthRef()) {}

std::string SignInService::Describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return sys::Log::Describe(e);
    } catch (...) {
        return "Exception: unknown error";
    }
}

void SignInService::LogException(const std::string& message) {
    sys::Log::Write(sys::LogLevel::Exception, message);
}

// The failure must not be null, since rethrowing a null exception_ptr is undefined.
bool SignInService::IsCancellation(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const sys::OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

void SignInService::Initialize() {
    auto user = CurrentUser();
    isSignedIn_->SetValue(user != nullptr);
    if (user) {
        isSignedInAnonymous_->SetValue(user->IsAnonymous);
    }
    // The isSigningIn_ check avoids starting a second attempt, which RunAutomaticSignIn would
    // refuse with an exception.
    if (!isSignedIn_->Value() && !isSigningIn_) {
        TryAutomaticSignIn().Forget();
    }
}

void SignInService::Dispose() {
    // The token is cancelled first, so code woken by the cancelled source already finds IsDisposed
    // true.
    lifetime_->Cancel();
    if (signInTcs_) {
        signInTcs_->TrySetCanceled();
    }
}

void SignInService::ThrowIfDisposed() const {
    if (IsDisposed()) {
        throw sys::OperationCanceledException();
    }
}

sys::Ref<tasks::TaskCompletionSource<SignInResult>> SignInService::PendingSignInTcs() const {
    return signInTcs_ && !signInTcs_->IsCompleted() ? signInTcs_ : nullptr;
}

sys::Ref<tasks::TaskCompletionSource<SignInResult>> SignInService::NewSignInTcs() {
    // The previous source is dropped without being settled; a caller that may have someone waiting
    // on it should ask PendingSignInTcs first.
    signInTcs_ = sys::MakeRef<tasks::TaskCompletionSource<SignInResult>>();
    if (IsDisposed()) {
        // After disposal nothing would settle the new source, so it starts out cancelled and
        // whoever awaits it is released.
        signInTcs_->TrySetCanceled();
    }
    return signInTcs_;
}

// The current user counts for more than the result. Success without a user takes the lower path
// and publishes signed out, while Cancelled with an anonymous user still there publishes signed
// in. The lower path leaves signInTcs_ alone, so callers settle it themselves.
void SignInService::Complete(SignInResult result) {
    auto user = CurrentUser();
    if (result == SignInResult::Success && user) {
        userId_ = user->UserId;
        firebaseUserId_->SetValue(user->UserId);
        sys::Log::Info("Signed in with user id: " + userId_);
        if (signInTcs_) {
            signInTcs_->TrySetResult(SignInResult::Success);
        }
        isSignedInAnonymous_->SetValue(user->IsAnonymous);
        playerPrefsController_->SetBool(HasSeenSignInPageKey, true);
        // Set after the ids and the anonymous flag, so that an observer of isSignedIn_ reads
        // values that belong to the new user.
        isSignedIn_->SetValue(true);
        isSigningIn_ = false;
        return;
    }
    isSigningIn_ = false;
    isSignedIn_->SetValue(user != nullptr);
    if (user) {
        isSignedInAnonymous_->SetValue(user->IsAnonymous);
        userId_ = user->UserId;
        firebaseUserId_->SetValue(user->UserId);
    }
}

tasks::Task<SignInResult> SignInService::TryAutomaticSignIn() {
    return RunAutomaticSignIn(shared_from_this());
}

tasks::Task<SignInResult> SignInService::RunAutomaticSignIn(sys::Ref<SignInService> self) {
    if (self->isSigningIn_) {
        throw sys::InvalidOperationException("Already signing in");
    }
    self->isSigningIn_ = true;
    sys::Log::Info("TrySignIn: Start sign in process");
    const SignInResult result = co_await self->TryAuthenticateOnBootstrap(self->auth_);
    self->ThrowIfDisposed();
    sys::Log::Info(sys::Format("TrySignIn: auth process finished {0}", Kavo::SignIn::ToString(result)));
    self->Complete(result);
    co_return result;
}

tasks::Task<SignInResult> SignInService::SignInWithAuthProvider() {
    if (providerSignIn_ && !providerSignIn_->IsCompleted()) {
        return *providerSignIn_;
    }
    auto run = RunSignInWithAuthProvider(shared_from_this());
    // A run that ended at once leaves nothing running.
    providerSignIn_ = run.IsCompleted() ? std::nullopt : std::optional(run);
    return run;
}

tasks::Task<SignInResult> SignInService::RunSignInWithAuthProvider(sys::Ref<SignInService> self) {
    const SignInResult result = co_await self->InternalSignInWithAuthProvider();
    self->ThrowIfDisposed();
    self->Complete(result);
    co_return result;
}

tasks::Task<SignInResult> SignInService::SignInAnonymous() {
    return RunSignInAnonymous(shared_from_this());
}

// An existing anonymous user is kept, along with its id; an account user is signed out and
// replaced by an anonymous one. A back-end failure leaves as an exception, not as Error.
tasks::Task<SignInResult> SignInService::RunSignInAnonymous(sys::Ref<SignInService> self) {
    auto user = self->CurrentUser();
    if (user && !user->IsAnonymous) {
        self->auth_->SignOut();
    }
    // Asks again instead of testing user, which still holds the account signed out just above.
    if (!self->CurrentUser()) {
        co_await self->auth_->SignInAnonymouslyAsync();
        self->ThrowIfDisposed();
    }
    self->Complete(SignInResult::Success);
    co_return SignInResult::Success;
}

tasks::Task<> SignInService::SignOutFromAuthProvider() {
    return RunSignOut(shared_from_this());
}

tasks::Task<> SignInService::RunSignOut(sys::Ref<SignInService> self) {
    self->isSigningIn_ = false;
    auto user = self->CurrentUser();
    if (!user) {
        throw sys::InvalidOperationException("Cannot sign out, with no user is signed in!");
    }
    if (user->IsAnonymous) {
        throw sys::InvalidOperationException("Cannot sign out, if user is anonymous!");
    }
    self->auth_->SignOut();
    // Lets the variant forget its account before the anonymous sign-in; the iOS one clears its
    // Apple id, so the next start does not try to reuse it.
    self->OnSignOutFromAuthProvider();
    co_await self->SignInAnonymous();
}

tasks::Task<SignInResult> SignInService::SignInWithCredential(sys::Ref<services::Credential> credential) {
    return RunSignInWithCredential(shared_from_this(), std::move(credential));
}

tasks::Task<SignInResult> SignInService::RunSignInWithCredential(sys::Ref<SignInService> self,
                                                                 sys::Ref<services::Credential> credential) {
    bool cancelled = false;
    std::exception_ptr failure;
    try {
        co_await self->auth_->SignInWithCredentialAsync(credential);
    } catch (const sys::OperationCanceledException&) {
        cancelled = true;
    } catch (...) {
        failure = std::current_exception();
    }
    // Checked before the recorded outcome: disposal has to stop the caller with an exception,
    // whereas a cancelled back-end call on a live service is an ordinary Cancelled.
    self->ThrowIfDisposed();
    if (cancelled) {
        co_return SignInResult::Cancelled;
    }
    if (failure) {
        LogException(sys::Format("Failed to sign in to firebase with {0}! {1}",
                                 credential ? credential->ProviderId : std::string(), Describe(failure)));
        co_return SignInResult::Error;
    }
    self->Complete(SignInResult::Success);
    co_return SignInResult::Success;
}

tasks::Task<> SignInService::OpenSignInPageAndWait() {
    return RunSignInPage(shared_from_this(), true);
}

tasks::Task<> SignInService::LoadSignInPage() {
    return RunSignInPage(shared_from_this(), false);
}

tasks::Task<> SignInService::RunSignInPage(sys::Ref<SignInService> self, bool waitForSignIn) {
    auto token = self->LifetimeToken();
    auto page = engine::SceneManager::GetSceneByName(SignInSceneName);
    // Loading is additive, so without this check a page that is already open would be loaded a
    // second time.
    if (!page || !page->IsLoaded()) {
        auto load = engine::SceneManager::LoadSceneAsync(SignInSceneName, engine::LoadSceneMode::Additive);
        // Named, with raw captures kept alive by this frame: GCC 12 destroys a capturing lambda's
        // temporaries inside co_await twice.
        const tasks::Task<>* loading = &load;
        auto loaded = tasks::WaitUntil([loading] { return loading->IsCompleted(); },
                                       tasks::PlayerLoopTiming::Update, token);
        co_await loaded;
        // The wait above only notices that the load has ended; GetResult passes on its failure.
        load.GetResult();
    }
    if (!waitForSignIn) {
        co_return;
    }
    SignInService* service = self.get();
    // Polls the published flag, so any route that signs the player in ends the wait, and the token
    // ends it on disposal.
    auto signedIn = tasks::WaitUntil([service] { return service->isSignedIn_->Value(); },
                                     tasks::PlayerLoopTiming::Update, token);
    co_await signedIn;
}

} // namespace Kavo::SignIn
