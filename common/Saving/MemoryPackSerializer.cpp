/*
 * Writes an object's binary form as a whole file and decodes it again, with the formatter found by
 * run-time type. Encoding finishes in memory before the file store is called, so an encoding error
 * leaves the file alone.
 */
#include "Saving/MemoryPackSerializer.h"

#include "serialization/Serializer.h"

namespace Kavo::Saving {

MemoryPackSerializer::MemoryPackSerializer(sys::Ref<FileStore> files) : files_(std::move(files)) {}

std::vector<std::uint8_t> MemoryPackSerializer::ToBytes(const SerializableRef& obj) {
    // Checked before the lookup because a null value carries no run-time type to search by.
    if (obj.IsNull()) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'obj')");
    }
    const serialization::IFormatter* formatter = serialization::FormatterRegistry::Find(obj.Type());
    if (!formatter) {
        throw sys::SerializationException("No formatter is registered for type '" + obj.Type().Name() + "'.");
    }
    serialization::Writer writer;
    // A typed call has an address and an empty Value(); an untyped one has the reverse.
    if (obj.Address()) {
        formatter->WriteAddress(writer, obj.Address());
    } else {
        formatter->WriteAny(writer, obj.Value());
    }
    return writer.Take();
}

void MemoryPackSerializer::SerializeObjectTo(const SerializableRef& obj, const std::string& path) {
    files_->WriteAllBytes(path, ToBytes(obj));
}

sys::Any MemoryPackSerializer::DeserializeObjectFrom(sys::Type type, const std::string& path) {
    auto bytes = files_->ReadAllBytes(path);
    return serialization::DeserializeAny(type, bytes);
}

} // namespace Kavo::Saving
