// A path serializer of JSON text (UTF-8, no byte-order mark): one field per record member.
#pragma once

#include "Saving/FileStore.h"
#include "Saving/ISerializerToPath.h"

namespace Kavo::Saving {

class JsonUtilityPathSerializer : public ISerializerToPath, public IDeserializerFromPath {
public:
    explicit JsonUtilityPathSerializer(sys::Ref<FileStore> files = FileStore::Default());

    void SerializeObjectTo(const SerializableRef& obj, const std::string& path) override;
    // FileNotFoundException for a missing file; SerializationException for text that does not parse.
    sys::Any DeserializeObjectFrom(sys::Type type, const std::string& path) override;

    static std::string ToText(const SerializableRef& obj);

private:
    sys::Ref<FileStore> files_;
};

} // namespace Kavo::Saving
