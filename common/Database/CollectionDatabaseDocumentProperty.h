// The handle on a list field of a document. It remembers no value.
#pragma once

#include "Database/DatabaseDocumentProperty.h"

#include <string>

namespace Kavo::Database {

// Binds one key to one document and forwards list reads and writes to it. It stands apart from the
// DatabaseDocumentProperty family, so a bulk write takes its values from the caller instead of a
// remembered one.
class CollectionDatabaseDocumentProperty final : public virtual sys::Object {
public:
    CollectionDatabaseDocumentProperty(std::string key, sys::Ref<IReactiveDatabaseDocument> document)
        : key_(std::move(key)), document_(std::move(document)) {}

    sys::Ref<rx::IReadOnlyReactiveCollection<sys::Any>> Get() { return document_->GetCollection(key_); }
    tasks::Task<> Add(const sys::Any& value) { return document_->AddToCollection(key_, value); }
    tasks::Task<> Remove(const sys::Any& value) { return document_->RemoveFromCollection(key_, value); }
    tasks::Task<> Update(const DocumentList& values) {
        return document_->UpdateCollection(key_, DocumentList(values));
    }
    // Writes nothing to the database; a key already in the dictionary makes AddBulkEntry throw.
    void AddToBulkUpdate(const DocumentList& values, DocumentDictionary& bulkUpdate) {
        AddBulkEntry(bulkUpdate, key_, sys::Any(values));
    }

    const std::string& Key() const { return key_; }

private:
    std::string key_;
    sys::Ref<IReactiveDatabaseDocument> document_;
};

} // namespace Kavo::Database
