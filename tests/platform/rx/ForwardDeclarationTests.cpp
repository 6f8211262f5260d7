// rx/Fwd.h must name the very types the library defines (same namespace, same kind), or a header
// written against it would hold a type that no full header ever completes.
#include "rx/Fwd.h"
#include "rx/Rx.h"

#include <gtest/gtest.h>

namespace {

template <class... T> constexpr bool AllComplete = ((sizeof(T) > 0) && ...);

TEST(RxForwardDeclarations, NameTheTypesTheLibraryDefines) {
    static_assert(AllComplete<rx::IDisposable, rx::CompositeDisposable, rx::SerialDisposable, rx::Unit>);
    static_assert(AllComplete<rx::IObserver<int>, rx::IObservable<int>, rx::IReadOnlyReactiveProperty<int>,
                              rx::IReactiveProperty<int>, rx::Subject<int>, rx::ReactiveProperty<int>,
                              rx::ReadOnlyReactiveProperty<int>>);
    static_assert(AllComplete<rx::IReadOnlyReactiveCollection<int>, rx::IReactiveCollection<int>,
                              rx::ReactiveCollection<int>>);
    SUCCEED();
}

} // namespace
