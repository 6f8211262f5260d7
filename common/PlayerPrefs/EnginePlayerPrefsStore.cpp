/*
 * Forwards each preference call unchanged to an engine store that Store() picks: the one given to
 * the constructor, or the current engine's when that was null. Nothing is cached here, so a read
 * returns what that store answers at the time.
 */
#include "PlayerPrefs/EnginePlayerPrefsStore.h"

#include "engine/Engine.h"
#include "engine/PlayerPrefs.h"

namespace Kavo::PlayerPrefs {

EnginePlayerPrefsStore::EnginePlayerPrefsStore(std::shared_ptr<engine::PlayerPrefsStore> store)
    : store_(std::move(store)) {}

// The fallback is looked up on each call, so it follows Engine::Current() and needs an engine only
// when a preference is used, not at construction.
engine::PlayerPrefsStore& EnginePlayerPrefsStore::Store() const {
    return store_ ? *store_ : engine::Engine::Current().Prefs();
}

bool EnginePlayerPrefsStore::HasKey(const std::string& key) const {
    return Store().HasKey(key);
}
int32_t EnginePlayerPrefsStore::GetInt(const std::string& key, int32_t defaultValue) const {
    return Store().GetInt(key, defaultValue);
}
void EnginePlayerPrefsStore::SetInt(const std::string& key, int32_t value) {
    Store().SetInt(key, value);
}
float EnginePlayerPrefsStore::GetFloat(const std::string& key, float defaultValue) const {
    return Store().GetFloat(key, defaultValue);
}
void EnginePlayerPrefsStore::SetFloat(const std::string& key, float value) {
    Store().SetFloat(key, value);
}
std::string EnginePlayerPrefsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    return Store().GetString(key, defaultValue);
}
void EnginePlayerPrefsStore::SetString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}
void EnginePlayerPrefsStore::DeleteKey(const std::string& key) {
    Store().DeleteKey(key);
}
void EnginePlayerPrefsStore::DeleteAll() {
    Store().DeleteAll();
}
// None of the setters or deletes above calls this, so a caller that wants a save at a given moment
// must ask for it.
void EnginePlayerPrefsStore::Save() {
    Store().Save();
}

} // namespace Kavo::PlayerPrefs
