// The sign-in page's controls: sign in with the platform's account, or play without one.
#pragma once

#include "SignIn/SignInServiceReactiveAsset.h"
#include "engine/Behaviour.h"
#include "engine/ui/Button.h"
#include "rx/Disposable.h"

namespace Kavo::SignIn {

class SignInPagePresenter final : public engine::Behaviour {
public:
    sys::Ref<SignInServiceReactiveAsset> service;
    sys::Ref<engine::Button> signInWithAccountButton;
    sys::Ref<engine::Button> playWithoutAccountButton;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Wire(const sys::Ref<engine::Button>& button, bool withAccount);

    rx::CompositeDisposable subscriptions_;
};

} // namespace Kavo::SignIn
