/*
 * Keeps the stored settings and the live reactive properties in step. The first read of a key
 * fills the cache of its type from the store, and later reads share that property. A write goes to
 * the store, then to the cached property, then out as the change signal. HasKey and DeleteAll go
 * straight to the store and leave the caches alone. Nothing here calls Save, so flushing to disk
 * is left to the store or to whoever holds it.
 */
#include "PlayerPrefs/PlayerPrefsController.h"

#include "PlayerPrefs/EnginePlayerPrefsStore.h"
#include "engine/AssetLoading.h"

namespace Kavo::PlayerPrefs {

namespace {
constexpr int32_t StoredTrue = 1;
constexpr int32_t StoredFalse = -1;

int32_t StoredBool(bool value) {
    return value ? StoredTrue : StoredFalse;
}

// Calls read only when the key is not cached yet, so the default of the first caller can settle
// the value that later callers see.
template <class T, class Read>
sys::Ref<rx::IReadOnlyReactiveProperty<T>>
Cached(std::map<std::string, sys::Ref<rx::ReactiveProperty<T>>>& cache, const std::string& key, Read read) {
    auto it = cache.find(key);
    if (it == cache.end()) {
        it = cache.emplace(key, sys::MakeRef<rx::ReactiveProperty<T>>(read())).first;
    }
    return it->second;
}
} // namespace

PlayerPrefsController::PlayerPrefsController() : PlayerPrefsController(nullptr) {}

// Inside the initializer `store` names the parameter, not the member, so the null test and the
// move both act on the argument.
PlayerPrefsController::PlayerPrefsController(sys::Ref<IPlayerPrefsStore> store)
    : store(store ? std::move(store) : sys::MakeRef<EnginePlayerPrefsStore>()) {}

// Properties handed out earlier stay with their holders but get no further writes; the next read
// of a key makes a new property from the store.
void PlayerPrefsController::ClearCaches() {
    boolReactiveProperties.clear();
    stringReactiveProperties.clear();
    floatReactiveProperties.clear();
    intReactiveProperties.clear();
}

bool PlayerPrefsController::HasKey(const std::string& key) const {
    return store->HasKey(key);
}

sys::Ref<rx::IReadOnlyReactiveProperty<bool>> PlayerPrefsController::GetBool(const std::string& key,
                                                                             bool defaultValue) {
    // The default passes through the same encoding as a stored value: for an absent key, true
    // becomes 1 and reads as true, false becomes -1 and reads as false. A stored 0 also reads as
    // false.
    return Cached(boolReactiveProperties, key,
                  [&] { return store->GetInt(key, StoredBool(defaultValue)) > 0; });
}

sys::Ref<rx::IReadOnlyReactiveProperty<std::string>>
PlayerPrefsController::GetString(const std::string& key, const std::string& defaultValue) {
    return Cached(stringReactiveProperties, key, [&] { return store->GetString(key, defaultValue); });
}

sys::Ref<rx::IReadOnlyReactiveProperty<float>> PlayerPrefsController::GetFloat(const std::string& key,
                                                                               float defaultValue) {
    return Cached(floatReactiveProperties, key, [&] { return store->GetFloat(key, defaultValue); });
}

sys::Ref<rx::IReadOnlyReactiveProperty<int32_t>> PlayerPrefsController::GetInt(const std::string& key,
                                                                               int32_t defaultValue) {
    return Cached(intReactiveProperties, key, [&] { return store->GetInt(key, defaultValue); });
}

// A first write creates the property already holding the value, so no SetValue is needed and a
// later read ignores its default.
template <class T>
void PlayerPrefsController::Write(Cache<T>& cache, const std::string& key, const T& value) {
    auto it = cache.find(key);
    if (it == cache.end()) {
        cache.emplace(key, sys::MakeRef<rx::ReactiveProperty<T>>(value));
        return;
    }
    // Hold the property: an observer may clear the caches while it is notified.
    auto property = it->second;
    property->SetValue(value);
}

// The order matters in all four setters: an observer of the property already finds the new value
// in the store, and a listener to the signal finds both updated.
void PlayerPrefsController::SetBool(const std::string& key, bool value) {
    store->SetInt(key, StoredBool(value));
    Write(boolReactiveProperties, key, value);
    onPlayerPrefsChanged->OnNext(key);
}

void PlayerPrefsController::SetString(const std::string& key, const std::string& value) {
    store->SetString(key, value);
    Write(stringReactiveProperties, key, value);
    onPlayerPrefsChanged->OnNext(key);
}

void PlayerPrefsController::SetFloat(const std::string& key, float value) {
    store->SetFloat(key, value);
    Write(floatReactiveProperties, key, value);
    onPlayerPrefsChanged->OnNext(key);
}

void PlayerPrefsController::SetInt(const std::string& key, int32_t value) {
    store->SetInt(key, value);
    Write(intReactiveProperties, key, value);
    onPlayerPrefsChanged->OnNext(key);
}

// A cached key goes on giving its old value until ClearCaches; only then does a read reach the
// emptied store.
void PlayerPrefsController::DeleteAll() {
    store->DeleteAll();
}

void RegisterPlayerPrefsAssetClasses(engine::AssetDatabase& db) {
    db.RegisterClass<PlayerPrefsController>("PlayerPrefsController", nullptr);
}

} // namespace Kavo::PlayerPrefs
