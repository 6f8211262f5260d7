// Stored key-value settings: ints, floats and strings kept in one JSON file of the persistent data
// folder. Changes are written at the end of the frame in which they were made, on Save and on
// quit, always atomically.
#pragma once

#include "engine/FileOps.h"

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

class PlayerPrefsStore {
public:
    // Reads `path` if it exists, after removing the temporary file a cut-short write left. A file
    // that cannot be parsed is moved aside (".corrupt-<UTC time>", each one kept) with an error in
    // the log, and the store starts empty. An entry that cannot be read (a number out of range, a
    // value of the wrong kind) is left out with a warning naming its key, and the file as read is
    // copied aside; the other entries are kept. Non-finite floats are stored as "NaN",
    // "Infinity" and "-Infinity".
    explicit PlayerPrefsStore(std::string path, FileOps& ops = PosixFileOps::Shared());

    bool HasKey(const std::string& key) const;
    // A key of another kind reads as the default.
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
    void SetInt(const std::string& key, std::int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes now if anything changed. A failed write is logged and kept dirty for the next try;
    // it never throws.
    void Save();
    bool IsDirty() const { return dirty_; }
    const std::string& Path() const { return path_; }

private:
    using Value = std::variant<std::int32_t, float, std::string>;
    void Set(const std::string& key, Value value);

    std::string path_;
    FileOps& ops_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
};

// The engine's static front over the current engine's store.
class PlayerPrefs {
public:
    static bool HasKey(const std::string& key);
    static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, std::int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
};

} // namespace engine
