/*
 * Decides whether the rating prompt may show, loads and unloads its scene, and stores the player's
 * answer in preferences. Callers are to ask CanShowPopUp before ShowPopUp, which makes no check
 * itself. Closing goes through ClosePopUp with a reason, which writes the settings that the next
 * CanShowPopUp reads. The native rating flow runs alongside and closes the prompt as rated only if
 * it is still loaded when the flow ends.
 */
#include "RateApp/RateAppPopUpController.h"

#include "system/Exceptions.h"
#include "system/Log.h"

namespace Kavo::RateApp {

RateAppPopUpController::RateAppPopUpController(
    sys::Ref<PlayerPrefs::PlayerPrefsController> playerPrefsController,
    sys::Ref<INativeRateAppPopUpDialogProvider> nativeRateAppPopUpDialogProvider,
    sys::Ref<SceneManagement::ISceneLoader> sceneLoader, sys::Ref<TimeProviders::ITimeProvider> timeProvider,
    sys::TimeSpan skipCooldown)
    : playerPrefsController_(std::move(playerPrefsController)),
      nativeRateAppPopUpDialogProvider_(std::move(nativeRateAppPopUpDialogProvider)),
      sceneLoader_(std::move(sceneLoader)), timeProvider_(std::move(timeProvider)),
      skipCooldown_(skipCooldown) {
    if (!playerPrefsController_ || !nativeRateAppPopUpDialogProvider_ || !sceneLoader_ || !timeProvider_) {
        throw sys::ArgumentNullException();
    }
}

std::optional<sys::DateTimeOffset> RateAppPopUpController::ParseDefaultText(std::string_view text) {
    constexpr std::string_view Shape = "00/00/0000 00:00:00 +00:00";
    if (text.size() != Shape.size()) {
        return std::nullopt;
    }
    // The shape works as a pattern: 0 takes any digit, + takes either sign, and anything else must
    // match exactly. Past this loop the fixed positions read below are known to hold digits.
    for (std::size_t k = 0; k < Shape.size(); ++k) {
        const char c = text[k];
        const bool ok = Shape[k] == '0'   ? (c >= '0' && c <= '9')
                        : Shape[k] == '+' ? (c == '+' || c == '-')
                                          : c == Shape[k];
        if (!ok) {
            return std::nullopt;
        }
    }
    auto number = [&](std::size_t from, std::size_t digits) {
        int value = 0;
        for (std::size_t k = from; k < from + digits; ++k) {
            value = value * 10 + (text[k] - '0');
        }
        return value;
    };
    const int offsetHours = number(21, 2);
    const int offsetMinutes = number(24, 2);
    if (offsetHours > 14 || offsetMinutes > 59) {
        return std::nullopt;
    }
    // The sign covers the whole offset: "-05:30" gives -(5 * 60 + 30) = -330 minutes.
    const int sign = text[20] == '-' ? -1 : 1;
    // The pattern lets through values such as month 13; an ArgumentException from the constructor
    // turns into no value.
    try {
        return sys::DateTimeOffset(number(6, 4), number(0, 2), number(3, 2), number(11, 2), number(14, 2),
                                   number(17, 2),
                                   sys::TimeSpan::FromMinutes(sign * (offsetHours * 60 + offsetMinutes)));
    } catch (const sys::ArgumentException&) {
        return std::nullopt;
    }
}

bool RateAppPopUpController::CanShowPopUp() {
    if (playerPrefsController_->GetBool(RatedKey, false)->Value() ||
        playerPrefsController_->GetBool(DontShowAgainKey, false)->Value()) {
        return false;
    }
    // With nothing stored, the default is the earliest date in round-trip form, so a player who
    // never postponed passes the cooldown test.
    const std::string text =
        playerPrefsController_->GetString(SkippedKey, sys::DateTimeOffset::MinValue().ToString("o"))->Value();
    auto skipped = sys::DateTimeOffset::TryParse(text);
    if (!skipped) {
        skipped = ParseDefaultText(text);
    }
    if (!skipped) {
        // A device language change must not block the prompt at every check.
        sys::Log::Warning(std::string(SkippedKey) + " holds \"" + text +
                          "\", which is no date: not postponed");
        return true;
    }
    // Inclusive: postponed on the 1st at 10:00 with a three-day cooldown, the prompt may show from
    // the 4th at 10:00.
    return *skipped <= timeProvider_->GetNow() - skipCooldown_;
}

void RateAppPopUpController::ShowPopUp() {
    sceneLoader_->Load();
    isPopUpLoaded_ = true;
}

void RateAppPopUpController::StoreSkipTime() {
    // The round-trip form reads back the same under every culture.
    playerPrefsController_->SetString(SkippedKey, timeProvider_->GetNow().ToString("o"));
}

// Settings are stored before observers are told and the scene is unloaded last, so an observer
// called here still sees IsPopUpLoaded true. Later notifies nobody.
void RateAppPopUpController::ClosePopUp(CloseReason reason) {
    switch (reason) {
    case CloseReason::Later:
        StoreSkipTime();
        break;
    case CloseReason::DontShowAgain:
        StoreSkipTime();
        playerPrefsController_->SetBool(DontShowAgainKey, true);
        onRatePopUpClosed_->OnNext(false);
        break;
    case CloseReason::Rated:
        playerPrefsController_->SetBool(RatedKey, true);
        onRatePopUpClosed_->OnNext(true);
        break;
    default:
        throw sys::ArgumentOutOfRangeException("closeReason");
    }
    sceneLoader_->Unload();
    isPopUpLoaded_ = false;
}

void RateAppPopUpController::TriggerRateApp() {
    // Needs the controller to be owned by a shared reference; the one passed on keeps it alive
    // until the flow ends, as nobody awaits the task.
    RateApp(shared_from_this()).Forget();
}

tasks::Task<> RateAppPopUpController::RateApp(sys::Ref<RateAppPopUpController> self) {
    co_await self->nativeRateAppPopUpDialogProvider_->Show();
    // Closed by hand meanwhile: the flow's end is no rating.
    if (self->isPopUpLoaded_) {
        self->ClosePopUp(CloseReason::Rated);
    }
}

} // namespace Kavo::RateApp
