// The rate-the-app prompt's rules: rated or refused for good never shows again; postponed shows
// again once the cooldown after the postponement has passed. Three stored settings keep the answer.
#pragma once

#include "PlayerPrefs/PlayerPrefsController.h"
#include "RateApp/INativeRateAppPopUpDialogProvider.h"
#include "RateApp/IRateAppPopUpController.h"
#include "SceneManagement/ISceneLoader.h"
#include "TimeProvider/ITimeProvider.h"
#include "rx/Subject.h"
#include "system/TimeSpan.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace Kavo::RateApp {

class RateAppPopUpController final : public IRateAppPopUpController,
                                     public std::enable_shared_from_this<RateAppPopUpController> {
public:
    enum class CloseReason : std::int32_t { Later = 0, Rated = 1, DontShowAgain = 2 };

    static constexpr const char* RatedKey = "APP_RATED";
    static constexpr const char* DontShowAgainKey = "APP_RATING_DONT_SHOW_AGAIN";
    static constexpr const char* SkippedKey = "APP_RATING_SKIPPED";

    RateAppPopUpController(sys::Ref<PlayerPrefs::PlayerPrefsController> playerPrefsController,
                           sys::Ref<INativeRateAppPopUpDialogProvider> nativeRateAppPopUpDialogProvider,
                           sys::Ref<SceneManagement::ISceneLoader> sceneLoader,
                           sys::Ref<TimeProviders::ITimeProvider> timeProvider, sys::TimeSpan skipCooldown);

    sys::Ref<rx::IObservable<bool>> OnRatePopUpClosed() const override { return onRatePopUpClosed_; }
    void ClosePopUp() override { ClosePopUp(CloseReason::Later); }
    // ArgumentOutOfRangeException naming "closeReason" for a value outside the three; nothing is
    // stored or unloaded then.
    void ClosePopUp(CloseReason reason);
    void DontShowPopUpAgain() override { ClosePopUp(CloseReason::DontShowAgain); }
    void TriggerRateApp() override;
    void ShowPopUp() override;
    // The skip time is read in the round-trip form written now, or in the default text form older
    // builds wrote; a text in neither counts as no postponement, with a warning.
    bool CanShowPopUp() override;
    bool IsPopUpLoaded() const override { return isPopUpLoaded_; }

    // The default text form ("MM/dd/yyyy HH:mm:ss ±hh:mm"); none for other text.
    static std::optional<sys::DateTimeOffset> ParseDefaultText(std::string_view text);

private:
    static tasks::Task<> RateApp(sys::Ref<RateAppPopUpController> self);
    void StoreSkipTime();

    sys::Ref<PlayerPrefs::PlayerPrefsController> playerPrefsController_;
    sys::Ref<INativeRateAppPopUpDialogProvider> nativeRateAppPopUpDialogProvider_;
    sys::Ref<SceneManagement::ISceneLoader> sceneLoader_;
    sys::Ref<TimeProviders::ITimeProvider> timeProvider_;
    sys::TimeSpan skipCooldown_;
    bool isPopUpLoaded_ = false;
    sys::Ref<rx::Subject<bool>> onRatePopUpClosed_ = sys::MakeRef<rx::Subject<bool>>();
};

} // namespace Kavo::RateApp
