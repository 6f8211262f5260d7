// Formatters: the byte image of one type. A custom formatter registered for a type replaces the
// built-in record encoding wherever that type is written or read.
#pragma once

#include "serialization/Reader.h"
#include "serialization/Writer.h"
#include "system/Any.h"
#include "system/Type.h"

#include <atomic>

namespace serialization {

// The untyped face of a formatter, for values known only at run time.
class IFormatter {
public:
    virtual ~IFormatter() = default;
    virtual sys::Type ValueType() const = 0;
    virtual void WriteAny(Writer& writer, const sys::Any& value) const = 0;
    // Writes the value at `value`, which must point to an object of ValueType().
    virtual void WriteAddress(Writer& writer, const void* value) const = 0;
    virtual sys::Any ReadAny(Reader& reader) const = 0;
};

template <class T> class Formatter : public IFormatter {
public:
    virtual void Write(Writer& writer, const T& value) const = 0;
    // Reads into a value-initialised T.
    virtual void Read(Reader& reader, T& value) const = 0;

    sys::Type ValueType() const override { return sys::TypeOf<T>(); }
    void WriteAny(Writer& writer, const sys::Any& value) const override { Write(writer, value.Get<T>()); }
    void WriteAddress(Writer& writer, const void* value) const override {
        Write(writer, *static_cast<const T*>(value));
    }
    sys::Any ReadAny(Reader& reader) const override {
        T value{};
        Read(reader, value);
        return sys::Any(std::move(value));
    }
};

namespace detail {
// The custom formatter of T, if one is registered; read on every write and read of a T.
template <class T> struct CustomFormatterSlot {
    static inline std::atomic<const Formatter<T>*> formatter{nullptr};
};
} // namespace detail

} // namespace serialization
