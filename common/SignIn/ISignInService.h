// The player's account with the cloud back-end: whether and as whom the player is signed in, and
// the ways to sign in and out. This game installs no sign-in service; the save controllers take
// one that may be absent.
#pragma once

#include "SignIn/SignInResult.h"
#include "rx/Core.h"
#include "tasks/Task.h"

#include <string>

namespace Kavo::SignIn {

class ISignInService : public virtual sys::Object {
public:
    virtual std::string UserId() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<std::string>> FirebaseUserId() const = 0;
    // Raised when the signed-in user was replaced and the start-up should run again.
    virtual sys::Ref<rx::IObservable<rx::Unit>> RequestResetBootstrapping() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsSignedIn() const = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> IsSignedInAnonymous() const = 0;
    virtual tasks::Task<SignInResult> TryAutomaticSignIn() = 0;
    virtual tasks::Task<SignInResult> SignInAnonymous() = 0;
    virtual tasks::Task<SignInResult> SignInWithAuthProvider() = 0;
    virtual tasks::Task<> SignOutFromAuthProvider() = 0;
};

} // namespace Kavo::SignIn
