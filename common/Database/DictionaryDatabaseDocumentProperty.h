// The handle on a dictionary field of a document.
#pragma once

#include "Database/DatabaseDocumentProperty.h"

namespace Kavo::Database {

// Reads and writes one dictionary field through its document. The base's Update remembers the
// value for bulk writes before it calls UpdateInternal, which sends it.
class DictionaryDatabaseDocumentProperty final : public DatabaseDocumentProperty<DocumentDictionary> {
public:
    using DatabaseDocumentProperty::DatabaseDocumentProperty;

    sys::Ref<rx::IReadOnlyReactiveProperty<DocumentDictionary>> Get() override {
        return document_->GetDictionary(key_);
    }

protected:
    tasks::Task<> UpdateInternal(const DocumentDictionary& value) override {
        return document_->UpdateDictionary(key_, value);
    }
};

} // namespace Kavo::Database
