// A list that reports its changes: add, remove, replace, move, reset and count streams.
#pragma once

#include "rx/Subject.h"
#include "system/Equals.h"
#include "system/Exceptions.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace rx {

template <class T> struct CollectionAddEvent {
    std::int32_t Index;
    T Value;
    bool operator==(const CollectionAddEvent&) const = default;
};

template <class T> struct CollectionRemoveEvent {
    std::int32_t Index;
    T Value;
    bool operator==(const CollectionRemoveEvent&) const = default;
};

template <class T> struct CollectionReplaceEvent {
    std::int32_t Index;
    T OldValue;
    T NewValue;
    bool operator==(const CollectionReplaceEvent&) const = default;
};

template <class T> struct CollectionMoveEvent {
    std::int32_t OldIndex;
    std::int32_t NewIndex;
    T Value;
    bool operator==(const CollectionMoveEvent&) const = default;
};

namespace detail {

// A count stream that knows the current count, so that a subscriber asking for it gets it even
// after the collection that feeds the stream is gone.
class CountSource final : public IObservable<std::int32_t> {
public:
    explicit CountSource(std::int32_t count) : count(count) {}
    sys::Ref<IDisposable> SubscribeObserver(sys::Ref<IObserver<std::int32_t>> observer) override {
        return subject.SubscribeObserver(std::move(observer));
    }
    Subject<std::int32_t> subject;
    std::int32_t count;
};

class CurrentCountObservable final : public IObservable<std::int32_t> {
public:
    explicit CurrentCountObservable(sys::Ref<CountSource> source) : source_(std::move(source)) {}
    sys::Ref<IDisposable> SubscribeObserver(sys::Ref<IObserver<std::int32_t>> observer) override {
        if (!observer) {
            throw sys::ArgumentNullException("Value cannot be null.\nParameter name: observer");
        }
        observer->OnNext(source_->count);
        return source_->SubscribeObserver(std::move(observer));
    }

private:
    sys::Ref<CountSource> source_;
};

template <class E> sys::Ref<Subject<E>>& Lazy(sys::Ref<Subject<E>>& subject) {
    if (!subject) {
        subject = sys::MakeRef<Subject<E>>();
    }
    return subject;
}

// Calls OnNext through a local reference, so that an owner dropped by an observer does not take
// the subject with it mid-call.
template <class E> void Emit(const sys::Ref<Subject<E>>& subject, const E& event) {
    if (subject) {
        sys::Ref<Subject<E>> keep = subject; // NOLINT(performance-unnecessary-copy-initialization)
        keep->OnNext(event);
    }
}

inline void EmitCount(const sys::Ref<CountSource>& source, std::int32_t count) {
    if (source) {
        sys::Ref<CountSource> keep = source; // NOLINT(performance-unnecessary-copy-initialization)
        keep->count = count;
        keep->subject.OnNext(count);
    }
}

// NOLINTBEGIN(performance-unnecessary-value-param): the copies keep the streams alive.
// A change event and then the new count. Both streams come by value: an observer of the first may
// drop the owner, and the second must still be reached.
template <class E>
void EmitChange(sys::Ref<Subject<E>> subject, sys::Ref<CountSource> count, const E& event, std::int32_t n) {
    Emit(subject, event);
    EmitCount(count, n);
}

// A reset and then a count of zero, when there was something to clear.
inline void EmitReset(sys::Ref<Subject<Unit>> reset, sys::Ref<CountSource> count, bool hadItems) {
    Emit(reset, Unit{});
    if (hadItems) {
        EmitCount(count, 0);
    }
}

// NOLINTEND(performance-unnecessary-value-param)

// The count stream, made on first use; with notifyCurrentCount each subscriber first gets the count.
inline sys::Ref<IObservable<std::int32_t>> ObserveCount(sys::Ref<CountSource>& source, std::int32_t count,
                                                        bool notifyCurrentCount) {
    if (!source) {
        source = sys::MakeRef<CountSource>(count);
    }
    if (notifyCurrentCount) {
        return sys::MakeRef<CurrentCountObservable>(source);
    }
    return source;
}

template <class E> void CompleteStream(const sys::Ref<Subject<E>>& subject) {
    if (subject) {
        subject->OnCompleted();
    }
}
inline void CompleteStream(const sys::Ref<CountSource>& source) {
    if (source) {
        source->subject.OnCompleted();
    }
}

// Completes each stream that was made, in order. They come by value, so that an owner dropped by
// an observer leaves the rest to complete.
template <class... S> void CompleteStreams(S... streams) {
    (CompleteStream(streams), ...);
}

} // namespace detail

template <class T> class IReadOnlyReactiveCollection : public virtual sys::Object {
public:
    virtual std::int32_t Count() const = 0;
    // Throws ArgumentOutOfRangeException outside [0, Count).
    virtual const T& Item(std::int32_t index) const = 0;
    virtual const std::vector<T>& Items() const = 0;

    virtual sys::Ref<IObservable<CollectionAddEvent<T>>> ObserveAdd() = 0;
    virtual sys::Ref<IObservable<CollectionRemoveEvent<T>>> ObserveRemove() = 0;
    virtual sys::Ref<IObservable<CollectionReplaceEvent<T>>> ObserveReplace() = 0;
    virtual sys::Ref<IObservable<CollectionMoveEvent<T>>> ObserveMove() = 0;
    virtual sys::Ref<IObservable<Unit>> ObserveReset() = 0;
    // With notifyCurrentCount, each subscriber first gets the count at the time it subscribes.
    virtual sys::Ref<IObservable<std::int32_t>> ObserveCountChanged(bool notifyCurrentCount = false) = 0;

    const T& operator[](std::int32_t index) const { return Item(index); }
    typename std::vector<T>::const_iterator begin() const { return Items().begin(); }
    typename std::vector<T>::const_iterator end() const { return Items().end(); }
    std::int32_t IndexOf(const T& item) const {
        const auto& items = Items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (sys::Equals(items[i], item)) {
                return static_cast<std::int32_t>(i);
            }
        }
        return -1;
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
};

template <class T> class IReactiveCollection : public virtual IReadOnlyReactiveCollection<T> {
public:
    virtual void Add(T item) = 0;
    // Throws ArgumentOutOfRangeException outside [0, Count].
    virtual void Insert(std::int32_t index, T item) = 0;
    // Removes the first item equal to `item`; false when there is none.
    virtual bool Remove(const T& item) = 0;
    virtual void RemoveAt(std::int32_t index) = 0;
    // The indexer's write: a replace.
    virtual void SetItem(std::int32_t index, T item) = 0;
    virtual void Move(std::int32_t oldIndex, std::int32_t newIndex) = 0;
    // Empties the collection with one reset event.
    virtual void Clear() = 0;
};

template <class T> class ReactiveCollection final : public IReactiveCollection<T>, public IDisposable {
public:
    ReactiveCollection() = default;
    explicit ReactiveCollection(std::vector<T> items) : items_(std::move(items)) {}
    ReactiveCollection(const ReactiveCollection&) = delete;
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;

    std::int32_t Count() const override { return static_cast<std::int32_t>(items_.size()); }
    const T& Item(std::int32_t index) const override {
        CheckIndex(index);
        return items_[static_cast<std::size_t>(index)];
    }
    const std::vector<T>& Items() const override { return items_; }

    void Add(T item) override { Insert(Count(), std::move(item)); }

    void Insert(std::int32_t index, T item) override {
        if (index < 0 || index > Count()) {
            throw sys::ArgumentOutOfRangeException(
                "Index must be within the bounds of the List.\nParameter name: index");
        }
        items_.insert(items_.begin() + index, item);
        detail::EmitChange(add_, count_, CollectionAddEvent<T>{index, std::move(item)}, Count());
    }

    bool Remove(const T& item) override {
        std::int32_t index = this->IndexOf(item);
        if (index < 0) {
            return false;
        }
        RemoveAt(index);
        return true;
    }

    void RemoveAt(std::int32_t index) override {
        CheckIndex(index);
        T old = std::move(items_[static_cast<std::size_t>(index)]);
        items_.erase(items_.begin() + index);
        detail::EmitChange(remove_, count_, CollectionRemoveEvent<T>{index, std::move(old)}, Count());
    }

    void SetItem(std::int32_t index, T item) override {
        CheckIndex(index);
        T old = std::exchange(items_[static_cast<std::size_t>(index)], item);
        detail::Emit(replace_, CollectionReplaceEvent<T>{index, std::move(old), std::move(item)});
    }

    void Move(std::int32_t oldIndex, std::int32_t newIndex) override {
        CheckIndex(oldIndex);
        CheckIndex(newIndex);
        T item = std::move(items_[static_cast<std::size_t>(oldIndex)]);
        items_.erase(items_.begin() + oldIndex);
        items_.insert(items_.begin() + newIndex, item);
        detail::Emit(move_, CollectionMoveEvent<T>{oldIndex, newIndex, std::move(item)});
    }

    void Clear() override {
        bool hadItems = !items_.empty();
        items_.clear();
        detail::EmitReset(reset_, count_, hadItems);
    }

    sys::Ref<IObservable<CollectionAddEvent<T>>> ObserveAdd() override { return detail::Lazy(add_); }
    sys::Ref<IObservable<CollectionRemoveEvent<T>>> ObserveRemove() override { return detail::Lazy(remove_); }
    sys::Ref<IObservable<CollectionReplaceEvent<T>>> ObserveReplace() override {
        return detail::Lazy(replace_);
    }
    sys::Ref<IObservable<CollectionMoveEvent<T>>> ObserveMove() override { return detail::Lazy(move_); }
    sys::Ref<IObservable<Unit>> ObserveReset() override { return detail::Lazy(reset_); }
    sys::Ref<IObservable<std::int32_t>> ObserveCountChanged(bool notifyCurrentCount = false) override {
        return detail::ObserveCount(count_, Count(), notifyCurrentCount);
    }

    // Completes every stream.
    void Dispose() override { detail::CompleteStreams(add_, remove_, replace_, move_, reset_, count_); }

private:
    void CheckIndex(std::int32_t index) const {
        if (index < 0 || index >= Count()) {
            throw sys::ArgumentOutOfRangeException(
                "Index was out of range. Must be non-negative and less than the size of the collection.\n"
                "Parameter name: index");
        }
    }

    std::vector<T> items_;
    sys::Ref<Subject<CollectionAddEvent<T>>> add_;
    sys::Ref<Subject<CollectionRemoveEvent<T>>> remove_;
    sys::Ref<Subject<CollectionReplaceEvent<T>>> replace_;
    sys::Ref<Subject<CollectionMoveEvent<T>>> move_;
    sys::Ref<Subject<Unit>> reset_;
    sys::Ref<detail::CountSource> count_;
};

} // namespace rx
