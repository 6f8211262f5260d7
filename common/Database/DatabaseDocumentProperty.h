// The base of the typed field handles: binds one key of one document and remembers the last value
// given to it for a later bulk write. Before any value it adds the type's default, which for text
// and dictionaries is null (a bulk write then removes the field).
#pragma once

#include "Database/IDatabaseDocumentProperty.h"
#include "Database/IReactiveDatabaseDocument.h"
#include "system/Exceptions.h"

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace Kavo::Database {

// Adds (key, value) to a bulk dictionary; a key already there is the standard duplicate-key error.
inline void AddBulkEntry(DocumentDictionary& bulkUpdate, const std::string& key, sys::Any value) {
    if (!bulkUpdate.emplace(key, std::move(value)).second) {
        throw sys::ArgumentException("An item with the same key has already been added. Key: " + key);
    }
}

template <class T> class DatabaseDocumentProperty : public virtual IDatabaseDocumentProperty<T> {
public:
    DatabaseDocumentProperty(std::string key, sys::Ref<IReactiveDatabaseDocument> document)
        : key_(std::move(key)), document_(std::move(document)) {}

    tasks::Task<> Update(const T& value) override {
        bulkUpdateValue_ = value;
        return UpdateInternal(value);
    }
    void SetWithoutUpdate(const T& value) override { bulkUpdateValue_ = value; }
    void AddToBulkUpdate(DocumentDictionary& bulkUpdate) override {
        AddBulkEntry(bulkUpdate, key_, BulkValue());
    }
    void AddToBulkUpdate(const T& value, DocumentDictionary& bulkUpdate) override {
        bulkUpdateValue_ = value;
        AddBulkEntry(bulkUpdate, key_, BulkValue());
    }
    tasks::Task<> PerformBulkUpdate(const DocumentDictionary& bulkUpdate) override {
        return document_->UpdateBulk(bulkUpdate);
    }

    const std::string& Key() const { return key_; }

protected:
    virtual tasks::Task<> UpdateInternal(const T& value) = 0;

    std::string key_;
    sys::Ref<IReactiveDatabaseDocument> document_;

private:
    // Text and dictionaries default to null, as references do in the original runtime.
    static constexpr bool DefaultsToNull =
        std::is_same_v<T, std::string> || std::is_same_v<T, DocumentDictionary>;

    sys::Any BulkValue() const {
        if (bulkUpdateValue_) {
            return sys::Any(*bulkUpdateValue_);
        }
        if constexpr (DefaultsToNull) {
            return sys::Any();
        } else {
            return sys::Any(T{});
        }
    }

    std::optional<T> bulkUpdateValue_;
};

} // namespace Kavo::Database
