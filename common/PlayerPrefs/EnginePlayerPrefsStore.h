// The engine's stored settings seen as a store: the running engine's settings file, or a given
// store (tests, tools).
#pragma once

#include "PlayerPrefs/IPlayerPrefsStore.h"

#include <memory>
#include <string>

namespace engine {
class PlayerPrefsStore;
}

namespace Kavo::PlayerPrefs {

class EnginePlayerPrefsStore final : public IPlayerPrefsStore {
public:
    // The current engine's store, looked up on every call (the engine may start after this).
    EnginePlayerPrefsStore() = default;
    explicit EnginePlayerPrefsStore(std::shared_ptr<engine::PlayerPrefsStore> store);

    bool HasKey(const std::string& key) const override;
    int32_t GetInt(const std::string& key, int32_t defaultValue) const override;
    void SetInt(const std::string& key, int32_t value) override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    void SetFloat(const std::string& key, float value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override;

private:
    engine::PlayerPrefsStore& Store() const;

    std::shared_ptr<engine::PlayerPrefsStore> store_;
};

} // namespace Kavo::PlayerPrefs
