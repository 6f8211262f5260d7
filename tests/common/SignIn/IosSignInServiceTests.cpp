/*
 * Runs the iOS sign-in service against a local Apple client and a local account back end whose
 * answers the tests script. An automatic sign-in either finishes from the saved account or the
 * current user, or opens the sign-in page and stays pending. A sign-in through the account button
 * can then complete it. Tests set up states and scripts first, start the sign-in, then run frames
 * to let it advance, except where it must finish at once.
 */
#include "Cryptography/Encryption.h"
#include "SignIn/IosSignInService.h"
#include "SignInTestRig.h"

#include <string_view>

namespace {

using namespace Kavo::SignIn;
using services::AppleCredentialState;
using services::LocalAppleAuthClient;
using services::LocalCloudAuth;
using signintest::ResultOf;
using signintest::Rig;

struct IosRig : Rig {
    sys::Ref<LocalAppleAuthClient> apple = sys::MakeRef<LocalAppleAuthClient>();
    sys::Ref<IosSignInService> service;
    int resets = 0;
    sys::Ref<rx::IDisposable> resetSubscription;

    // An empty saved id stands for a player without a stored Apple account. The reset counter is
    // attached right after the service is made, so it covers whatever a test does.
    explicit IosRig(std::string savedAppleUserId = "") {
        service = sys::MakeRef<IosSignInService>(savedAppleUserId, "saved-id", prefs, apple);
        resetSubscription =
            service->RequestResetBootstrapping()->Subscribe([this](const rx::Unit&) { ++resets; });
    }
    // Runs before the members go, so the service stops while its client and the reset counter
    // still exist. One test disposes the service itself, so Dispose has to tolerate a second call.
    ~IosRig() { service->Dispose(); }
};

TEST(IosSignInServiceTest, ARevokedSavedIdIsClearedAndLeadsToThePage) {
    IosRig rig("apple-1");
    rig.apple->SetCredentialState("apple-1", AppleCredentialState::Revoked);
    auto signIn = rig.service->TryAutomaticSignIn();
    rig.Frames(6);
    EXPECT_EQ(rig.service->AppleUserId()->Value(), "");
    EXPECT_TRUE(rig.PageOpen());
    // The task is still waiting because the open page needs the player to act.
    EXPECT_FALSE(signIn.IsCompleted());

    // The page's account button completes the waiting sign-in.
    auto fromPage = rig.service->SignInWithAuthProvider();
    rig.Frames(6);
    EXPECT_EQ(ResultOf(fromPage), SignInResult::Success);
    EXPECT_EQ(ResultOf(signIn), SignInResult::Success);
    // The id now comes from the client's unscripted login and replaces the revoked apple-1.
    EXPECT_EQ(rig.service->AppleUserId()->Value(), "apple-user");
    EXPECT_FALSE(rig.service->IsSignedInAnonymous()->Value());
}

TEST(IosSignInServiceTest, CredentialStatesOtherThanAuthorizedClearTheSavedId) {
    // Authorized is included for contrast: it keeps the saved id and completes without the page,
    // while the other three clear the id and open it.
    for (auto state : {AppleCredentialState::NotFound, AppleCredentialState::Error,
                       AppleCredentialState::Transferred, AppleCredentialState::Authorized}) {
        SCOPED_TRACE(static_cast<int>(state));
        IosRig rig("apple-1");
        // The current user is not anonymous in all four cases, so the credential state alone makes
        // the difference.
        rig.auth->SetCurrentUser("user-1", false);
        rig.apple->SetCredentialState("apple-1", state);
        auto signIn = rig.service->TryAutomaticSignIn();
        rig.Frames(6);
        const bool authorized = state == AppleCredentialState::Authorized;
        EXPECT_EQ(rig.service->AppleUserId()->Value(), authorized ? "apple-1" : "");
        EXPECT_EQ(signIn.IsCompleted(), authorized) << "only an authorized account signs in without the page";
        EXPECT_EQ(rig.PageOpen(), !authorized);
    }
}

TEST(IosSignInServiceTest, AnAnonymousPlayerWhoHasSeenThePageStartsSilently) {
    IosRig rig;
    rig.auth->SetCurrentUser("anon-1", true);
    rig.prefs->SetBool(SignInService::HasSeenSignInPageKey, true);
    auto signIn = rig.service->TryAutomaticSignIn();
    // No frames are run before this, so the sign-in must finish within the call itself. It rests
    // on three things: no saved Apple id, an anonymous current user, and the stored flag that the
    // page was seen.
    EXPECT_EQ(ResultOf(signIn), SignInResult::Success);
    EXPECT_TRUE(rig.service->IsSignedInAnonymous()->Value());
    EXPECT_EQ(rig.service->UserId(), "anon-1");
    EXPECT_TRUE(rig.apple->Calls().empty());
    EXPECT_EQ(rig.pageLoads, 0);
}

TEST(IosSignInServiceTest, CancellingTheSheetGivesCancelledAndOtherErrorsGiveError) {
    // Code 1001 becomes Cancelled and 1000 becomes Error. Both are logged as exceptions and leave
    // the player signed out.
    for (int code : {1001, 1000}) {
        SCOPED_TRACE(code);
        IosRig rig;
        rig.apple->ScriptLogin(LocalAppleAuthClient::Failure(code));
        auto signIn = rig.service->SignInWithAuthProvider();
        rig.Frames(4);
        EXPECT_EQ(ResultOf(signIn), code == 1001 ? SignInResult::Cancelled : SignInResult::Error);
        EXPECT_TRUE(rig.LoggedException("InternalSignInWithAuthProvider: Failed to sign in with apple! "
                                        "Authorization error " +
                                        std::to_string(code)));
        EXPECT_FALSE(rig.service->IsSignedIn()->Value());
    }
}

TEST(IosSignInServiceTest, ALinkFailureCarryingAValidCredentialSignsInWithItAndRaisesOneReset) {
    IosRig rig("apple-1");
    rig.auth->SetCurrentUser("anon-1", true);
    // Ties the Apple token "existing" to user-42, so signing in with a credential that carries
    // this token ends at that user.
    rig.auth->AddAccount(services::ProviderIds::Apple, "existing", "user-42");
    rig.apple->SetCredentialState("apple-1", AppleCredentialState::Authorized);
    rig.apple->ScriptQuickLogin(LocalAppleAuthClient::Account("apple-1"));
    auto invalid = sys::MakeRef<services::Credential>();
    invalid->ProviderId = services::ProviderIds::Apple;
    invalid->Valid = false;
    auto updated = sys::MakeRef<services::Credential>();
    updated->ProviderId = services::ProviderIds::Apple;
    updated->Token = "existing";
    // Makes the attempt to link the anonymous user fail with three entries. The first has no
    // credential and the second has one marked invalid, so the service must look past both to the
    // third, whose token leads to user-42.
    rig.auth->ScriptNext(
        LocalCloudAuth::Operation::Link,
        {LocalCloudAuth::Outcome::Failed,
         "link failed",
         {{"other", false, nullptr}, {"invalid", true, invalid}, {"already linked", true, updated}},
         1});
    auto signIn = rig.service->TryAutomaticSignIn();
    rig.Frames(8);
    EXPECT_EQ(ResultOf(signIn), SignInResult::Success);
    EXPECT_EQ(rig.service->UserId(), "user-42");
    // The user changed from anon-1 to user-42, and this must ask for one restart of bootstrapping,
    // not one per step.
    EXPECT_EQ(rig.resets, 1);
    // The failed link was recovered from, so it must not show up as an exception in the log.
    EXPECT_EQ(rig.log->Count(sys::LogLevel::Exception), 0u);
}

TEST(IosSignInServiceTest, TheClientGetsTheHashOfARawNonceAndTheBackEndTheRawNonce) {
    IosRig rig;
    auto signIn = rig.service->SignInWithAuthProvider();
    rig.Frames(4);
    ASSERT_EQ(ResultOf(signIn), SignInResult::Success);
    // These size checks stop the test before the element accesses below could reach into an empty
    // list.
    ASSERT_EQ(rig.apple->ReceivedNonceHashes().size(), 1u);
    ASSERT_EQ(rig.auth->Credentials().size(), 1u);
    const std::string raw = rig.auth->Credentials()[0]->RawNonce;
    const std::string hash = rig.apple->ReceivedNonceHashes()[0];
    EXPECT_EQ(raw.size(), 32u);
    const std::string_view alphabet = IosSignInService::NonceCharacters;
    // Fixes the character set itself at 64 entries without a capital W, so any edit that changes
    // its size or adds that letter shows up here.
    EXPECT_EQ(alphabet.size(), 64u);
    EXPECT_EQ(alphabet.find('W'), std::string_view::npos);
    for (char c : raw) {
        EXPECT_NE(alphabet.find(c), std::string_view::npos) << c;
    }
    // Hashing the raw nonce given to the back end must yield what the client received, which
    // proves that both come from one nonce. The hash is text: 256 bits at four bits per hex digit
    // make 64 lower-case characters.
    EXPECT_EQ(hash, Kavo::Cryptography::Encryption::GenerateSHA256Hash(raw));
    EXPECT_EQ(hash.size(), 64u);
    EXPECT_EQ(hash.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(rig.apple->Calls().back(), "LoginWithAppleId:email");
    EXPECT_EQ(rig.auth->Credentials()[0]->Token, "token-apple-user");
    EXPECT_EQ(rig.auth->Credentials()[0]->AuthorizationCode, "code-apple-user");
}

TEST(IosSignInServiceTest, SignOutClearsTheAccountIdAndDisposalStopsTheClientUpdates) {
    IosRig rig;
    auto signIn = rig.service->SignInWithAuthProvider();
    rig.Frames(4);
    ASSERT_EQ(rig.service->AppleUserId()->Value(), "apple-user");
    auto signOut = rig.service->SignOutFromAuthProvider();
    rig.Frames(3);
    EXPECT_TRUE(signOut.IsCompletedSuccessfully());
    EXPECT_EQ(rig.service->AppleUserId()->Value(), "");
    // Signing out of the Apple account leaves the player signed in as an anonymous user, not
    // without a user.
    EXPECT_TRUE(rig.service->IsSignedInAnonymous()->Value());
    rig.service->Dispose();
    // Read after Dispose, so an update made during disposal would not matter. The two frames that
    // follow must add none.
    const auto updates = rig.apple->UpdateCount();
    rig.Frames(2);
    EXPECT_EQ(rig.apple->UpdateCount(), updates);
}

} // namespace
