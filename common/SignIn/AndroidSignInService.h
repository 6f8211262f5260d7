// The sign-in service of the first mobile platform: the player's games account, turned into a
// back-end credential through a one-time server code.
#pragma once

#include "SignIn/SignInService.h"
#include "services/accounts/PlayGamesClient.h"

namespace Kavo::SignIn {

class AndroidSignInService final : public SignInService {
public:
    // A null client stands for the platform's own (a local stand-in here).
    AndroidSignInService(std::string savedUserId,
                         sys::Ref<PlayerPrefs::PlayerPrefsController> playerPrefsController,
                         sys::Ref<services::IPlayGamesClient> playGames = nullptr);

protected:
    tasks::Task<SignInResult> InternalSignInWithAuthProvider() override;
    tasks::Task<SignInResult> TryAuthenticateOnBootstrap(sys::Ref<services::ICloudAuth> auth) override;

private:
    // Null when the platform gives no server code.
    static tasks::Task<sys::Ref<services::Credential>>
    GetCredential(sys::Ref<services::IPlayGamesClient> playGames);
    static tasks::Task<SignInResult> RunInternal(sys::Ref<AndroidSignInService> self);
    static tasks::Task<SignInResult> RunBootstrap(sys::Ref<AndroidSignInService> self,
                                                  sys::Ref<services::ICloudAuth> auth);

    sys::Ref<AndroidSignInService> Self() {
        return std::static_pointer_cast<AndroidSignInService>(shared_from_this());
    }

    sys::Ref<services::IPlayGamesClient> playGames_;
};

} // namespace Kavo::SignIn
