// Application facts and device actions: version, product name, persistent data folder, frame rate,
// sleep, URLs, clipboard, quit. Headless runs keep the device actions in memory and the log.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform { LinuxPlayer };

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

// The state behind the Application and Screen fronts: one instance per engine.
class ApplicationState {
public:
    explicit ApplicationState(bool headless);

    const std::string& Version() const { return version_; }
    void SetVersion(std::string v) { version_ = std::move(v); }
    const std::string& ProductName() const { return productName_; }
    void SetProductName(std::string n) { productName_ = std::move(n); }
    const std::string& CompanyName() const { return companyName_; }
    const std::string& Identifier() const { return identifier_; }
    void SetIdentifier(std::string id) { identifier_ = std::move(id); }

    // The folder for saves and settings, made on first use: by default $XDG_DATA_HOME/ringfort,
    // else ~/.local/share/ringfort.
    const std::string& PersistentDataPath();
    void SetPersistentDataPath(std::string path);
    static std::string DefaultPersistentDataPath();

    int TargetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int SleepTimeout() const { return sleepTimeout_; }
    void SetSleepTimeout(int timeout) { sleepTimeout_ = timeout; }

    bool IsHeadless() const { return headless_; }
    bool IsEditor() const { return false; }
    bool IsPlaying() const { return true; }
    RuntimePlatform Platform() const { return RuntimePlatform::LinuxPlayer; }

    // Opens http, https and mailto addresses with the desktop's opener, through an argument vector
    // (never a shell). Headless, or for any other address, it only logs. Every request is kept.
    void OpenURL(const std::string& url);
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }
    // Lets a window backend open URLs its own way.
    void SetUrlOpener(std::function<void(const std::string&)> opener) { urlOpener_ = std::move(opener); }

    // In memory unless a window backend installs the system clipboard.
    std::string Clipboard() const;
    void SetClipboard(const std::string& text);
    void SetClipboardBackend(std::function<std::string()> get, std::function<void(const std::string&)> set);

    // Asks the runner to stop after the current frame.
    void Quit(int exitCode = 0);
    bool QuitRequested() const { return quitRequested_; }
    int ExitCode() const { return exitCode_; }

    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    float ScreenDpi() const { return dpi_; }
    void SetScreenSize(int width, int height) {
        screenWidth_ = width;
        screenHeight_ = height;
    }

private:
    bool headless_;
    std::string version_;
    std::string productName_ = "Ringfort";
    std::string companyName_ = "Hollowpine";
    std::string identifier_ = "com.hollowpine.ringfort";
    std::string persistentDataPath_;
    bool persistentDataReady_ = false;
    int targetFrameRate_ = -1;
    int sleepTimeout_ = SleepTimeout::SystemSetting;
    std::vector<std::string> openedUrls_;
    // Openers started and not yet reaped; only our own children are waited for.
    std::vector<int> openerPids_;
    std::function<void(const std::string&)> urlOpener_;
    std::string clipboard_;
    std::function<std::string()> clipboardGet_;
    std::function<void(const std::string&)> clipboardSet_;
    bool quitRequested_ = false;
    int exitCode_ = 0;
    int screenWidth_ = 1080;
    int screenHeight_ = 1920;
    float dpi_ = 440.0f;
};

// The engine's static fronts over the current engine.
class Application {
public:
    static const std::string& Version();
    static const std::string& ProductName();
    static const std::string& Identifier();
    static const std::string& PersistentDataPath();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool IsEditor();
    static bool IsPlaying();
    static RuntimePlatform Platform();
    static void OpenURL(const std::string& url);
    static void Quit(int exitCode = 0);
    // The system copy buffer (the original's GUIUtility.systemCopyBuffer).
    static std::string SystemCopyBuffer();
    static void SetSystemCopyBuffer(const std::string& text);
};

class Screen {
public:
    static int Width();
    static int Height();
    static float Dpi();
    static int SleepTimeout();
    static void SetSleepTimeout(int timeout);
};

} // namespace engine
