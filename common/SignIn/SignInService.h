// The sign-in logic every variant shares: the reactive state of who is signed in, the automatic
// sign-in at start that falls back to the sign-in page, anonymous play, and the completion step
// that alone sets that state. A variant supplies the platform account's sign-in.
#pragma once

#include "Initalizables/IInitializable.h"
#include "PlayerPrefs/PlayerPrefsController.h"
#include "SignIn/ISignInService.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "services/cloud/CloudAuth.h"
#include "tasks/CancellationTokenSource.h"
#include "tasks/TaskCompletionSource.h"

#include <exception>
#include <memory>
#include <optional>
#include <string>

namespace Kavo::SignIn {

// "None", "Success", "Cancelled", "Error".
const char* ToString(SignInResult result);

class SignInService : public virtual ISignInService,
                      public virtual Initializables::IInitializable,
                      public virtual rx::IDisposable,
                      public std::enable_shared_from_this<SignInService> {
public:
    static constexpr const char* HasSeenSignInPageKey = "HasSeenSignInPage";
    static constexpr const char* SignInSceneName = "s_SignIn";

    SignInService(std::string savedUserId,
                  sys::Ref<PlayerPrefs::PlayerPrefsController> playerPrefsController);

    std::string UserId() const override { return userId_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<std::string>> FirebaseUserId() const override {
        return firebaseUserId_;
    }
    sys::Ref<rx::IObservable<rx::Unit>> RequestResetBootstrapping() const override {
        return requestResetBootstrapping_;
    }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsSignedIn() const override { return isSignedIn_; }
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsSignedInAnonymous() const override {
        return isSignedInAnonymous_;
    }
    tasks::Task<SignInResult> TryAutomaticSignIn() override;
    tasks::Task<SignInResult> SignInAnonymous() override;
    // A call while an earlier one runs shares the earlier one's result: a double tap starts one
    // credential flow, not two.
    tasks::Task<SignInResult> SignInWithAuthProvider() override;
    tasks::Task<> SignOutFromAuthProvider() override;

    void Initialize() override;
    // Ends the waits of the automatic sign-in and of the sign-in page (which stays loaded), so
    // nothing of this service runs on after a start-up retry replaced it.
    void Dispose() override;

protected:
    virtual void OnSignOutFromAuthProvider() {}
    virtual tasks::Task<SignInResult> InternalSignInWithAuthProvider() = 0;
    virtual tasks::Task<SignInResult> TryAuthenticateOnBootstrap(sys::Ref<services::ICloudAuth> auth) = 0;

    // The one place that sets the reactive state; running it twice changes nothing but the log.
    void Complete(SignInResult result);
    // Signs in with a provider's credential: Cancelled, Error (logged) or Success (completed).
    tasks::Task<SignInResult> SignInWithCredential(sys::Ref<services::Credential> credential);
    // Loads the sign-in page unless it is open, then waits until someone is signed in.
    tasks::Task<> OpenSignInPageAndWait();
    // Loads the sign-in page unless it is open, waiting frame by frame for the load.
    tasks::Task<> LoadSignInPage();

    // "Kind: message" of a failure, as the log shows an exception.
    static std::string Describe(const std::exception_ptr& failure);
    static void LogException(const std::string& message);
    static bool IsCancellation(const std::exception_ptr& failure);

    services::ICloudAuth& Auth() const { return *auth_; }
    const sys::Ref<services::ICloudAuth>& AuthRef() const { return auth_; }
    sys::Ref<services::AuthUser> CurrentUser() const { return auth_->CurrentUser(); }
    // A completion source of an interactive sign-in that has not completed yet, or null.
    sys::Ref<tasks::TaskCompletionSource<SignInResult>> PendingSignInTcs() const;
    sys::Ref<tasks::TaskCompletionSource<SignInResult>> NewSignInTcs();
    // Cancelled once the service is disposed.
    tasks::CancellationToken LifetimeToken() const { return lifetime_->Token(); }
    bool IsDisposed() const { return lifetime_->IsCancellationRequested(); }
    void ThrowIfDisposed() const;
    void SetIsSignedIn(bool value) { isSignedIn_->SetValue(value); }
    void RaiseRequestResetBootstrapping() { requestResetBootstrapping_->OnNext(rx::Unit{}); }
    PlayerPrefs::PlayerPrefsController& Prefs() const { return *playerPrefsController_; }

private:
    static tasks::Task<SignInResult> RunAutomaticSignIn(sys::Ref<SignInService> self);
    static tasks::Task<SignInResult> RunSignInWithAuthProvider(sys::Ref<SignInService> self);
    static tasks::Task<SignInResult> RunSignInAnonymous(sys::Ref<SignInService> self);
    static tasks::Task<> RunSignOut(sys::Ref<SignInService> self);
    static tasks::Task<SignInResult> RunSignInWithCredential(sys::Ref<SignInService> self,
                                                             sys::Ref<services::Credential> credential);
    static tasks::Task<> RunSignInPage(sys::Ref<SignInService> self, bool waitForSignIn);

    std::string userId_;
    sys::Ref<rx::ReactiveProperty<bool>> isSignedIn_ = sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    sys::Ref<rx::ReactiveProperty<bool>> isSignedInAnonymous_ =
        sys::MakeRef<rx::ReactiveProperty<bool>>(false);
    sys::Ref<rx::Subject<rx::Unit>> requestResetBootstrapping_ = sys::MakeRef<rx::Subject<rx::Unit>>();
    sys::Ref<tasks::TaskCompletionSource<SignInResult>> signInTcs_;
    bool isSigningIn_ = false;
    // The running SignInWithAuthProvider, kept apart from isSigningIn_: the page's call must
    // proceed while the automatic sign-in waits on the page.
    std::optional<tasks::Task<SignInResult>> providerSignIn_;
    sys::Ref<rx::ReactiveProperty<std::string>> firebaseUserId_;
    sys::Ref<PlayerPrefs::PlayerPrefsController> playerPrefsController_;
    sys::Ref<services::ICloudAuth> auth_;
    sys::Ref<tasks::CancellationTokenSource> lifetime_ = sys::MakeRef<tasks::CancellationTokenSource>();
};

} // namespace Kavo::SignIn
