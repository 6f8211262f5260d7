// A once-only condition whose used keys are stored settings: 1 under the key once used.
#pragma once

#include "PlayerPrefs/IKeyValueStore.h"
#include "ScriptableConditions/OnlyOnce.h"

namespace Kavo::ScriptableConditions {

class OnlyOncePlayerPrefs final : public OnlyOnce {
public:
    explicit OnlyOncePlayerPrefs(sys::Ref<PlayerPrefs::IKeyValueStore> settings)
        : settings_(std::move(settings)) {}
    OnlyOncePlayerPrefs(sys::Ref<PlayerPrefs::IKeyValueStore> settings, std::string uniqueKey)
        : OnlyOnce(std::move(uniqueKey)), settings_(std::move(settings)) {}

protected:
    // Written straight to the store: no change signal, no explicit save.
    void InvalidateKey(const std::string& key) override { settings_->SetInt(key, 1); }
    // Unused while absent, or while it holds 0.
    bool IsKeyValid(const std::string& key) override {
        return !settings_->HasKey(key) || settings_->GetInt(key, 0) == 0;
    }
    void OnEnable() override {}
    void OnDisable() override {}

private:
    sys::Ref<PlayerPrefs::IKeyValueStore> settings_;
};

} // namespace Kavo::ScriptableConditions
