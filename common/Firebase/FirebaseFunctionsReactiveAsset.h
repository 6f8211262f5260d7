// The reactive asset that holds the cloud back-end's functions client.
#pragma once

#include "ReactiveAssets/Runtime/ReactiveAsset.h"
#include "services/cloud/CloudFunctions.h"

namespace Kavo::Firebase {

class FirebaseFunctionsReactiveAsset final : public ReactiveAssets::ReactiveAsset<services::ICloudFunctions> {
};

} // namespace Kavo::Firebase
