// The one front to the stored settings: typed reads and writes by key, one reactive property per
// key and type so that a setting changed anywhere reaches every view of it, and a change signal
// with the key. Booleans are stored as the integer 1 (true) or -1 (false) and read as true above 0.
#pragma once

#include "PlayerPrefs/IPlayerPrefsChanges.h"
#include "PlayerPrefs/IPlayerPrefsStore.h"
#include "engine/Asset.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

#include <cstdint>
#include <map>
#include <string>

namespace engine {
class AssetDatabase;
}

namespace Kavo::PlayerPrefs {

class PlayerPrefsController : public engine::Asset, public virtual IPlayerPrefsChanges {
public:
    // Over the running engine's stored settings.
    PlayerPrefsController();
    // Over `store` (null: the running engine's stored settings).
    explicit PlayerPrefsController(sys::Ref<IPlayerPrefsStore> store);

    // The engine enables the asset when it loads it: the caches start empty.
    void OnLoaded() override { ClearCaches(); }
    void ClearCaches();

    bool HasKey(const std::string& key) const override;

    // The cached property of the key and type; the first call reads the store (defaultValue when
    // the key is absent), later calls return the same property and ignore defaultValue.
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> GetBool(const std::string& key, bool defaultValue);
    sys::Ref<rx::IReadOnlyReactiveProperty<std::string>> GetString(const std::string& key,
                                                                   const std::string& defaultValue);
    sys::Ref<rx::IReadOnlyReactiveProperty<float>> GetFloat(const std::string& key, float defaultValue);
    sys::Ref<rx::IReadOnlyReactiveProperty<int32_t>> GetInt(const std::string& key, int32_t defaultValue);

    // Writes the store, updates (or creates) the cached property of that type, then raises the
    // change signal with the key, also when the value did not change.
    void SetBool(const std::string& key, bool value);
    void SetString(const std::string& key, const std::string& value);
    void SetFloat(const std::string& key, float value);
    void SetInt(const std::string& key, int32_t value);

    sys::Ref<rx::IObservable<std::string>> OnPlayerPrefsChanged() override { return onPlayerPrefsChanged; }

    // Deletes every key of the store; cached properties keep their values and no signal is raised.
    void DeleteAll();

    // The store itself: writes made straight to it update no property and raise no signal (the
    // once-only conditions keep their used keys there).
    const sys::Ref<IPlayerPrefsStore>& Store() const { return store; }

private:
    template <class T> using Cache = std::map<std::string, sys::Ref<rx::ReactiveProperty<T>>>;
    template <class T> static void Write(Cache<T>& cache, const std::string& key, const T& value);

    sys::Ref<IPlayerPrefsStore> store;
    Cache<bool> boolReactiveProperties;
    Cache<std::string> stringReactiveProperties;
    Cache<float> floatReactiveProperties;
    Cache<int32_t> intReactiveProperties;
    sys::Ref<rx::Subject<std::string>> onPlayerPrefsChanged = sys::MakeRef<rx::Subject<std::string>>();
};

// Registers the "PlayerPrefsController" asset class (a file stores no fields for it).
void RegisterPlayerPrefsAssetClasses(engine::AssetDatabase& db);

} // namespace Kavo::PlayerPrefs
