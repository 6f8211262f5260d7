// The reads of a database document: each gives a reactive value that follows the field at a
// "/"-separated path (the type's default while the field is absent or holds another type).
#pragma once

#include "Database/DocumentValues.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"

#include <cstdint>
#include <string>

namespace Kavo::Database {

class IReadOnlyReactiveDatabaseDocument : public virtual sys::Object {
public:
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<int32_t>> GetInt(const std::string& path) = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<std::string>> GetString(const std::string& path) = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<sys::DateTimeOffset>>
    GetTimestamp(const std::string& path) = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<bool>> GetBool(const std::string& path) = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveProperty<DocumentDictionary>>
    GetDictionary(const std::string& path) = 0;
    virtual sys::Ref<rx::IReadOnlyReactiveCollection<sys::Any>> GetCollection(const std::string& path) = 0;
};

} // namespace Kavo::Database
