// Whether the stored settings hold a key; re-evaluates on the controller's signal for that key.
#pragma once

#include "PlayerPrefs/IPlayerPrefsChanges.h"
#include "ScriptableConditions/ScriptableCondition.h"

#include <string>

namespace Kavo::PlayerPrefs {

// Subscribes to the change signal directly rather than through AddUpdateObservable, which would
// re-evaluate on a change to another key too.
class IsPlayerPrefsKeySet final : public ScriptableConditions::ScriptableCondition {
public:
    IsPlayerPrefsKeySet(sys::Ref<IPlayerPrefsChanges> playerPrefsController, std::string key)
        : playerPrefsController_(std::move(playerPrefsController)), key_(std::move(key)) {}
    // The callback holds a plain `this`, so the subscription must end with the object.
    ~IsPlayerPrefsKeySet() override { StopListening(); }

protected:
    void OnEnable() override {
        // Enabling again without disabling first replaces the old subscription, so one change
        // isn't handled twice.
        StopListening();
        // Nothing is evaluated at this point; Enable does that right after this hook returns.
        listening_ =
            playerPrefsController_->OnPlayerPrefsChanged()->Subscribe([this](const std::string& key) {
                if (key == key_) {
                    UpdateIsFulfilled();
                }
            });
    }
    void OnDisable() override { StopListening(); }
    bool GetIsFulfilled() override { return playerPrefsController_->HasKey(key_); }

private:
    void StopListening() {
        if (listening_) {
            listening_->Dispose();
            listening_ = nullptr;
        }
    }

    sys::Ref<IPlayerPrefsChanges> playerPrefsController_;
    std::string key_;
    sys::Ref<rx::IDisposable> listening_;
};

} // namespace Kavo::PlayerPrefs
