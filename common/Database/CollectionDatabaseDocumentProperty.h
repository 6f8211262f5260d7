// The handle on a list field of a document. It remembers no value.
#pragma once

#include "Database/DatabaseDocumentProperty.h"

#include <string>

namespace Kavo::Database {

class CollectionDatabaseDocumentProperty final : public virtual sys::Object {
public:
    CollectionDatabaseDocumentProperty(std::string key, sys::Ref<IReactiveDatabaseDocument> document)
        : key(std::move(key)), document(std::move(document)) {}

    sys::Ref<rx::IReadOnlyReactiveCollection<sys::Any>> Get() { return document->GetCollection(key); }
    tasks::Task<> Add(const sys::Any& value) { return document->AddToCollection(key, value); }
    tasks::Task<> Remove(const sys::Any& value) { return document->RemoveFromCollection(key, value); }
    tasks::Task<> Update(const DocumentList& values) {
        return document->UpdateCollection(key, DocumentList(values));
    }
    void AddToBulkUpdate(const DocumentList& values, DocumentDictionary& bulkUpdate) {
        AddBulkEntry(bulkUpdate, key, sys::Any(values));
    }

    const std::string& Key() const { return key; }

private:
    std::string key;
    sys::Ref<IReactiveDatabaseDocument> document;
};

} // namespace Kavo::Database
