/*
 * Implements disposal handles and the containers that own them. A container detaches a handle from
 * its own state before disposing it, and its Dispose raises disposed_ first, so a disposal that
 * calls back into the container finds it already updated. A handle accepted after that is disposed
 * on arrival, which covers a subscription that ends before its handle could be stored.
 */
#include "rx/Disposable.h"

#include "system/Exceptions.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace rx {

namespace {

class ActionDisposable final : public IDisposable {
public:
    explicit ActionDisposable(std::function<void()> action) : action_(std::move(action)) {}

    void Dispose() override {
        // Cleared before the call, so a re-entrant Dispose does not run it twice.
        auto action = std::move(action_);
        // A moved-from std::function is left in an unspecified state, so it is emptied explicitly
        // for the next Dispose to find nothing to run.
        action_ = nullptr;
        if (action) {
            action();
        }
    }

private:
    std::function<void()> action_;
};

class EmptyDisposable final : public IDisposable {
public:
    void Dispose() override {}
};

// Disposes every handle of `items`; they are moved out first, as a disposal may add or remove.
// One that throws does not keep the others subscribed: all are disposed, then the first error
// is rethrown.
void DisposeAll(std::vector<sys::Ref<IDisposable>>&& items) {
    std::exception_ptr firstError;
    for (auto& item : items) {
        try {
            item->Dispose();
        } catch (...) {
            // Later errors are dropped: if the second and third of three handles throw, all three
            // are tried and the second's error comes out.
            if (!firstError) {
                firstError = std::current_exception();
            }
        }
    }
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

} // namespace

sys::Ref<IDisposable> Disposable::Create(std::function<void()> action) {
    return sys::MakeRef<ActionDisposable>(std::move(action));
}

sys::Ref<IDisposable> Disposable::Empty() {
    static const sys::Ref<IDisposable> empty = sys::MakeRef<EmptyDisposable>();
    return empty;
}

CompositeDisposable::CompositeDisposable(std::initializer_list<sys::Ref<IDisposable>> items) {
    for (const auto& item : items) {
        Add(item);
    }
}

void CompositeDisposable::Add(sys::Ref<IDisposable> item) {
    if (!item) {
        throw sys::ArgumentNullException("Value cannot be null.\nParameter name: item");
    }
    if (disposed_) {
        item->Dispose();
        return;
    }
    items_.push_back(std::move(item));
}

bool CompositeDisposable::Remove(const sys::Ref<IDisposable>& item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) {
        return false;
    }
    // Taken out of the list first, as the disposal may itself change items_ and invalidate the
    // iterator. A handle added twice loses one entry here but is disposed all the same.
    sys::Ref<IDisposable> removed = std::move(*it);
    items_.erase(it);
    removed->Dispose();
    return true;
}

bool CompositeDisposable::Contains(const sys::Ref<IDisposable>& item) const {
    return std::find(items_.begin(), items_.end(), item) != items_.end();
}

void CompositeDisposable::Clear() {
    // disposed_ stays false, so a handle added while these are being disposed lands in the fresh
    // list and is kept; during Dispose it would be disposed at once.
    DisposeAll(std::exchange(items_, {}));
}

void CompositeDisposable::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    DisposeAll(std::exchange(items_, {}));
}

void SerialDisposable::SetDisposable(sys::Ref<IDisposable> value) {
    if (disposed_) {
        if (value) {
            value->Dispose();
        }
        return;
    }
    // The new handle is in place before the old one is disposed. A null value just empties the
    // slot.
    auto old = std::exchange(current_, std::move(value));
    if (old) {
        old->Dispose();
    }
}

void SerialDisposable::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    if (auto old = std::exchange(current_, nullptr)) {
        old->Dispose();
    }
}

void SingleAssignmentDisposable::SetDisposable(sys::Ref<IDisposable> value) {
    if (set_) {
        throw sys::InvalidOperationException("Disposable is already set");
    }
    // Kept apart from current_, so that a null value, or one set after Dispose, still counts as
    // the single assignment.
    set_ = true;
    if (disposed_) {
        if (value) {
            value->Dispose();
        }
        return;
    }
    current_ = std::move(value);
}

void SingleAssignmentDisposable::Dispose() {
    if (disposed_) {
        return;
    }
    disposed_ = true;
    if (auto old = std::exchange(current_, nullptr)) {
        old->Dispose();
    }
}

sys::Ref<IDisposable> AddTo(sys::Ref<IDisposable> item, CompositeDisposable& owner) {
    // If the owner is already disposed, the handle comes back disposed too.
    owner.Add(item);
    return item;
}

sys::Ref<IDisposable> AddTo(sys::Ref<IDisposable> item, const sys::Ref<CompositeDisposable>& owner) {
    owner->Add(item);
    return item;
}

} // namespace rx
