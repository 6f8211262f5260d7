// Factories that receive the binding container when they are bound and read their collaborators
// from it each time they build. The link to the container is weak: the container owns the factory.
#pragma once

#include "Bootstrap/Runtime/BootstrappingContainer.h"
#include "Factories/IFactory.h"

#include <memory>
#include <tuple>
#include <utility>

namespace Kavo::Bootstrap {

template <class... Ts> class ContainerFactory;

// The untyped base of every container factory.
template <> class ContainerFactory<> : public virtual sys::Object {
public:
    // The container calls this when the factory is bound.
    void SetContainer(const sys::Ref<BootstrappingContainer>& value) { container = value; }
    // The container the factory was bound into; null before, or once that container is gone.
    sys::Ref<BootstrappingContainer> Container() const { return container.lock(); }

protected:
    template <class T> sys::Held<T> Get(const sys::Any& id = sys::Any("")) const {
        return Require().Get<T>(id);
    }
    template <class T> std::vector<sys::Held<T>> GetAll() const { return Require().GetAll<T>(); }
    template <class TId, class TValue> auto GetAllWithId() const {
        return Require().GetAllWithId<TId, TValue>();
    }
    template <class T> auto GetAsReadOnlyReactiveProperty(const sys::Any& id = sys::Any("")) const {
        return Require().GetAsReadOnlyReactiveProperty<T>(id);
    }
    template <class T> bool HasValue(const sys::Any& id = sys::Any("")) const {
        return Require().HasValue<T>(id);
    }
    template <class TAsset, class TValue>
    sys::Ref<TAsset> GetReactiveAsset(const sys::Any& id = sys::Any("")) const {
        return Require().GetReactiveAsset<TAsset, TValue>(id);
    }
    template <class TAsset, class TValue> std::vector<sys::Ref<TAsset>> GetAllReactiveAssets() const {
        return Require().GetAllReactiveAssets<TAsset, TValue>();
    }

private:
    BootstrappingContainer& Require() const {
        auto held = container.lock();
        if (!held) {
            throw sys::InvalidOperationException("The factory " + sys::TypeOfInstance(*this).Name() +
                                                 " is not bound into a container");
        }
        // The container outlives the call: it owns this factory.
        return *held;
    }

    std::weak_ptr<BootstrappingContainer> container;
};

namespace detail {
template <class Result, class ArgsTuple> class TypedContainerFactory;

template <class Result, class... Args>
class TypedContainerFactory<Result, std::tuple<Args...>> : public ContainerFactory<>,
                                                           public Factories::IFactory<Args..., Result> {
public:
    using ResultType = sys::Held<Result>;

    // Builds and drops the disposable; a caller that must end what the product holds uses the
    // other form.
    ResultType Create(const sys::Held<Args>&... args) override {
        sys::Ref<rx::IDisposable> disposable;
        return Create(args..., disposable);
    }
    ResultType Create(const sys::Held<Args>&... args, sys::Ref<rx::IDisposable>& disposable) override = 0;
};

template <class... Ts>
using TypedContainerFactoryOf =
    TypedContainerFactory<typename Factories::detail::SplitLast<std::tuple<>, std::tuple<Ts...>>::Result,
                          typename Factories::detail::SplitLast<std::tuple<>, std::tuple<Ts...>>::Args>;
} // namespace detail

// ContainerFactory<TArg..., TResult>: a container factory implementing IFactory of the same
// arguments (the product last).
template <class... Ts> class ContainerFactory : public detail::TypedContainerFactoryOf<Ts...> {};

} // namespace Kavo::Bootstrap
