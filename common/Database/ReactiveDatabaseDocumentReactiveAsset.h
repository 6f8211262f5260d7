// The reactive asset through which a database document is bound and found.
#pragma once

#include "Database/IReactiveDatabaseDocument.h"
#include "ReactiveAssets/Runtime/ReactiveAsset.h"

namespace Kavo::Database {

class ReactiveDatabaseDocumentReactiveAsset
    : public ReactiveAssets::ReactiveAsset<IReactiveDatabaseDocument> {};

} // namespace Kavo::Database
