// A database document over the realtime database: the subtree at one path. Reads follow the
// fields (one cached value per path and type, kept while the document lives); writes go to the
// database and complete when it has applied them. Adding to a list adds a value it does not hold
// yet, removing takes out every equal value, both applied to the list as the database holds it
// then. Values the database cannot hold fail the write's task with ArgumentException.
#pragma once

#include "Database/IReactiveDatabaseDocument.h"
#include "services/database/IRealtimeDatabase.h"

#include <map>
#include <string>

namespace Kavo::Database {

class RealtimeDatabaseDocument final : public IReactiveDatabaseDocument {
public:
    RealtimeDatabaseDocument(sys::Ref<services::IRealtimeDatabase> database, std::string documentPath);

    const std::string& DocumentPath() const { return documentPath_; }

    sys::Ref<rx::IReadOnlyReactiveProperty<int32_t>> GetInt(const std::string& path) override;
    sys::Ref<rx::IReadOnlyReactiveProperty<std::string>> GetString(const std::string& path) override;
    sys::Ref<rx::IReadOnlyReactiveProperty<sys::DateTimeOffset>>
    GetTimestamp(const std::string& path) override;
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> GetBool(const std::string& path) override;
    sys::Ref<rx::IReadOnlyReactiveProperty<DocumentDictionary>>
    GetDictionary(const std::string& path) override;
    sys::Ref<rx::IReadOnlyReactiveCollection<sys::Any>> GetCollection(const std::string& path) override;

    tasks::Task<> UpdateBulk(const DocumentDictionary& updates) override;
    tasks::Task<> UpdateInt(const std::string& path, int32_t value) override;
    tasks::Task<> UpdateString(const std::string& path, const std::string& value) override;
    tasks::Task<> UpdateTimestamp(const std::string& path, const sys::DateTimeOffset& value) override;
    tasks::Task<> UpdateBool(const std::string& path, bool value) override;
    tasks::Task<> UpdateDictionary(const std::string& path, const DocumentDictionary& value) override;
    tasks::Task<> UpdateCollection(const std::string& path, const DocumentList& value) override;
    tasks::Task<> AddToCollection(const std::string& path, const sys::Any& value) override;
    tasks::Task<> RemoveFromCollection(const std::string& path, const sys::Any& value) override;
    tasks::Task<> RemoveField(const std::string& path) override;

private:
    std::string FieldPath(const std::string& path) const;
    tasks::Task<> Set(const std::string& path, const sys::Any& value);
    template <class T, class Read>
    sys::Ref<rx::IReadOnlyReactiveProperty<T>>
    Follow(std::map<std::string, sys::Ref<rx::IReadOnlyReactiveProperty<T>>>& cache, const std::string& path,
           Read read);

    sys::Ref<services::IRealtimeDatabase> database_;
    std::string documentPath_;
    std::map<std::string, sys::Ref<rx::IReadOnlyReactiveProperty<int32_t>>> ints_;
    std::map<std::string, sys::Ref<rx::IReadOnlyReactiveProperty<std::string>>> strings_;
    std::map<std::string, sys::Ref<rx::IReadOnlyReactiveProperty<sys::DateTimeOffset>>> timestamps_;
    std::map<std::string, sys::Ref<rx::IReadOnlyReactiveProperty<bool>>> bools_;
    std::map<std::string, sys::Ref<rx::IReadOnlyReactiveProperty<DocumentDictionary>>> dictionaries_;
    std::map<std::string, sys::Ref<rx::IReadOnlyReactiveCollection<sys::Any>>> collections_;
};

} // namespace Kavo::Database
