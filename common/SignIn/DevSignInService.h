// The sign-in service of development builds: anonymous sign-in only.
#pragma once

#include "SignIn/SignInService.h"

namespace Kavo::SignIn {

class DevSignInService final : public SignInService {
public:
    using SignInService::SignInService;

protected:
    tasks::Task<SignInResult> InternalSignInWithAuthProvider() override;
    tasks::Task<SignInResult> TryAuthenticateOnBootstrap(sys::Ref<services::ICloudAuth> auth) override;

private:
    // Static and taking self by value: the coroutine frame then owns a reference, so the service
    // stays alive while an await is pending.
    static tasks::Task<SignInResult> RunInternal(sys::Ref<DevSignInService> self);
    static tasks::Task<SignInResult> RunBootstrap(sys::Ref<DevSignInService> self,
                                                  sys::Ref<services::ICloudAuth> auth);
    // shared_from_this needs an owning Ref to exist already, so this must not be called from a
    // constructor.
    sys::Ref<DevSignInService> Self() {
        return std::static_pointer_cast<DevSignInService>(shared_from_this());
    }
};

} // namespace Kavo::SignIn
