// Names of the reactive types for headers that only hold, pass or return them by reference or
// `Ref`.
#pragma once

namespace rx {

class IDisposable;
class CompositeDisposable;
class SerialDisposable;
struct Unit;

template <class T> class IObserver;
template <class T> class IObservable;
template <class T> class IReadOnlyReactiveProperty;
template <class T> class IReactiveProperty;
template <class T> class Subject;
template <class T> class ReactiveProperty;
template <class T> class ReadOnlyReactiveProperty;

template <class T> class IReadOnlyReactiveCollection;
template <class T> class IReactiveCollection;
template <class T> class ReactiveCollection;

} // namespace rx
