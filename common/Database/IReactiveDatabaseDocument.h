// A database document with its writes: each returns a task that completes when the write is done
// and fails with the database's error.
#pragma once

#include "Database/IReadOnlyReactiveDatabaseDocument.h"
#include "tasks/Task.h"

namespace Kavo::Database {

class IReactiveDatabaseDocument : public virtual IReadOnlyReactiveDatabaseDocument {
public:
    // Several fields at once, from path to value.
    virtual tasks::Task<> UpdateBulk(const DocumentDictionary& updates) = 0;
    virtual tasks::Task<> UpdateInt(const std::string& path, int32_t value) = 0;
    virtual tasks::Task<> UpdateString(const std::string& path, const std::string& value) = 0;
    virtual tasks::Task<> UpdateTimestamp(const std::string& path, const sys::DateTimeOffset& value) = 0;
    virtual tasks::Task<> UpdateBool(const std::string& path, bool value) = 0;
    virtual tasks::Task<> UpdateDictionary(const std::string& path, const DocumentDictionary& value) = 0;
    virtual tasks::Task<> UpdateCollection(const std::string& path, const DocumentList& value) = 0;
    virtual tasks::Task<> AddToCollection(const std::string& path, const sys::Any& value) = 0;
    virtual tasks::Task<> RemoveFromCollection(const std::string& path, const sys::Any& value) = 0;
    virtual tasks::Task<> RemoveField(const std::string& path) = 0;
};

} // namespace Kavo::Database
