// Keeps the haptics setting in the stored settings (on when nothing is stored) and drives the
// device haptics' global switch with it from initialisation on.
#pragma once

#include "Haptics/IHapticsEnabledController.h"
#include "Initalizables/IInitializable.h"
#include "PlayerPrefs/PlayerPrefsController.h"

namespace Kavo::Haptics {

class HapticsEnabledController final : public IHapticsEnabledController,
                                       public Initializables::IInitializable {
public:
    static constexpr const char* HapticsEnabledKey = "HapticsEnabled";

    // Throws ArgumentNullException for a null controller.
    explicit HapticsEnabledController(sys::Ref<PlayerPrefs::PlayerPrefsController> playerPrefsController);

    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> HapticsEnabled() const override;
    void SetEnabled(bool isEnabled) override;
    void Initialize() override;

private:
    sys::Ref<PlayerPrefs::PlayerPrefsController> playerPrefsController_;
};

} // namespace Kavo::Haptics
