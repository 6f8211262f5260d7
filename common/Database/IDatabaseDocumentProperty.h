// A handle on one field of a document that also writes it, alone or gathered with other fields'
// values into one bulk write.
#pragma once

#include "Database/DocumentValues.h"
#include "Database/IReadOnlyDatabaseDocumentProperty.h"
#include "tasks/Task.h"

namespace Kavo::Database {

template <class T> class IDatabaseDocumentProperty : public virtual IReadOnlyDatabaseDocumentProperty<T> {
public:
    virtual tasks::Task<> Update(const T& value) = 0;
    virtual void SetWithoutUpdate(const T& value) = 0;
    virtual void AddToBulkUpdate(DocumentDictionary& bulkUpdate) = 0;
    virtual void AddToBulkUpdate(const T& value, DocumentDictionary& bulkUpdate) = 0;
    virtual tasks::Task<> PerformBulkUpdate(const DocumentDictionary& bulkUpdate) = 0;
};

} // namespace Kavo::Database
