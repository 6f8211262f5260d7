// The handle on a timestamp field of a document.
#pragma once

#include "Database/DatabaseDocumentProperty.h"

namespace Kavo::Database {

class TimestampDatabaseDocumentProperty final : public DatabaseDocumentProperty<sys::DateTimeOffset> {
public:
    using DatabaseDocumentProperty::DatabaseDocumentProperty;

    sys::Ref<rx::IReadOnlyReactiveProperty<sys::DateTimeOffset>> Get() override {
        return document->GetTimestamp(key);
    }

protected:
    tasks::Task<> UpdateInternal(const sys::DateTimeOffset& value) override {
        return document->UpdateTimestamp(key, value);
    }
};

} // namespace Kavo::Database
