// The handle on a text field of a document.
#pragma once

#include "Database/DatabaseDocumentProperty.h"

namespace Kavo::Database {

class StringDatabaseDocumentProperty final : public DatabaseDocumentProperty<std::string> {
public:
    using DatabaseDocumentProperty::DatabaseDocumentProperty;

    sys::Ref<rx::IReadOnlyReactiveProperty<std::string>> Get() override { return document_->GetString(key_); }

protected:
    tasks::Task<> UpdateInternal(const std::string& value) override {
        return document_->UpdateString(key_, value);
    }
};

} // namespace Kavo::Database
