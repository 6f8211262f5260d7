/*
 * Signs the player in anonymously and turns failures other than cancellation into a logged Error.
 * At start, RunBootstrap keeps a user who is already there, otherwise tries the anonymous sign-in,
 * and opens the sign-in page only if that leaves no user. Cancellation is rethrown instead, so
 * that callers stop when the service is disposed.
 */
#include "SignIn/DevSignInService.h"

#include "system/Log.h"

namespace Kavo::SignIn {

namespace {

void LogAnonymousFailure(const std::exception_ptr& failure) {
    std::string message = "Exception: unknown error";
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
    }
    // No stack trace is kept by our exceptions: the line ends after the message's separator.
    sys::Log::Write(sys::LogLevel::Exception, "Failed to sign in anonymously! " + message + " ");
}

} // namespace

tasks::Task<SignInResult> DevSignInService::InternalSignInWithAuthProvider() {
    return RunInternal(Self());
}

tasks::Task<SignInResult> DevSignInService::RunInternal(sys::Ref<DevSignInService> self) {
    self->NewSignInTcs();
    std::exception_ptr failure;
    try {
        co_await self->SignInAnonymous();
    } catch (...) {
        failure = std::current_exception();
    }
    // The guard is needed because std::rethrow_exception, which IsCancellation relies on, must not
    // be given a null pointer.
    if (failure) {
        if (IsCancellation(failure)) {
            std::rethrow_exception(failure);
        }
        LogAnonymousFailure(failure);
        co_return SignInResult::Error;
    }
    co_return SignInResult::Success;
}

tasks::Task<SignInResult> DevSignInService::TryAuthenticateOnBootstrap(sys::Ref<services::ICloudAuth> auth) {
    return RunBootstrap(Self(), std::move(auth));
}

tasks::Task<SignInResult> DevSignInService::RunBootstrap(sys::Ref<DevSignInService> self,
                                                         sys::Ref<services::ICloudAuth> auth) {
    std::exception_ptr failure;
    try {
        if (auth->CurrentUser()) {
            co_return SignInResult::Success;
        }
        // The returned value is not looked at: an Error has already been logged, and the user
        // check below decides whether the page is needed.
        co_await self->InternalSignInWithAuthProvider();
        if (auth->CurrentUser()) {
            co_return SignInResult::Success;
        }
        co_await self->OpenSignInPageAndWait();
        co_return auth->CurrentUser() ? SignInResult::Success : SignInResult::Error;
    } catch (...) {
        failure = std::current_exception();
    }
    // Reached only through the catch, as the paths of the try all return, so failure is not null
    // here.
    if (IsCancellation(failure)) {
        std::rethrow_exception(failure);
    }
    LogAnonymousFailure(failure);
    co_return SignInResult::Error;
}

} // namespace Kavo::SignIn
