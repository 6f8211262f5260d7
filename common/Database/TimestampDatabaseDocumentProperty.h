// The handle on a timestamp field of a document.
#pragma once

#include "Database/DatabaseDocumentProperty.h"

namespace Kavo::Database {

// Reads and writes both go to the document under the same key through its timestamp calls, so what
// Get returns is the document's own property and this class keeps no copy.
class TimestampDatabaseDocumentProperty final : public DatabaseDocumentProperty<sys::DateTimeOffset> {
public:
    using DatabaseDocumentProperty::DatabaseDocumentProperty;

    sys::Ref<rx::IReadOnlyReactiveProperty<sys::DateTimeOffset>> Get() override {
        return document_->GetTimestamp(key_);
    }

protected:
    tasks::Task<> UpdateInternal(const sys::DateTimeOffset& value) override {
        return document_->UpdateTimestamp(key_, value);
    }
};

} // namespace Kavo::Database
