#include "engine/PlayerPrefs.h"

#include "engine/Engine.h"
#include "system/Log.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace engine {

PlayerPrefsStore::PlayerPrefsStore(std::string path, FileOps& ops) : path_(std::move(path)), ops_(ops) {
    std::string text;
    try {
        if (!ReadWholeFile(path_, text)) {
            return;
        }
        auto json = nlohmann::json::parse(text);
        for (const auto& [key, entry] : json.at("ints").items()) {
            values_[key] = entry.get<std::int32_t>();
        }
        for (const auto& [key, entry] : json.at("floats").items()) {
            values_[key] = entry.get<float>();
        }
        for (const auto& [key, entry] : json.at("strings").items()) {
            values_[key] = entry.get<std::string>();
        }
    } catch (const std::exception& e) {
        values_.clear();
        std::string aside = path_ + ".corrupt";
        std::rename(path_.c_str(), aside.c_str());
        sys::Log::Error("The stored settings in " + path_ + " could not be read (" + e.what() +
                        "); moved to " + aside + " and starting empty");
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
    if (values_.erase(key) != 0) {
        dirty_ = true;
    }
}

void PlayerPrefsStore::DeleteAll() {
    if (!values_.empty()) {
        values_.clear();
    }
    dirty_ = true;
}

void PlayerPrefsStore::Save() {
    if (!dirty_) {
        return;
    }
    nlohmann::json json = {{"ints", nlohmann::json::object()},
                           {"floats", nlohmann::json::object()},
                           {"strings", nlohmann::json::object()}};
    for (const auto& [key, value] : values_) {
        if (auto* i = std::get_if<std::int32_t>(&value)) {
            json["ints"][key] = *i;
        } else if (auto* f = std::get_if<float>(&value)) {
            json["floats"][key] = *f;
        } else {
            json["strings"][key] = std::get<std::string>(value);
        }
    }
    try {
        WriteFileAtomically(ops_, path_, json.dump(1));
        dirty_ = false;
    } catch (const std::exception& e) {
        sys::Log::Error("The stored settings could not be written to " + path_ + ": " + e.what());
    }
}

// --- front ---

namespace {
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
