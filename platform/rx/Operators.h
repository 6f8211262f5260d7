// The stream operators, as free functions over a Ref to anything observable:
// rx::Select(property, f), rx::Where(subject, pred), rx::Merge(streams), ...
// Every operator is synchronous; an exception thrown by a selector or predicate reaches the
// emitter like an observer's own.
#pragma once

#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "system/Equals.h"
#include "system/Exceptions.h"

#include <concepts>
#include <cstdint>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace rx {

// Two consecutive values of a stream.
template <class T> struct Pair {
    T Previous;
    T Current;
    // For a T without ==, this defaulted operator is deleted, but the pair itself can still be
    // built and passed on.
    bool operator==(const Pair&) const = default;
};

namespace detail {

// The closure holds its own reference to the observer, so the observer lives as long as the
// upstream subscription keeps the callback. It suits operators that have nothing to settle when
// the stream fails.
template <class U> auto ForwardError(const sys::Ref<IObserver<U>>& observer) {
    return [observer](std::exception_ptr error) { observer->OnError(error); };
}

template <class U> auto ForwardCompleted(const sys::Ref<IObserver<U>>& observer) {
    return [observer] { observer->OnCompleted(); };
}

// Checks for null when the operator is called, not when someone later subscribes, so the throw
// lands at the faulty call. The widened Ref is what the operators capture, so the resulting stream
// keeps its source alive.
template <ObservableRef S> sys::Ref<IObservable<ElementOf<S>>> Up(const S& source) {
    if (!source) {
        throw sys::ArgumentNullException("Value cannot be null.\nParameter name: source");
    }
    return source;
}

} // namespace detail

template <ObservableRef S, class F> auto Select(const S& source, F selector) {
    using T = ElementOf<S>;
    using U = std::decay_t<std::invoke_result_t<F&, const T&>>;
    auto up = detail::Up(source);
    return Create<U>([up, selector](const sys::Ref<IObserver<U>>& o) {
        // The inner lambda takes its own copy of the selector, so state kept inside a selector by
        // value is not shared between subscribers. It is mutable so that such a selector can
        // change that state from call to call.
        return up->Subscribe([o, selector](const T& v) mutable { o->OnNext(selector(v)); },
                             detail::ForwardError(o), detail::ForwardCompleted(o));
    });
}

template <ObservableRef S, class F> sys::Ref<IObservable<ElementOf<S>>> Where(const S& source, F predicate) {
    using T = ElementOf<S>;
    auto up = detail::Up(source);
    return Create<T>([up, predicate](const sys::Ref<IObserver<T>>& o) {
        return up->Subscribe(
            [o, predicate](const T& v) mutable {
                // With v > 2, the values 1, 3, 2, 5 come out as 3, 5. Errors and completion bypass
                // the predicate.
                if (predicate(v)) {
                    o->OnNext(v);
                }
            },
            detail::ForwardError(o), detail::ForwardCompleted(o));
    });
}

// Calls `action` with each value before passing it on.
template <ObservableRef S, class F> sys::Ref<IObservable<ElementOf<S>>> Do(const S& source, F action) {
    using T = ElementOf<S>;
    auto up = detail::Up(source);
    return Create<T>([up, action](const sys::Ref<IObserver<T>>& o) {
        return up->Subscribe(
            [o, action](const T& v) mutable {
                // The action comes first: if it throws, the observer does not get this value.
                action(v);
                o->OnNext(v);
            },
            detail::ForwardError(o), detail::ForwardCompleted(o));
    });
}

template <ObservableRef S> sys::Ref<IObservable<Unit>> AsUnitObservable(const S& source) {
    return Select(source, [](const ElementOf<S>&) { return Unit{}; });
}

// Drops values equal (by sys::Equals) to the one before.
template <ObservableRef S> sys::Ref<IObservable<ElementOf<S>>> DistinctUntilChanged(const S& source) {
    using T = ElementOf<S>;
    auto up = detail::Up(source);
    return Create<T>([up](const sys::Ref<IObserver<T>>& o) {
        // Made inside the subscribe function, so each subscriber compares against its own history.
        // The optional starts empty, which lets the first value through whatever it is.
        auto last = sys::MakeRef<std::optional<T>>();
        return up->Subscribe(
            [o, last](const T& v) {
                // Only the directly preceding value counts: 1, 1, 2, 1 comes out as 1, 2, 1.
                if (*last && sys::Equals(**last, v)) {
                    return;
                }
                *last = v;
                // The value is stored before it is delivered, so if the observer makes the source
                // emit the same value again from inside OnNext, that repeat is dropped.
                o->OnNext(v);
            },
            detail::ForwardError(o), detail::ForwardCompleted(o));
    });
}

// From the second value on, each value with the one before it.
template <ObservableRef S> sys::Ref<IObservable<Pair<ElementOf<S>>>> Pairwise(const S& source) {
    using T = ElementOf<S>;
    auto up = detail::Up(source);
    return Create<Pair<T>>([up](const sys::Ref<IObserver<Pair<T>>>& o) {
        auto previous = sys::MakeRef<std::optional<T>>();
        return up->Subscribe(
            [o, previous](const T& v) {
                // The first value is only remembered. 1, 2, 3 gives (1,2) and (2,3), and a stream
                // of a single value gives no pair, just its completion.
                if (!*previous) {
                    *previous = v;
                    return;
                }
                // The old value is moved into the pair and the slot refilled before delivery. An
                // emission made from inside the observer therefore pairs with v, not with a
                // moved-from value.
                Pair<T> pair{std::move(**previous), v};
                *previous = v;
                o->OnNext(pair);
            },
            detail::ForwardError(o), detail::ForwardCompleted(o));
    });
}

// The running fold of the values, starting from `seed`; each new total is passed on.
template <ObservableRef S, class A, class F>
sys::Ref<IObservable<A>> Scan(const S& source, A seed, F accumulator) {
    using T = ElementOf<S>;
    auto up = detail::Up(source);
    return Create<A>([up, seed, accumulator](const sys::Ref<IObserver<A>>& o) {
        // Each subscriber folds from its own copy of the seed. The seed itself is not passed on:
        // with seed 10 and addition, the values 1, 2 give 11, 13.
        auto total = sys::MakeRef<A>(seed);
        return up->Subscribe(
            [o, total, accumulator](const T& v) mutable {
                *total = accumulator(*total, v);
                o->OnNext(*total);
            },
            detail::ForwardError(o), detail::ForwardCompleted(o));
    });
}

// Drops the first `count` values (Skip(1) on a property skips its current value).
template <ObservableRef S> sys::Ref<IObservable<ElementOf<S>>> Skip(const S& source, std::int32_t count) {
    using T = ElementOf<S>;
    auto up = detail::Up(source);
    return Create<T>([up, count](const sys::Ref<IObserver<T>>& o) {
        // One countdown per subscriber, held behind a Ref so that the callback can change it
        // without being mutable. A zero or negative count drops nothing.
        auto left = sys::MakeRef<std::int32_t>(count);
        return up->Subscribe(
            [o, left](const T& v) {
                if (*left > 0) {
                    --*left;
                    return;
                }
                // With count 2, the values 5, 6, 7 give only 7. Completion and errors are not held
                // back while values are still being dropped.
                o->OnNext(v);
            },
            detail::ForwardError(o), detail::ForwardCompleted(o));
    });
}

// Passes the first `count` values, then completes and lets go of the source.
template <ObservableRef S> sys::Ref<IObservable<ElementOf<S>>> Take(const S& source, std::int32_t count) {
    using T = ElementOf<S>;
    auto up = detail::Up(source);
    return Create<T>([up, count](const sys::Ref<IObserver<T>>& o) -> sys::Ref<IDisposable> {
        // The source is not subscribed to at all here, so a property's current value is never
        // asked for.
        if (count <= 0) {
            o->OnCompleted();
            return Disposable::Empty();
        }
        struct State {
            // Doubles as the finished flag: once it is 0, the three callbacks pass nothing more
            // on, apart from the last value and completion already under way.
            std::int32_t left;
            sys::Ref<SingleAssignmentDisposable> upstream = sys::MakeRef<SingleAssignmentDisposable>();
        };
        auto st = sys::MakeRef<State>(State{count});
        // A source that gives values during Subscribe (a property) may finish us before the
        // handle exists; the single-assignment handle then disposes it as it arrives.
        st->upstream->SetDisposable(up->Subscribe(
            [o, st](const T& v) {
                // Values can still arrive after the last one wanted, for instance from a source
                // that gives several during Subscribe, before there is a handle to dispose.
                if (st->left <= 0) {
                    return;
                }
                // The count drops and the source is released before the observer hears the last
                // value, so an emission made from inside that OnNext is ignored. Take(2) on 7, 8,
                // 9 passes 7 (left 1), then 8 (left 0) and completion; 9 is never delivered.
                if (--st->left == 0) {
                    st->upstream->Dispose();
                    o->OnNext(v);
                    o->OnCompleted();
                    return;
                }
                o->OnNext(v);
            },
            [o, st](std::exception_ptr e) {
                // After the last value the observer has already been completed, so a late error
                // must not reach it. Clearing the count first also shuts out anything the observer
                // sets off while handling the error.
                if (st->left > 0) {
                    st->left = 0;
                    o->OnError(e);
                }
            },
            [o, st] {
                if (st->left > 0) {
                    st->left = 0;
                    o->OnCompleted();
                }
            }));
        // The subscriber gets the same handle that the value callback disposes, so ending early
        // and ending by count both go through it.
        return st->upstream;
    });
}

// The first value, then completion; a source that completes empty fails with
// InvalidOperationException.
template <ObservableRef S> sys::Ref<IObservable<ElementOf<S>>> First(const S& source) {
    using T = ElementOf<S>;
    auto up = detail::Up(source);
    return Create<T>([up](const sys::Ref<IObserver<T>>& o) -> sys::Ref<IDisposable> {
        struct State {
            bool done = false;
            sys::Ref<SingleAssignmentDisposable> upstream = sys::MakeRef<SingleAssignmentDisposable>();
        };
        auto st = sys::MakeRef<State>();
        st->upstream->SetDisposable(up->Subscribe(
            [o, st](const T& v) {
                if (st->done) {
                    return;
                }
                // The flag is set before anything else runs, so neither a re-entrant value nor a
                // completion caused by the dispose can get past the checks.
                st->done = true;
                st->upstream->Dispose();
                o->OnNext(v);
                o->OnCompleted();
            },
            [o, st](std::exception_ptr e) {
                if (!st->done) {
                    st->done = true;
                    o->OnError(e);
                }
            },
            [o, st] {
                // Reached with done still false only when no value came. After a value, the
                // source's own completion is swallowed because the observer has already been
                // completed.
                if (!st->done) {
                    st->done = true;
                    o->OnError(std::make_exception_ptr(
                        sys::InvalidOperationException("Sequence contains no elements.")));
                }
            }));
        return st->upstream;
    });
}

// The first value that satisfies `predicate`.
template <ObservableRef S, class F> sys::Ref<IObservable<ElementOf<S>>> First(const S& source, F predicate) {
    // When nothing matches, Where passes only the completion on, so the result is the same
    // InvalidOperationException as for an empty source.
    return First(Where(source, std::move(predicate)));
}

// Gives `value` to each subscriber before the source's own values.
template <ObservableRef S, class V>
sys::Ref<IObservable<ElementOf<S>>> StartWith(const S& source, V&& value) {
    using T = ElementOf<S>;
    auto up = detail::Up(source);
    // The value is converted to T once, when the operator is called, and every subscriber is given
    // that stored value.
    return Create<T>([up, first = T(std::forward<V>(value))](const sys::Ref<IObserver<T>>& o) {
        // Delivered before subscribing, so that a property's current value comes after it.
        // Whatever the source emits while the observer handles this value is missed, as there is
        // no subscription yet.
        o->OnNext(first);
        return up->Subscribe(o);
    });
}

// The values of every source, as they come; completes when all have completed.
template <ObservableRef S> sys::Ref<IObservable<ElementOf<S>>> Merge(const std::vector<S>& sources) {
    using T = ElementOf<S>;
    // A copy of the list: later changes to the caller's vector have no effect, and a null element
    // throws here, before any subscription.
    std::vector<sys::Ref<IObservable<T>>> ups;
    ups.reserve(sources.size());
    for (const auto& s : sources) {
        ups.push_back(detail::Up(s));
    }
    return Create<T>([ups](const sys::Ref<IObserver<T>>& o) -> sys::Ref<IDisposable> {
        // Starts at the full number of sources before the first Subscribe. A source that completes
        // while being subscribed then cannot bring it to zero while others are still waiting their
        // turn.
        auto left = sys::MakeRef<std::size_t>(ups.size());
        if (ups.empty()) {
            o->OnCompleted();
            return Disposable::Empty();
        }
        auto all = sys::MakeRef<CompositeDisposable>();
        for (const auto& up : ups) {
            // Sources are subscribed in list order, so values given during Subscribe come out in
            // that order too: merging properties holding 1 and 2 first gives 1, then 2.
            all->Add(up->Subscribe([o](const T& v) { o->OnNext(v); }, detail::ForwardError(o),
                                   [o, left] {
                                       if (--*left == 0) {
                                           o->OnCompleted();
                                       }
                                   }));
        }
        return all;
    });
}

template <ObservableRef A, ObservableRef B>
requires std::same_as<ElementOf<A>, ElementOf<B>> sys::Ref<IObservable<ElementOf<A>>> Merge(const A& first,
                                                                                            const B& second) {
    // Widening both to the same Ref type lets two sources of different classes share one vector,
    // as long as their element types match.
    return Merge(std::vector<sys::Ref<IObservable<ElementOf<A>>>>{detail::Up(first), detail::Up(second)});
}

// Once both sources have given a value, selector(latest first, latest second) on every value of
// either. Completes when both have completed, or when one completes without ever giving a value.
template <ObservableRef A, ObservableRef B, class F>
auto CombineLatest(const A& first, const B& second, F selector) {
    using TA = ElementOf<A>;
    using TB = ElementOf<B>;
    using U = std::decay_t<std::invoke_result_t<F&, const TA&, const TB&>>;
    auto upA = detail::Up(first);
    auto upB = detail::Up(second);
    return Create<U>([upA, upB, selector](const sys::Ref<IObserver<U>>& o) -> sys::Ref<IDisposable> {
        // One State per subscription, shared by the callbacks of both sources. An empty optional
        // means that the source has not given a value yet, and this decides both when to emit and
        // when to complete early.
        struct State {
            std::optional<TA> a;
            std::optional<TB> b;
            bool aDone = false;
            bool bDone = false;
            bool finished = false;
            F selector;
        };
        auto st = sys::MakeRef<State>(State{std::nullopt, std::nullopt, false, false, false, selector});
        // With a sum as selector, first 1, second 10, first 2 gives nothing, then 11, then 12.
        auto emit = [o, st] {
            if (!st->finished && st->a && st->b) {
                o->OnNext(st->selector(*st->a, *st->b));
            }
        };
        auto complete = [o, st] {
            // A source that ends without a value makes a pair impossible, so there is no point in
            // waiting for the other. One that ends after a value still counts: its last value goes
            // on being combined until the other completes.
            if (!st->finished &&
                ((st->aDone && st->bDone) || (st->aDone && !st->a) || (st->bDone && !st->b))) {
                st->finished = true;
                o->OnCompleted();
            }
        };
        auto all = sys::MakeRef<CompositeDisposable>();
        // The first source is subscribed before the second. With two properties, the first's
        // current value is only stored and the second's triggers the call, so a new subscriber
        // starts with one combined value, not two.
        all->Add(upA->Subscribe(
            [st, emit](const TA& v) {
                st->a = v;
                emit();
            },
            detail::ForwardError(o),
            [st, complete] {
                st->aDone = true;
                complete();
            }));
        all->Add(upB->Subscribe(
            [st, emit](const TB& v) {
                st->b = v;
                emit();
            },
            detail::ForwardError(o),
            [st, complete] {
                st->bDone = true;
                complete();
            }));
        return all;
    });
}

// Once every source has given a value, the latest values of all, in source order, on every value
// of any. An empty list completes at once without a value.
template <ObservableRef S>
sys::Ref<IObservable<std::vector<ElementOf<S>>>> CombineLatest(const std::vector<S>& sources) {
    using T = ElementOf<S>;
    using V = std::vector<T>;
    std::vector<sys::Ref<IObservable<T>>> ups;
    ups.reserve(sources.size());
    for (const auto& s : sources) {
        ups.push_back(detail::Up(s));
    }
    return Create<V>([ups](const sys::Ref<IObserver<V>>& o) -> sys::Ref<IDisposable> {
        if (ups.empty()) {
            o->OnCompleted();
            return Disposable::Empty();
        }
        struct State {
            std::vector<std::optional<T>> latest;
            std::size_t have = 0;
            std::size_t done = 0;
            bool finished = false;
        };
        auto st = sys::MakeRef<State>();
        // Must be sized before any Subscribe: the callbacks index into it and compare their counts
        // with its size, and a source may call them at once.
        st->latest.resize(ups.size());
        auto all = sys::MakeRef<CompositeDisposable>();
        for (std::size_t i = 0; i < ups.size(); ++i) {
            all->Add(ups[i]->Subscribe(
                [o, st, i](const T& v) {
                    // One source ending empty finishes the whole stream while the others may still
                    // be subscribed; their values are ignored from then on.
                    if (st->finished) {
                        return;
                    }
                    // Has to be tested before the slot is filled: `have` counts sources that have
                    // given a value, not values. With three sources, two of them emitting many
                    // times still leave it at 2 and nothing is passed on.
                    if (!st->latest[i]) {
                        ++st->have;
                    }
                    st->latest[i] = v;
                    if (st->have == st->latest.size()) {
                        // A new vector for each emission, so an observer that makes a source emit
                        // again does not alter the list it is reading. Dereferencing each slot is
                        // valid because `have` equals the slot count.
                        V values;
                        values.reserve(st->latest.size());
                        for (const auto& l : st->latest) {
                            values.push_back(*l);
                        }
                        o->OnNext(values);
                    }
                },
                detail::ForwardError(o),
                [o, st, i] {
                    ++st->done;
                    // An empty slot at completion means that a full list can never form, so the
                    // stream ends without waiting for the others.
                    if (!st->finished && (st->done == st->latest.size() || !st->latest[i])) {
                        st->finished = true;
                        o->OnCompleted();
                    }
                }));
        }
        return all;
    });
}

// Follows the latest inner stream: each new inner stream ends the previous one's subscription.
// A null inner stream is followed as one that gives nothing and has ended. Completes when the
// outer stream and the current inner stream have both completed.
template <ObservableRef S>
requires ObservableRef<ElementOf<S>> sys::Ref<IObservable<ElementOf<ElementOf<S>>>> Switch(const S& source) {
    using I = ElementOf<S>;
    using T = ElementOf<I>;
    auto up = detail::Up(source);
    return Create<T>([up](const sys::Ref<IObserver<T>>& o) -> sys::Ref<IDisposable> {
        // `latest` numbers the inner streams. Each inner callback remembers its own number and
        // acts only while it is still the current one, which silences an older stream even if it
        // goes on calling.
        struct State {
            sys::Ref<SerialDisposable> inner = sys::MakeRef<SerialDisposable>();
            std::uint64_t latest = 0;
            bool outerDone = false;
            bool innerActive = false;
        };
        auto st = sys::MakeRef<State>();
        auto outer = up->Subscribe(
            [o, st](const I& next) {
                // The number rises before the old subscription is dropped, so anything the old
                // stream sends from here on is already stale.
                std::uint64_t id = ++st->latest;
                st->inner->SetDisposable(nullptr);
                if (!next) {
                    st->innerActive = false;
                    if (st->outerDone) {
                        o->OnCompleted();
                    }
                    return;
                }
                // Set before subscribing, because the inner stream may complete during Subscribe
                // and clear it. Set afterwards, it would mark an ended stream as active and the
                // result would never complete.
                st->innerActive = true;
                sys::Ref<IObservable<T>> innerSource = next;
                auto handle = innerSource->Subscribe(
                    [o, st, id](const T& v) {
                        if (st->latest == id) {
                            o->OnNext(v);
                        }
                    },
                    [o, st, id](std::exception_ptr e) {
                        // An error from a stream that has been replaced is dropped; only the
                        // current one can fail the result.
                        if (st->latest == id) {
                            o->OnError(e);
                        }
                    },
                    [o, st, id] {
                        if (st->latest == id) {
                            st->innerActive = false;
                            if (st->outerDone) {
                                o->OnCompleted();
                            }
                        }
                    });
                // Values given during Subscribe reach the observer, which may push a new inner
                // stream through the outer one. That nested call has then stored its own handle,
                // and storing this older one would replace it.
                if (st->latest == id) {
                    st->inner->SetDisposable(handle);
                } else {
                    handle->Dispose(); // a newer inner stream arrived while this one subscribed
                }
            },
            detail::ForwardError(o),
            [o, st] {
                // The end of the outer stream does not cut off the current inner one: its values
                // keep flowing, and its completion then ends the result.
                st->outerDone = true;
                if (!st->innerActive) {
                    o->OnCompleted();
                }
            });
        // The serial holder is included rather than one inner handle, so disposing the result ends
        // the outer subscription and whichever inner one is current at that time.
        return sys::MakeRef<CompositeDisposable>(
            std::initializer_list<sys::Ref<IDisposable>>{outer, st->inner});
    });
}

} // namespace rx
