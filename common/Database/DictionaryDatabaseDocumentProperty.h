// The handle on a dictionary field of a document.
#pragma once

#include "Database/DatabaseDocumentProperty.h"

namespace Kavo::Database {

class DictionaryDatabaseDocumentProperty final : public DatabaseDocumentProperty<DocumentDictionary> {
public:
    using DatabaseDocumentProperty::DatabaseDocumentProperty;

    sys::Ref<rx::IReadOnlyReactiveProperty<DocumentDictionary>> Get() override {
        return document->GetDictionary(key);
    }

protected:
    tasks::Task<> UpdateInternal(const DocumentDictionary& value) override {
        return document->UpdateDictionary(key, value);
    }
};

} // namespace Kavo::Database
