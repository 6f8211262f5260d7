// Formatters by run-time type, so that a value known only as sys::Any is written as its own
// type, and so that a module can plug a custom formatter in for one of its types.
#pragma once

#include "serialization/Codec.h"
#include "system/Any.h"
#include "system/Type.h"

#include <memory>
#include <span>
#include <vector>

namespace serialization {

// The built-in encoding of T as a formatter.
template <class T> class CodecFormatter final : public Formatter<T> {
public:
    void Write(Writer& writer, const T& value) const override { Codec<T>::Write(writer, value); }
    void Read(Reader& reader, T& value) const override { Codec<T>::Read(reader, value); }
};

class FormatterRegistry {
public:
    // Registers a custom formatter for T; false (and nothing changes) when T already has one.
    template <class T> static bool TryRegister(std::shared_ptr<const Formatter<T>> formatter) {
        const Formatter<T>* raw = formatter.get();
        if (!Add(sys::TypeOf<T>(), formatter, true)) {
            return false;
        }
        detail::CustomFormatterSlot<T>::formatter.store(raw, std::memory_order_release);
        return true;
    }

    template <class T> static bool IsRegistered() { return Find(sys::TypeOf<T>()) != nullptr; }

    // Makes T known by its run-time type with its built-in encoding, unless it already is.
    template <class T> static void EnsureRegistered() {
        static const bool done = [] {
            if (!Find(sys::TypeOf<T>())) {
                Add(sys::TypeOf<T>(), std::make_shared<CodecFormatter<T>>(), false);
            }
            return true;
        }();
        (void)done;
    }

    // Null when nothing is registered for the type.
    static const IFormatter* Find(sys::Type type);

private:
    // A custom formatter replaces a built-in one, never another custom one.
    static bool Add(sys::Type type, std::shared_ptr<const IFormatter> formatter, bool custom);
};

} // namespace serialization
