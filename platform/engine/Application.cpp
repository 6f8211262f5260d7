/*
 * Holds the application state and forwards the static Application and Screen calls to the instance
 * of the current engine; only the editor, playing and platform answers are constants that need no
 * engine. URL and clipboard requests go to an installed hook first, and otherwise fall back to the
 * log, a spawned desktop opener or memory. The persistent data folder is resolved and created on
 * the first request for its path. Quit only records the request and its exit code.
 */
#include "engine/Application.h"

#include "engine/Engine.h"
#include "system/Log.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace engine {

ApplicationState::ApplicationState(bool headless) : headless_(headless) {}

// A variable that is set but empty counts as unset. With neither usable, the folder is relative to
// the working directory.
std::string ApplicationState::DefaultPersistentDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::string(xdg) + "/ringfort";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::string(home) + "/.local/share/ringfort";
    }
    return ".ringfort";
}

const std::string& ApplicationState::PersistentDataPath() {
    if (persistentDataPath_.empty()) {
        persistentDataPath_ = DefaultPersistentDataPath();
    }
    // Creation is tried once per path: a failure is logged, the flag is set all the same and the
    // path is returned, so callers must expect that writing there can fail. SetPersistentDataPath
    // clears the flag, and setting an empty path brings back the default.
    if (!persistentDataReady_) {
        std::error_code ec;
        std::filesystem::create_directories(persistentDataPath_, ec);
        if (ec) {
            sys::Log::Error("Cannot create the persistent data folder " + persistentDataPath_ + ": " +
                            ec.message());
        }
        persistentDataReady_ = true;
    }
    return persistentDataPath_;
}

void ApplicationState::SetPersistentDataPath(std::string path) {
    persistentDataPath_ = std::move(path);
    persistentDataReady_ = false;
}

namespace {
bool OpenableScheme(const std::string& url) {
    for (const char* scheme : {"http://", "https://", "mailto:"}) {
        // With start position 0, rfind can match only at the beginning, which makes this a prefix
        // test. It is case-sensitive.
        if (url.rfind(scheme, 0) == 0) {
            return true;
        }
    }
    return false;
}
} // namespace

void ApplicationState::OpenURL(const std::string& url) {
    openedUrls_.push_back(url);
    // The hook is asked before the headless test, so an installed opener is called in headless
    // runs too.
    if (urlOpener_) {
        urlOpener_(url);
        return;
    }
    if (headless_) {
        sys::Log::Info("OpenURL: " + url);
        return;
    }
    if (!OpenableScheme(url)) {
        sys::Log::Warning("OpenURL refused an address that is not http, https or mailto: " + url);
        return;
    }
    // An argument vector, never a shell: the address cannot run anything.
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
    if (rc != 0) {
        sys::Log::Error("OpenURL could not start xdg-open for " + url);
        return;
    }
    // Reap without blocking the frame; a later call reaps earlier ones that have ended.
    openerPids_.push_back(pid);
    // With WNOHANG, waitpid returns 0 while the child still runs, which keeps its pid in the list;
    // the pid of an ended child, or -1 on error, removes it.
    std::erase_if(openerPids_, [](int child) { return waitpid(child, nullptr, WNOHANG) != 0; });
}

std::string ApplicationState::Clipboard() const {
    return clipboardGet_ ? clipboardGet_() : clipboard_;
}

void ApplicationState::SetClipboard(const std::string& text) {
    if (clipboardSet_) {
        clipboardSet_(text);
    } else {
        clipboard_ = text;
    }
}

// Empty functions bring back the in-memory text. Install both or neither: with one alone, reads
// and writes would go to different places.
void ApplicationState::SetClipboardBackend(std::function<std::string()> get,
                                           std::function<void(const std::string&)> set) {
    clipboardGet_ = std::move(get);
    clipboardSet_ = std::move(set);
}

void ApplicationState::Quit(int exitCode) {
    quitRequested_ = true;
    exitCode_ = exitCode;
}

// --- fronts ---

namespace {
ApplicationState& App() {
    return Engine::Current().App();
}
} // namespace

const std::string& Application::Version() {
    return App().Version();
}
const std::string& Application::ProductName() {
    return App().ProductName();
}
const std::string& Application::Identifier() {
    return App().Identifier();
}
const std::string& Application::PersistentDataPath() {
    return App().PersistentDataPath();
}
int Application::TargetFrameRate() {
    return App().TargetFrameRate();
}
void Application::SetTargetFrameRate(int fps) {
    App().SetTargetFrameRate(fps);
}
bool Application::IsEditor() {
    return false;
}
bool Application::IsPlaying() {
    return true;
}
RuntimePlatform Application::Platform() {
    return RuntimePlatform::LinuxPlayer;
}
void Application::OpenURL(const std::string& url) {
    App().OpenURL(url);
}
void Application::Quit(int exitCode) {
    App().Quit(exitCode);
}
std::string Application::SystemCopyBuffer() {
    return App().Clipboard();
}
void Application::SetSystemCopyBuffer(const std::string& text) {
    App().SetClipboard(text);
}

int Screen::Width() {
    return App().ScreenWidth();
}
int Screen::Height() {
    return App().ScreenHeight();
}
float Screen::Dpi() {
    return App().ScreenDpi();
}
int Screen::SleepTimeout() {
    return App().SleepTimeout();
}
void Screen::SetSleepTimeout(int timeout) {
    App().SetSleepTimeout(timeout);
}

} // namespace engine
