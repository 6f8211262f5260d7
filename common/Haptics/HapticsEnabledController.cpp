/*
 * The stored preference is the one source of the setting, and no copy is kept here. SetEnabled
 * writes the preference and then the device switch, while Initialize brings the switch in line
 * with what is already stored.
 */
#include "Haptics/HapticsEnabledController.h"

#include "services/haptics/Haptics.h"
#include "system/Exceptions.h"

namespace Kavo::Haptics {

HapticsEnabledController::HapticsEnabledController(
    sys::Ref<PlayerPrefs::PlayerPrefsController> playerPrefsController)
    : playerPrefsController_(std::move(playerPrefsController)) {
    if (!this->playerPrefsController_) {
        throw sys::ArgumentNullException("playerPrefsController");
    }
}

sys::Ref<rx::IReadOnlyReactiveProperty<bool>> HapticsEnabledController::HapticsEnabled() const {
    return playerPrefsController_->GetBool(HapticsEnabledKey, true);
}

void HapticsEnabledController::SetEnabled(bool isEnabled) {
    playerPrefsController_->SetBool(HapticsEnabledKey, isEnabled);
    services::Haptics::Current().SetHapticsActive(isEnabled);
}

// Until this or SetEnabled runs, this class leaves the device switch untouched.
void HapticsEnabledController::Initialize() {
    services::Haptics::Current().SetHapticsActive(HapticsEnabled()->Value());
}

} // namespace Kavo::Haptics
