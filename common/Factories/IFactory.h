// The factory contract: a product built from construction arguments. The type arguments list
// the arguments first and the product last (IFactory<Enemy>, IFactory<EnemyConfig, int, Enemy>),
// from none up to eight arguments.
#pragma once

#include "rx/Core.h"
#include "system/Object.h"

#include <cstddef>
#include <tuple>
#include <utility>

namespace Kavo::Factories {

namespace detail {

template <class Result, class Args> class FactoryContract;

template <class Result, class... Args>
class FactoryContract<Result, std::tuple<Args...>> : public virtual sys::Object {
public:
    using ResultType = sys::Held<Result>;

    virtual ResultType Create(const sys::Held<Args>&... args) = 0;
    // Also hands back what ends the product (its subscriptions and ticks); the caller that
    // keeps it owns that end.
    virtual ResultType Create(const sys::Held<Args>&... args, sys::Ref<rx::IDisposable>& disposable) = 0;
};

template <class Done, class Rest> struct SplitLast;
template <class... Done, class Last> struct SplitLast<std::tuple<Done...>, std::tuple<Last>> {
    using Result = Last;
    using Args = std::tuple<Done...>;
};
template <class... Done, class Next, class... Rest>
struct SplitLast<std::tuple<Done...>, std::tuple<Next, Rest...>>
    : SplitLast<std::tuple<Done..., Next>, std::tuple<Rest...>> {};

template <class... Ts>
using ContractOf = FactoryContract<typename SplitLast<std::tuple<>, std::tuple<Ts...>>::Result,
                                   typename SplitLast<std::tuple<>, std::tuple<Ts...>>::Args>;

} // namespace detail

template <class... Ts> class IFactory : public detail::ContractOf<Ts...> {
    static_assert(sizeof...(Ts) >= 1 && sizeof...(Ts) <= 9, "a factory takes up to eight arguments");

public:
    using detail::ContractOf<Ts...>::Create;
};

} // namespace Kavo::Factories
