// The binary path serializer of the save file: the record serializer's bytes of an object,
// chosen by its run-time type, as the whole file.
#pragma once

#include "Saving/FileStore.h"
#include "Saving/ISerializerToPath.h"

namespace Kavo::Saving {

class MemoryPackSerializer : public ISerializerToPath, public IDeserializerFromPath {
public:
    explicit MemoryPackSerializer(sys::Ref<FileStore> files = FileStore::Default());

    // The file is replaced atomically; a failure is passed on and leaves the old file.
    void SerializeObjectTo(const SerializableRef& obj, const std::string& path) override;
    // FileNotFoundException for a missing file; SerializationException for bytes that do not decode.
    sys::Any DeserializeObjectFrom(sys::Type type, const std::string& path) override;

    // The bytes SerializeObjectTo writes.
    static std::vector<std::uint8_t> ToBytes(const SerializableRef& obj);

private:
    sys::Ref<FileStore> files_;
};

} // namespace Kavo::Saving
