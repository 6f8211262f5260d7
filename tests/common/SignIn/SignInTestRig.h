// A sign-in service's world: the engine, the back-end's authentication stand-in as the default
// instance, stored settings in memory and a sign-in page whose loads are counted.
#pragma once

#include "PlayerPrefs/MemoryKeyValueStore.h"
#include "PlayerPrefs/PlayerPrefsController.h"
#include "SignIn/SignInService.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "services/cloud/CloudBackend.h"
#include "support/PendingWaits.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace signintest {

// Keep one rig alive at a time: the constructor installs auth as the process-wide default and the
// destructor clears it again.
struct Rig {
    testsupport::LogCapture log;
    engine::Engine engine;
    sys::Ref<services::LocalCloudAuth> auth = sys::MakeRef<services::LocalCloudAuth>();
    sys::Ref<Kavo::PlayerPrefs::PlayerPrefsController> prefs =
        sys::MakeRef<Kavo::PlayerPrefs::PlayerPrefsController>(
            sys::MakeRef<Kavo::PlayerPrefs::MemoryKeyValueStore>());
    int pageLoads = 0;

    Rig() {
        services::CloudBackend::SetAuth(auth);
        // The load callback captures this, so the rig must stay at one address.
        engine::SceneManager::Register(Kavo::SignIn::SignInService::SignInSceneName,
                                       [this](engine::Scene&) { ++pageLoads; });
    }
    ~Rig() { services::CloudBackend::SetAuth(nullptr); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.Step(1.0 / 60.0);
        }
    }
    bool PageOpen() const {
        auto page = engine::SceneManager::GetSceneByName(Kavo::SignIn::SignInService::SignInSceneName);
        return page && page->IsLoaded();
    }
    bool Logged(const std::string& line) const { return log->Contains(sys::LogLevel::Info, line); }
    bool LoggedException(const std::string& line) const {
        return log->Contains(sys::LogLevel::Exception, line);
    }
    bool HasSeenPage() {
        // A key that was not stored reads as not seen.
        return prefs->GetBool(Kavo::SignIn::SignInService::HasSeenSignInPageKey, false)->Value();
    }
    std::size_t Waits() { return testsupport::PendingWaits(engine.Loop()); }
};

// The check is non-fatal, so the test goes on. A faulted or cancelled task gives T{} instead of
// rethrowing from Result, and the caller's own comparison then runs on that value.
template <class T> T ResultOf(const tasks::Task<T>& task) {
    EXPECT_TRUE(task.IsCompleted());
    return task.IsCompletedSuccessfully() ? task.Result() : T{};
}

// "Kind: message" of a failed task, "succeeded" otherwise.
template <class T> std::string FailureOf(const tasks::Task<T>& task) {
    // A task still running also gives "succeeded", so step enough frames before asking.
    if (!task.IsFaulted() && !task.IsCanceled()) {
        return "succeeded";
    }
    try {
        // An exception_ptr cannot be read directly; rethrowing lets the catch hand the exception
        // to Describe with its real type.
        std::rethrow_exception(task.Exception());
    } catch (const std::exception& e) {
        return sys::Log::Describe(e);
    }
    return "unknown";
}

} // namespace signintest
