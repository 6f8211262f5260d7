/*
 * Carries out the debug menu's application-wide commands. Closing the menu unloads only the scene
 * it lives in, while a reset is a fixed sequence that ends the run: writers, stored settings,
 * files, sign-in, quit. The two helpers above the methods serve that reset alone.
 */
#include "Debug/DebugMenuSystem.h"

#include "Saving/ISaveWrites.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "rx/Disposable.h"
#include "services/ads/MediationSdk.h"
#include "services/cloud/CloudBackend.h"
#include "system/Log.h"
#include "system/OwnFiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace Kavo::Template::DebugControls {

namespace {

namespace fs = std::filesystem;

// Without a runner or a container there is nothing to stop, and the reset goes on.
void StopSaveWriters(const sys::Ref<Bootstrap::BootstrapRunner>& runner) {
    if (!runner || !runner->Container()) {
        return;
    }
    // One object can be bound more than once, so those already disposed are remembered and each is
    // disposed a single time.
    std::vector<rx::IDisposable*> stopped;
    for (const auto& writes : runner->Container()->GetAllOfType<Kavo::Saving::ISaveWrites>()) {
        auto* writer = dynamic_cast<rx::IDisposable*>(writes.get());
        if (writer && std::find(stopped.begin(), stopped.end(), writer) == stopped.end()) {
            stopped.push_back(writer);
            writer->Dispose();
        }
    }
}

// Only the entries directly inside the folder that the game keeps; a link is removed as a link.
void DeleteOwnFiles(const std::string& folder) {
    std::error_code error;
    std::vector<fs::path> owned;
    // Paths are collected first and deleted afterwards, since removing entries during the walk
    // leaves it unspecified what the iterator still visits.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        if (sys::OwnFiles::Owns(it->path().string())) {
            owned.push_back(it->path());
        }
    }
    for (const auto& path : owned) {
        std::error_code removeError;
        // symlink_status looks at the link itself, so a link to a folder is not taken for a folder
        // and goes to the plain remove, which leaves its target alone.
        if (fs::is_directory(fs::symlink_status(path, removeError))) {
            fs::remove_all(path, removeError);
        } else {
            fs::remove(path, removeError);
        }
        // A failed deletion is logged and the loop carries on with the other paths.
        if (removeError) {
            sys::Log::Error("The reset could not delete '" + path.string() + "': " + removeError.message());
        }
    }
}

} // namespace

void DebugMenuSystem::DisableDebugMenu() {
    if (auto scene = GetGameObject()->GetScene()) {
        engine::SceneManager::UnloadSceneAsync(scene->Name()).Forget();
    }
}

void DebugMenuSystem::OpenMaxSdkDebugMenu() {
    services::AdMediation::Current()->ShowMediationDebugger();
}

void DebugMenuSystem::ResetPlayer(bool signOut) {
    StopSaveWriters(settings.bootstrapRunner);
    engine::PlayerPrefs::DeleteAll();
    // Written now, so that the end of the frame finds nothing left to write.
    engine::PlayerPrefs::Save();
    DeleteOwnFiles(engine::Application::PersistentDataPath());
    if (signOut) {
        services::CloudBackend::Auth().SignOut();
    }
    engine::Application::Quit();
}

void DebugMenuSystem::Quit() {
    engine::Application::Quit();
}

} // namespace Kavo::Template::DebugControls
