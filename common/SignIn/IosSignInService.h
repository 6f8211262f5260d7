// The sign-in service of the second mobile platform: the player's account credential, linked to
// an anonymous user when there is one, with the account's user id remembered between runs.
#pragma once

#include "SignIn/SignInService.h"
#include "services/accounts/AppleAuthClient.h"

namespace Kavo::SignIn {

class IosSignInService final : public SignInService {
public:
    // Exactly as the account client expects it: 64 characters, no "W".
    static constexpr const char* NonceCharacters =
        "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    static constexpr int NonceLength = 32;

    // A null client stands for the platform's own (a local stand-in here).
    IosSignInService(std::string savedAppleUserId, std::string savedUserId,
                     sys::Ref<PlayerPrefs::PlayerPrefsController> playerPrefsController,
                     sys::Ref<services::IAppleAuthClient> appleAuthManager = nullptr);

    sys::Ref<rx::IReadOnlyReactiveProperty<std::string>> AppleUserId() const { return appleUserId_; }

    void Dispose() override;

protected:
    void OnSignOutFromAuthProvider() override { appleUserId_->SetValue(""); }
    tasks::Task<SignInResult> InternalSignInWithAuthProvider() override;
    tasks::Task<SignInResult> TryAuthenticateOnBootstrap(sys::Ref<services::ICloudAuth> auth) override;

private:
    using Source = sys::Ref<tasks::TaskCompletionSource<SignInResult>>;

    static tasks::Task<bool> CheckCredentialStatus(sys::Ref<IosSignInService> self, std::string appleUserId);
    static tasks::Task<SignInResult> TryQuickLogin(sys::Ref<IosSignInService> self);
    static tasks::Task<SignInResult> TryExistingCredentials(sys::Ref<IosSignInService> self);
    static tasks::Task<> Authenticate(sys::Ref<IosSignInService> self, services::AppleLoginAnswer account,
                                      std::string rawNonce, Source source);
    static tasks::Task<SignInResult> RunInternal(sys::Ref<IosSignInService> self);
    static tasks::Task<SignInResult> RunBootstrap(sys::Ref<IosSignInService> self,
                                                  sys::Ref<services::ICloudAuth> auth);
    static std::string RawNonce();
    sys::Ref<IosSignInService> Self() {
        return std::static_pointer_cast<IosSignInService>(shared_from_this());
    }

    sys::Ref<rx::ReactiveProperty<std::string>> appleUserId_;
    sys::Ref<services::IAppleAuthClient> appleAuthManager_;
    sys::Ref<rx::IDisposable> appleAuthManagerUpdateSubscription_;
};

} // namespace Kavo::SignIn
