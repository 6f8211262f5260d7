// The handle on a text field of a document.
#pragma once

#include "Database/DatabaseDocumentProperty.h"

namespace Kavo::Database {

class StringDatabaseDocumentProperty final : public DatabaseDocumentProperty<std::string> {
public:
    using DatabaseDocumentProperty::DatabaseDocumentProperty;

    sys::Ref<rx::IReadOnlyReactiveProperty<std::string>> Get() override { return document->GetString(key); }

protected:
    tasks::Task<> UpdateInternal(const std::string& value) override {
        return document->UpdateString(key, value);
    }
};

} // namespace Kavo::Database
