// Checked and unchecked casts between references.
#pragma once

#include "system/Exceptions.h"
#include "system/Object.h"
#include "system/Type.h"

#include <string>

namespace sys {

// A checked cast: null stays null, a reference of another type throws InvalidCastException.
template <class U, class T> Ref<U> Cast(const Ref<T>& ref) {
    if (!ref) {
        return nullptr;
    }
    if (auto out = std::dynamic_pointer_cast<U>(ref)) {
        return out;
    }
    const Object* object = dynamic_cast<const Object*>(ref.get());
    std::string from = object ? TypeOfInstance(*object).Name() : TypeOf<T>().Name();
    throw InvalidCastException("Unable to cast object of type '" + from + "' to type '" + TypeOf<U>().Name() +
                               "'.");
}

// An unchecked cast: null when the reference is not a U.
template <class U, class T> Ref<U> As(const Ref<T>& ref) {
    return std::dynamic_pointer_cast<U>(ref);
}

template <class U, class T> bool Is(const Ref<T>& ref) {
    return ref && dynamic_cast<U*>(ref.get()) != nullptr;
}

} // namespace sys
