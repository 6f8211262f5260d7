// An engine-stored asset holding one start-up step that is a plain object, so that an asset
// (the runner) can refer to it.
#pragma once

#include "engine/Asset.h"

namespace Kavo::Bootstrap {

template <class T> class BootstrapperAsset : public engine::Asset {
public:
    const sys::Ref<T>& Value() const { return value; }
    void SetValue(sys::Ref<T> step) { value = std::move(step); }

private:
    sys::Ref<T> value;
};

} // namespace Kavo::Bootstrap
