// The handle on an integer field of a document.
#pragma once

#include "Database/DatabaseDocumentProperty.h"

namespace Kavo::Database {

class IntDatabaseDocumentProperty final : public DatabaseDocumentProperty<int32_t> {
public:
    using DatabaseDocumentProperty::DatabaseDocumentProperty;

    sys::Ref<rx::IReadOnlyReactiveProperty<int32_t>> Get() override { return document_->GetInt(key_); }

protected:
    tasks::Task<> UpdateInternal(const int32_t& value) override { return document_->UpdateInt(key_, value); }
};

} // namespace Kavo::Database
