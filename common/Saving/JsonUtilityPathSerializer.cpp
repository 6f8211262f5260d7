/*
 * Turns objects into JSON text files and back with the conversion registered for their run-time
 * type. Both directions look it up through EntryFor, which throws for a null or unregistered type.
 */
#include "Saving/JsonUtilityPathSerializer.h"

namespace Kavo::Saving {

namespace {
const JsonRegistry::Entry& EntryFor(sys::Type type) {
    const JsonRegistry::Entry* entry = type ? JsonRegistry::Find(type) : nullptr;
    if (!entry) {
        throw sys::SerializationException("No JSON conversion is registered for type '" +
                                          (type ? type.Name() : std::string("null")) + "'.");
    }
    return *entry;
}
} // namespace

JsonUtilityPathSerializer::JsonUtilityPathSerializer(sys::Ref<FileStore> files) : files_(std::move(files)) {}

std::string JsonUtilityPathSerializer::ToText(const SerializableRef& obj) {
    if (obj.IsNull()) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'obj')");
    }
    return EntryFor(obj.Type()).toJson(obj).dump();
}

void JsonUtilityPathSerializer::SerializeObjectTo(const SerializableRef& obj, const std::string& path) {
    // The text is complete before the file store is called, so a null or unregistered object
    // throws with the file untouched.
    files_->WriteAllText(path, ToText(obj));
}

sys::Any JsonUtilityPathSerializer::DeserializeObjectFrom(sys::Type type, const std::string& path) {
    std::string text = files_->ReadAllText(path);
    const auto& entry = EntryFor(type);
    // Catches both malformed text and well-formed JSON whose fields do not fit the type, when
    // fromJson throws the library's exception.
    try {
        return entry.fromJson(Json::parse(text));
    } catch (const nlohmann::json::exception& e) {
        throw sys::SerializationException(std::string("Could not read JSON of '") + path + "': " + e.what());
    }
}

} // namespace Kavo::Saving
