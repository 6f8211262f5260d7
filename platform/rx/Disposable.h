// Disposables: handles made of a function, the empty handle, and the containers that own
// subscriptions (composite, serial, single assignment). None disposes itself when dropped.
#pragma once

#include "rx/Core.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

namespace rx {

class Disposable {
public:
    // A handle that runs `action` on its first Dispose only.
    static sys::Ref<IDisposable> Create(std::function<void()> action);
    // A shared handle whose Dispose does nothing.
    static sys::Ref<IDisposable> Empty();
};

// Owns a group of handles. Clear disposes them and stays usable; Dispose disposes them and
// disposes anything added later at once. A handle that throws from its Dispose does not stop the
// others: each is disposed, then the first error is rethrown.
class CompositeDisposable final : public IDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(std::initializer_list<sys::Ref<IDisposable>> items);

    // Throws ArgumentNullException for a null handle.
    void Add(sys::Ref<IDisposable> item);
    // Removes and disposes the handle; false when it was not held.
    bool Remove(const sys::Ref<IDisposable>& item);
    bool Contains(const sys::Ref<IDisposable>& item) const;
    void Clear();
    void Dispose() override;
    bool IsDisposed() const { return disposed_; }
    std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }

private:
    std::vector<sys::Ref<IDisposable>> items_;
    bool disposed_ = false;
};

// Holds one handle at a time: setting a new one disposes the old; once disposed, any handle set
// is disposed at once.
class SerialDisposable final : public IDisposable {
public:
    sys::Ref<IDisposable> Disposable() const { return current_; }
    void SetDisposable(sys::Ref<IDisposable> value);
    void Dispose() override;
    bool IsDisposed() const { return disposed_; }

private:
    sys::Ref<IDisposable> current_;
    bool disposed_ = false;
};

// Takes one handle, once (a second set throws InvalidOperationException); disposed before it is
// set, it disposes the handle as it arrives.
class SingleAssignmentDisposable final : public IDisposable {
public:
    sys::Ref<IDisposable> Disposable() const { return current_; }
    void SetDisposable(sys::Ref<IDisposable> value);
    void Dispose() override;
    bool IsDisposed() const { return disposed_; }

private:
    sys::Ref<IDisposable> current_;
    bool set_ = false;
    bool disposed_ = false;
};

// Adds `item` to `owner` and returns it, for `auto h = rx::AddTo(x->Subscribe(...), disposables)`.
sys::Ref<IDisposable> AddTo(sys::Ref<IDisposable> item, CompositeDisposable& owner);
sys::Ref<IDisposable> AddTo(sys::Ref<IDisposable> item, const sys::Ref<CompositeDisposable>& owner);

} // namespace rx
