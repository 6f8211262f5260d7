// Factories that receive the binding container when they are bound and read their collaborators
// from it each time they build. The link to the container is weak: the container owns the factory.
#pragma once

#include "Bootstrap/Runtime/BootstrappingContainer.h"
#include "Bootstrap/Runtime/ContainerReads.h"
#include "Factories/IFactory.h"

#include <memory>
#include <tuple>
#include <utility>

namespace Kavo::Bootstrap {

template <class... Ts> class ContainerFactory;

// The untyped base of every container factory; its subclasses read through the container lookups.
template <>
class ContainerFactory<> : public virtual sys::Object, protected ContainerReads<ContainerFactory<>> {
public:
    // The container calls this when the factory is bound.
    void SetContainer(const sys::Ref<BootstrappingContainer>& value) { container = value; }
    // The container the factory was bound into; null before, or once that container is gone.
    sys::Ref<BootstrappingContainer> Container() const { return container.lock(); }

private:
    friend class ContainerReads<ContainerFactory<>>;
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
