#include "Domain/Saving/MetaSaveData.h"

#include "system/Guid.h"

namespace Kavo::Template::Saving {

std::shared_ptr<MetaSaveData> MetaSaveData::Create() {
    auto data = std::make_shared<MetaSaveData>();
    data->OnAfterDeserialize();
    return data;
}

void MetaSaveData::OnAfterDeserialize() {
    if (SDKUserId.empty()) {
        // From the system's secure random bytes, never the run's seeded source.
        SDKUserId = sys::Guid::NewGuid().ToString();
    }
}

} // namespace Kavo::Template::Saving
