/*
 * Serializes values whose type is known only at run time, by looking up the registered formatter
 * and letting it do the work. A null value or an unregistered type throws.
 */
#include "serialization/Serializer.h"

namespace serialization {

namespace {
const IFormatter& FormatterFor(sys::Type type) {
    const IFormatter* formatter = type ? FormatterRegistry::Find(type) : nullptr;
    if (!formatter) {
        throw sys::SerializationException("No formatter is registered for type '" +
                                          (type ? type.Name() : std::string("null")) + "'.");
    }
    return *formatter;
}
} // namespace

std::vector<std::uint8_t> SerializeAny(const sys::Any& value) {
    if (value.IsNull()) {
        throw sys::SerializationException("A null value has no run-time type to serialize.");
    }
    Writer writer;
    // A reference is looked up by the type of the object it points to, so that type itself must be
    // registered.
    sys::Type type = value.IsReference() ? sys::TypeOfInstance(*value.AsObject()) : value.GetType();
    FormatterFor(type).WriteAny(writer, value);
    return writer.Take();
}

sys::Any DeserializeAny(sys::Type type, std::span<const std::uint8_t> bytes) {
    Reader reader(bytes);
    return FormatterFor(type).ReadAny(reader);
}

} // namespace serialization
