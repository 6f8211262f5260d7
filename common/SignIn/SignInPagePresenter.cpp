/*
 * While enabled, forwards button clicks to the sign-in service bound at that moment, and drops its
 * subscriptions when disabled.
 */
#include "SignIn/SignInPagePresenter.h"

#include "system/Log.h"

namespace Kavo::SignIn {

void SignInPagePresenter::OnEnable() {
    Wire(signInWithAccountButton, true);
    Wire(playWithoutAccountButton, false);
}

void SignInPagePresenter::OnDisable() {
    subscriptions_.Clear();
}

void SignInPagePresenter::Wire(const sys::Ref<engine::Button>& button, bool withAccount) {
    if (!engine::Alive(button)) {
        return;
    }
    // Capturing the asset instead of the presenter keeps it alive for the handler, and reading its
    // value on each click picks up a service bound later.
    auto asset = service;
    subscriptions_.Add(button->OnClickAsObservable()->Subscribe([asset, withAccount](const rx::Unit&) {
        auto signIn = asset ? asset->Value() : nullptr;
        if (!signIn) {
            sys::Log::Warning("The sign-in page was used before a sign-in service was bound");
            return;
        }
        // The service completes its own state; a failure is logged by the task.
        (withAccount ? signIn->SignInWithAuthProvider() : signIn->SignInAnonymous()).Forget();
    }));
}

} // namespace Kavo::SignIn
