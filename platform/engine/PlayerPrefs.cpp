/*
 * Keeps settings in a map of typed values, filled from a JSON file on construction and written
 * back whole by Save. Setters and deletes change only the map and mark it dirty; the disk is
 * touched again when Save finds that mark. The JSON readers report a bad entry by throwing, which
 * the constructor turns into log messages so that the other settings survive. The static functions
 * at the end forward to the store of the current engine.
 */
#include "engine/PlayerPrefs.h"

#include "engine/Engine.h"
#include "engine/JsonNumbers.h"
#include "system/Log.h"
#include "system/NonFiniteText.h"
#include "system/OwnFiles.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

namespace engine {

namespace {

// Non-finite floats have no JSON number: they are kept as texts, which read back.
nlohmann::json FloatToJson(float value) {
    // A null text means the value is finite and can be stored as a plain number.
    if (const char* text = sys::NonFiniteText(value)) {
        return text;
    }
    return value;
}

// Each reader throws std::invalid_argument with the reason an entry cannot be taken.
std::int32_t IntFromJson(const nlohmann::json& entry) {
    // Whole numbers written as floats are accepted: 5.0 reads as 5, while 5.5 and 3000000000
    // (above 2147483647) throw.
    return NumberFromJson<std::int32_t>(entry);
}

float FloatFromJson(const nlohmann::json& entry) {
    // Integers are accepted too; 1e39 throws, being beyond the largest float.
    return NumberFromJson<float>(entry);
}

std::string StringFromJson(const nlohmann::json& entry) {
    if (!entry.is_string()) {
        throw std::invalid_argument("not a text");
    }
    return entry.get<std::string>();
}

// A free name beside `path` for a copy set aside, named by the time (UTC) so that every unreadable
// file is kept.
std::string AsideName(const std::string& path) {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    std::string base = path + ".corrupt-" + stamp;
    std::string name = base;
    std::error_code error;
    // The first copy has no counter, so a second one within the same second ends in "-2", the next
    // in "-3". If the existence test itself fails, it yields false and the loop ends with the
    // current name.
    for (int n = 2; std::filesystem::exists(name, error); ++n) {
        name = base + "-" + std::to_string(n);
    }
    return name;
}

} // namespace

// Only a reference to `ops` is kept, so it must outlive the store.
PlayerPrefsStore::PlayerPrefsStore(std::string path, FileOps& ops) : path_(std::move(path)), ops_(ops) {
    sys::OwnFiles::Add(path_);
    // A write cut short (a kill, a full disk) leaves its temporary file; the settings file itself
    // is still the last complete one.
    std::error_code removeError;
    // With an error code passed, a missing temporary file or a failed removal does not throw.
    std::filesystem::remove(path_ + ".tmp", removeError);

    std::string text;
    nlohmann::json json;
    try {
        // With no file to read, the store starts empty and nothing is logged.
        if (!ReadWholeFile(path_, text)) {
            return;
        }
        json = nlohmann::json::parse(text);
        if (!json.is_object()) {
            throw std::invalid_argument("not a JSON object");
        }
    } catch (const std::exception& e) {
        // Save replaces whatever is at `path_`, so the unreadable file is renamed to a free name
        // first.
        std::string aside = AsideName(path_);
        std::rename(path_.c_str(), aside.c_str());
        sys::Log::Error("The stored settings in " + path_ + " could not be read (" + e.what() +
                        "); moved to " + aside + " and starting empty");
        return;
    }
    // One unreadable entry (or section) costs only itself; a missing section holds nothing.
    bool damaged = false;
    // Fills the map directly rather than through Set, so loading does not mark the store dirty.
    // Sections share one map: a key found in both "ints" and "strings" ends up as the string,
    // because that section is read last.
    auto readSection = [&](const char* section, auto read) {
        auto it = json.find(section);
        if (it == json.end()) {
            return;
        }
        if (!it->is_object()) {
            damaged = true;
            sys::Log::Warning(std::string("The stored settings section \"") + section + "\" in " + path_ +
                              " is not an object; its settings are left out");
            return;
        }
        for (const auto& [key, entry] : it->items()) {
            try {
                // The right side is evaluated first, so a reader that throws leaves no empty entry
                // behind under this key.
                values_[key] = read(entry);
            } catch (const std::exception& e) {
                damaged = true;
                sys::Log::Warning("The stored setting \"" + key + "\" in " + path_ + " could not be read (" +
                                  e.what() + "); it is left out");
            }
        }
    };
    readSection("ints", IntFromJson);
    readSection("floats", FloatFromJson);
    readSection("strings", StringFromJson);
    if (damaged) {
        // The file is rewritten without what could not be read: keep the original beside it.
        std::string aside = AsideName(path_);
        try {
            // Writes the text exactly as it was read, including the entries left out. The settings
            // file itself stays as it is until a change is saved.
            WriteFileAtomically(ops_, aside, text);
            sys::Log::Warning("The stored settings as read are kept in " + aside);
        } catch (const std::exception& e) {
            // A failed copy is only logged; the entries that could be read remain in use.
            sys::Log::Error("The stored settings could not be copied to " + aside + ": " + e.what());
        }
    }
}

bool PlayerPrefsStore::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

std::int32_t PlayerPrefsStore::GetInt(const std::string& key, std::int32_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    // Kinds are not converted: a key stored as the float 3.0 gives the default here, not 3.
    auto* v = std::get_if<std::int32_t>(&it->second);
    return v ? *v : defaultValue;
}

float PlayerPrefsStore::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    auto* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string PlayerPrefsStore::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

// Setting an equal value leaves the store clean and avoids a needless write. Equality covers the
// kind as well as the value, so int 1 over float 1.0 is a change and replaces the old kind. NaN is
// unequal to itself, so storing it again marks the store dirty each time.
void PlayerPrefsStore::Set(const std::string& key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) {
        return;
    }
    values_[key] = std::move(value);
    dirty_ = true;
}

void PlayerPrefsStore::SetInt(const std::string& key, std::int32_t value) {
    Set(key, value);
}
void PlayerPrefsStore::SetFloat(const std::string& key, float value) {
    Set(key, value);
}
void PlayerPrefsStore::SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

void PlayerPrefsStore::DeleteKey(const std::string& key) {
    // Deleting an absent key changes nothing and causes no write.
    if (values_.erase(key) != 0) {
        dirty_ = true;
    }
}

void PlayerPrefsStore::DeleteAll() {
    if (!values_.empty()) {
        values_.clear();
    }
    // Marked dirty even if the map was already empty, so the next Save still writes a file, with
    // three empty sections.
    dirty_ = true;
}

void PlayerPrefsStore::Save() {
    if (!dirty_) {
        return;
    }
    // The sections match the names the constructor reads; each value goes to the one for its kind,
    // which is how the kind is known on loading.
    nlohmann::json json = {{"ints", nlohmann::json::object()},
                           {"floats", nlohmann::json::object()},
                           {"strings", nlohmann::json::object()}};
    for (const auto& [key, value] : values_) {
        if (auto* i = std::get_if<std::int32_t>(&value)) {
            json["ints"][key] = *i;
        } else if (auto* f = std::get_if<float>(&value)) {
            json["floats"][key] = FloatToJson(*f);
        } else {
            json["strings"][key] = std::get<std::string>(value);
        }
    }
    try {
        // The dump is inside the try as well, since it throws on strings that are not valid UTF-8.
        // The mark is cleared only after the write succeeded, so a failure leaves the changes for
        // the next Save.
        WriteFileAtomically(ops_, path_, json.dump(1));
        dirty_ = false;
    } catch (const std::exception& e) {
        sys::Log::Error("The stored settings could not be written to " + path_ + ": " + e.what());
    }
}

// --- front ---

namespace {
// Looked up on each call rather than cached, so the front follows whichever engine is current.
PlayerPrefsStore& Store() {
    return Engine::Current().Prefs();
}
} // namespace

bool PlayerPrefs::HasKey(const std::string& key) {
    return Store().HasKey(key);
}
std::int32_t PlayerPrefs::GetInt(const std::string& key, std::int32_t d) {
    return Store().GetInt(key, d);
}
float PlayerPrefs::GetFloat(const std::string& key, float d) {
    return Store().GetFloat(key, d);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& d) {
    return Store().GetString(key, d);
}
// Like the other setters, this changes memory only; the value reaches the file with a later Save.
void PlayerPrefs::SetInt(const std::string& key, std::int32_t v) {
    Store().SetInt(key, v);
}
void PlayerPrefs::SetFloat(const std::string& key, float v) {
    Store().SetFloat(key, v);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& v) {
    Store().SetString(key, v);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}
void PlayerPrefs::Save() {
    Store().Save();
}

} // namespace engine
