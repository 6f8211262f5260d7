#include "SignIn/AndroidSignInService.h"
#include "SignIn/DevSignInService.h"
#include "SignInTestRig.h"

namespace {

using namespace Kavo::SignIn;
using services::LocalCloudAuth;
using signintest::ResultOf;
using signintest::Rig;

// The base Rig is constructed first, so the default authentication is in place before the service
// is made.
struct AndroidRig : Rig {
    sys::Ref<services::LocalPlayGamesClient> playGames = sys::MakeRef<services::LocalPlayGamesClient>();
    sys::Ref<AndroidSignInService> service;
    // Raised by the subscription below through a captured this, so a rig must not be copied or
    // moved.
    int resets = 0;
    sys::Ref<rx::IDisposable> resetSubscription;

    explicit AndroidRig(std::string savedUserId = "saved-id") {
        service = sys::MakeRef<AndroidSignInService>(savedUserId, prefs, playGames);
        resetSubscription =
            service->RequestResetBootstrapping()->Subscribe([this](const rx::Unit&) { ++resets; });
    }
    // Runs before the members and the base Rig are destroyed, so the service lets go while the
    // engine and the authentication still exist. The disposal test has already disposed the
    // service itself, so a second Dispose must be harmless.
    ~AndroidRig() { service->Dispose(); }
    // Matches the whole recorded string, arguments included, as in RequestServerSideAccess:true.
    // begin and end come from separate calls, so Calls() has to return a reference to one
    // container.
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(playGames->Calls().begin(), playGames->Calls().end(), call));
    }
    void NoAccount() { playGames->SetStatus(services::PlayGamesStatus::Canceled); }
};

TEST(AndroidSignInServiceTest, ANonAnonymousUserSignsInSilently) {
    AndroidRig rig;
    rig.auth->SetCurrentUser("user-7", false);
    rig.service->Initialize();
    EXPECT_TRUE(rig.service->IsSignedIn()->Value());
    EXPECT_EQ(rig.service->UserId(), "saved-id") << "the saved id holds until a sign-in completes";
    // No frame is stepped before the result is read: with an account user present, the sign-in has
    // to complete within the call.
    auto signIn = rig.service->TryAutomaticSignIn();
    EXPECT_EQ(ResultOf(signIn), SignInResult::Success);
    EXPECT_EQ(rig.service->UserId(), "user-7");
    EXPECT_EQ(rig.service->FirebaseUserId()->Value(), "user-7");
    EXPECT_TRUE(rig.Logged("Signed in with user id: user-7"));
    EXPECT_TRUE(rig.HasSeenPage());
    EXPECT_FALSE(rig.service->IsSignedInAnonymous()->Value());
    EXPECT_EQ(rig.pageLoads, 0);
    EXPECT_TRUE(rig.playGames->Calls().empty());
}

TEST(AndroidSignInServiceTest, NoAccountAndNoUserWaitsOnThePageUntilThePageSignsIn) {
    AndroidRig rig;
    rig.NoAccount();
    // Initialize starts the automatic sign-in itself, which is why the explicit call further down
    // finds one running and faults instead of joining it.
    rig.service->Initialize();
    rig.Frames(4);
    EXPECT_TRUE(rig.PageOpen());
    EXPECT_EQ(rig.pageLoads, 1);
    EXPECT_FALSE(rig.service->IsSignedIn()->Value());
    auto again = rig.service->TryAutomaticSignIn();
    EXPECT_EQ(signintest::FailureOf(again), "InvalidOperationException: Already signing in");

    // The page's account button, while the automatic sign-in waits on the page.
    rig.playGames->SetStatus(services::PlayGamesStatus::Success);
    auto fromPage = rig.service->SignInWithAuthProvider();
    rig.Frames(4);
    EXPECT_EQ(ResultOf(fromPage), SignInResult::Success);
    EXPECT_TRUE(rig.service->IsSignedIn()->Value());
    EXPECT_TRUE(rig.Logged("TrySignIn: auth process finished Success"));
    EXPECT_EQ(rig.resets, 0) << "no user was replaced";
    EXPECT_TRUE(rig.PageOpen()) << "the service leaves the page to its own controls";
    // The automatic sign-in was started by Initialize, so the test holds no task for it; zero
    // pending waits shows that the page's success released it too.
    EXPECT_EQ(rig.Waits(), 0u);
}

TEST(AndroidSignInServiceTest, AnAnonymousPlayerWhoSignsInGetsANewIdAndOneResetRequest) {
    AndroidRig rig;
    rig.auth->SetCurrentUser("anon-1", true);
    auto signIn = rig.service->TryAutomaticSignIn();
    rig.Frames(4);
    EXPECT_EQ(ResultOf(signIn), SignInResult::Success);
    EXPECT_NE(rig.service->UserId(), "anon-1");
    EXPECT_EQ(rig.service->UserId(), rig.auth->CurrentUser()->UserId);
    EXPECT_FALSE(rig.service->IsSignedInAnonymous()->Value());
    // Taking an account replaces the anonymous user, so one reset is requested; the page test
    // above had no user to replace and expects none.
    EXPECT_EQ(rig.resets, 1);
    EXPECT_EQ(rig.Count("RequestServerSideAccess:true"), 1);
}

TEST(AndroidSignInServiceTest, AnAnonymousPlayerWithoutAnAccountStaysAnonymousWithoutThePage) {
    AndroidRig rig;
    rig.NoAccount();
    rig.auth->SetCurrentUser("anon-1", true);
    auto signIn = rig.service->TryAutomaticSignIn();
    rig.Frames(4);
    // The account is missing as in the page test, but here a user exists, so keeping that
    // anonymous user counts as Success.
    EXPECT_EQ(ResultOf(signIn), SignInResult::Success);
    EXPECT_TRUE(rig.service->IsSignedInAnonymous()->Value());
    EXPECT_EQ(rig.service->UserId(), "anon-1");
    EXPECT_EQ(rig.pageLoads, 0);
}

TEST(AndroidSignInServiceTest, CancelledAndFailedCredentialsAreReportedAndChangeNothing) {
    struct Case {
        const char* name;
        LocalCloudAuth::Outcome outcome;
        SignInResult expected;
        // Null means that no exception may be logged at all, which is the rule for a cancellation.
        const char* loggedException;
    };
    const Case cases[] = {
        {"cancelled", LocalCloudAuth::Outcome::Cancelled, SignInResult::Cancelled, nullptr},
        {"failed", LocalCloudAuth::Outcome::Failed, SignInResult::Error,
         "Failed to sign in to firebase with playgames.google.com! FirebaseException: no such account"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AndroidRig rig;
        // Scripted before the sign-in starts, since it applies to the next credential call. Both
        // rows carry the same message, but only the failed one logs it.
        rig.auth->ScriptNext(LocalCloudAuth::Operation::SignInWithCredential,
                             {c.outcome, "no such account", {}, 1});
        auto signIn = rig.service->SignInWithAuthProvider();
        rig.Frames(4);
        EXPECT_EQ(ResultOf(signIn), c.expected);
        EXPECT_FALSE(rig.service->IsSignedIn()->Value());
        EXPECT_EQ(rig.service->UserId(), "saved-id");
        EXPECT_FALSE(rig.HasSeenPage());
        EXPECT_EQ(rig.log->Count(sys::LogLevel::Exception), c.loggedException ? 1u : 0u);
        if (c.loggedException) {
            EXPECT_TRUE(rig.LoggedException(c.loggedException));
        }
    }
}

TEST(AndroidSignInServiceTest, ASecondSignInWhileOneRunsSharesItsResultAndStartsNoSecondFlow) {
    AndroidRig rig;
    rig.auth->SetCurrentUser("anon-1", true);
    auto first = rig.service->SignInWithAuthProvider();
    // Called before a frame is stepped, so the first flow is still running. A flow of its own
    // would raise the counts below to 2.
    auto second = rig.service->SignInWithAuthProvider();
    rig.Frames(4);
    EXPECT_EQ(ResultOf(first), SignInResult::Success);
    EXPECT_EQ(ResultOf(second), SignInResult::Success);
    EXPECT_EQ(rig.Count("Authenticate"), 1);
    EXPECT_EQ(rig.auth->Credentials().size(), 1u);
    EXPECT_EQ(rig.resets, 1);
    // Once it has ended, a new call starts a new flow.
    auto third = rig.service->SignInWithAuthProvider();
    rig.Frames(4);
    EXPECT_EQ(rig.Count("Authenticate"), 2);
    // Only completion is checked, since the player now has an account user, a state in which the
    // next test expects this call to fault.
    EXPECT_TRUE(third.IsCompleted());
}

TEST(AndroidSignInServiceTest, ASignInWithAnAccountUserSignedInFails) {
    AndroidRig rig;
    rig.auth->SetCurrentUser("user-7", false);
    auto signIn = rig.service->SignInWithAuthProvider();
    rig.Frames(4);
    ASSERT_TRUE(signIn.IsFaulted());
    EXPECT_THROW(signIn.Result(), sys::InvalidOperationException);
}

TEST(AndroidSignInServiceTest, DisposalEndsTheWaitsAndLeavesThePageLoaded) {
    AndroidRig rig;
    rig.NoAccount();
    auto signIn = rig.service->TryAutomaticSignIn();
    rig.Frames(4);
    ASSERT_TRUE(rig.PageOpen());
    // Without a wait in progress here, the zero after disposal would prove nothing.
    ASSERT_GT(rig.Waits(), 0u);
    rig.service->Dispose();
    rig.Frames(2);
    EXPECT_EQ(rig.Waits(), 0u) << "nothing polls a disposed service";
    EXPECT_TRUE(signIn.IsCanceled());
    EXPECT_TRUE(rig.PageOpen());
    EXPECT_EQ(rig.log->Count(sys::LogLevel::Exception), 0u);
}

TEST(SignInServiceTest, SignOutErrorsAndSignOutOfAnAccountLeavesThePlayerAnonymous) {
    struct Case {
        const char* name;
        bool hasUser;
        bool anonymous;
        const char* error;
    };
    const Case cases[] = {
        {"no user", false, false, "InvalidOperationException: Cannot sign out, with no user is signed in!"},
        {"anonymous", true, true, "InvalidOperationException: Cannot sign out, if user is anonymous!"},
        {"account", true, false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AndroidRig rig;
        if (c.hasUser) {
            rig.auth->SetCurrentUser("u-1", c.anonymous);
        }
        auto signOut = rig.service->SignOutFromAuthProvider();
        rig.Frames(3);
        if (c.error) {
            EXPECT_EQ(signintest::FailureOf(signOut), c.error);
            EXPECT_EQ(rig.auth->Calls().size(), 0u);
            continue;
        }
        EXPECT_TRUE(signOut.IsCompletedSuccessfully());
        ASSERT_TRUE(rig.auth->CurrentUser());
        // Signing out of an account ends with an anonymous user rather than with none, so
        // IsSignedIn stays true.
        EXPECT_TRUE(rig.auth->CurrentUser()->IsAnonymous);
        EXPECT_TRUE(rig.service->IsSignedInAnonymous()->Value());
        EXPECT_TRUE(rig.service->IsSignedIn()->Value());
        EXPECT_EQ(rig.service->UserId(), rig.auth->CurrentUser()->UserId);
    }
}

TEST(SignInServiceTest, AnAnonymousUserAlreadySignedInIsKept) {
    AndroidRig rig;
    rig.auth->SetCurrentUser("anon-3", true);
    auto signIn = rig.service->SignInAnonymous();
    EXPECT_EQ(ResultOf(signIn), SignInResult::Success);
    EXPECT_TRUE(rig.auth->Calls().empty());
    EXPECT_EQ(rig.service->UserId(), "anon-3");
}

TEST(DevSignInServiceTest, SignsInAnonymouslyAndFallsBackToThePageWhenThatFails) {
    {
        // The inner scope destroys this rig before the next one is built. If it lived on, its
        // destructor would clear the default authentication installed by the second rig.
        Rig rig;
        auto service = sys::MakeRef<DevSignInService>("", rig.prefs);
        service->Initialize();
        rig.Frames(3);
        EXPECT_TRUE(service->IsSignedIn()->Value());
        EXPECT_TRUE(service->IsSignedInAnonymous()->Value());
        EXPECT_EQ(rig.pageLoads, 0);
        service->Dispose();
    }
    Rig rig;
    // Applies to the next anonymous sign-in, so the automatic attempt fails and opens the page,
    // while the later attempt from the page goes through.
    rig.auth->ScriptNext(LocalCloudAuth::Operation::SignInAnonymously,
                         {LocalCloudAuth::Outcome::Failed, "offline", {}, 1});
    auto service = sys::MakeRef<DevSignInService>("", rig.prefs);
    auto signIn = service->TryAutomaticSignIn();
    rig.Frames(4);
    EXPECT_TRUE(rig.LoggedException("Failed to sign in anonymously! offline "));
    EXPECT_TRUE(rig.PageOpen());
    auto fromPage = service->SignInAnonymous();
    rig.Frames(3);
    EXPECT_EQ(ResultOf(fromPage), SignInResult::Success);
    EXPECT_EQ(ResultOf(signIn), SignInResult::Success);
    service->Dispose();
}

} // namespace
