// A handle on one field of a document, for reading.
#pragma once

#include "rx/Core.h"

namespace Kavo::Database {

template <class T> class IReadOnlyDatabaseDocumentProperty : public virtual sys::Object {
public:
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<T>> Get() = 0;
};

} // namespace Kavo::Database
