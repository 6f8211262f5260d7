// The binding container's lookups, for a type that reaches its container through a private
// `Require()` (which throws when there is none) and befriends this base.
#pragma once

#include "Bootstrap/Runtime/BootstrappingContainer.h"

#include <vector>

namespace Kavo::Bootstrap {

// Passes each lookup on to the container that the derived class's `Require()` yields at that
// moment. Nothing is cached here, so a container that has gone is noticed on the next read.
template <class Self> class ContainerReads {
public:
    template <class T> sys::Held<T> Get(const sys::Any& id = sys::Any("")) const {
        return Reached().template Get<T>(id);
    }
    template <class T> std::vector<sys::Held<T>> GetAll() const { return Reached().template GetAll<T>(); }
    template <class T> std::vector<sys::Held<T>> GetAllOfType() const {
        return Reached().template GetAllOfType<T>();
    }
    template <class TId, class TValue> auto GetAllWithId() const {
        return Reached().template GetAllWithId<TId, TValue>();
    }
    // Const on this side only: the container is reached through a non-const reference, and the
    // first request for a type and id may add a slot to it.
    template <class T> auto GetAsReadOnlyReactiveProperty(const sys::Any& id = sys::Any("")) const {
        return Reached().template GetAsReadOnlyReactiveProperty<T>(id);
    }
    template <class T> bool HasValue(const sys::Any& id = sys::Any("")) const {
        return Reached().template HasValue<T>(id);
    }
    template <class TAsset, class TValue>
    sys::Ref<TAsset> GetReactiveAsset(const sys::Any& id = sys::Any("")) const {
        return Reached().template GetReactiveAsset<TAsset, TValue>(id);
    }
    template <class TAsset, class TValue> std::vector<sys::Ref<TAsset>> GetAllReactiveAssets() const {
        return Reached().template GetAllReactiveAssets<TAsset, TValue>();
    }

private:
    // The cast is unchecked, so `Self` must be the very class that derives from this base; naming
    // another one is undefined behaviour.
    BootstrappingContainer& Reached() const { return static_cast<const Self&>(*this).Require(); }
};

} // namespace Kavo::Bootstrap
