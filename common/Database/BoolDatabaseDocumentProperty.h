// The handle on a boolean field of a document.
#pragma once

#include "Database/DatabaseDocumentProperty.h"

namespace Kavo::Database {

class BoolDatabaseDocumentProperty final : public DatabaseDocumentProperty<bool> {
public:
    using DatabaseDocumentProperty::DatabaseDocumentProperty;

    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> Get() override { return document_->GetBool(key_); }

protected:
    tasks::Task<> UpdateInternal(const bool& value) override { return document_->UpdateBool(key_, value); }
};

} // namespace Kavo::Database
