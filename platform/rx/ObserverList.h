// The observer registry behind every subject and property: subscription-ordered delivery over a
// snapshot, safe against subscribe, unsubscribe, emission and even destruction of the owner
// during delivery, with no heap allocation per emission.
#pragma once

#include "rx/Core.h"
#include "system/Assert.h"
#include "system/Exceptions.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <utility>
#include <vector>

namespace rx::detail {

template <class T> class ObserverCore {
public:
    virtual ~ObserverCore() = default;

    bool Terminated() const { return terminated_; }
    std::exception_ptr Error() const { return error_; }
    bool HasObservers() const { return entries_.size() > removed_; }

    // The common start of a subscription: throws for a null observer; once terminated, tells the
    // observer the error or completion at once and returns true (there is nothing to add).
    bool EndedFor(const sys::Ref<IObserver<T>>& observer) const {
        if (!observer) {
            throw sys::ArgumentNullException("Value cannot be null.\nParameter name: observer");
        }
        if (!terminated_) {
            return false;
        }
        if (error_) {
            observer->OnError(error_);
        } else {
            observer->OnCompleted();
        }
        return true;
    }

    // Returns the id that identifies the subscription for Remove.
    std::uint64_t Add(sys::Ref<IObserver<T>> observer) {
        std::uint64_t id = nextId_++;
        // Remove finds entries by binary search: ids must rise along the list.
        SYS_ASSERT(entries_.empty() || entries_.back().id < id);
        entries_.push_back(Entry{std::move(observer), id, false});
        return id;
    }

    void Remove(std::uint64_t id) {
        auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                                   [](const Entry& e, std::uint64_t key) { return e.id < key; });
        if (it == entries_.end() || it->id != id || it->removed) {
            return;
        }
        if (depth_ == 0) {
            // Let the observer go only once the list is whole again: its release may run our code.
            sys::Ref<IObserver<T>> released = std::move(it->observer);
            entries_.erase(it);
        } else {
            // A walk may be running over this entry's observer: keep it alive until the walk ends.
            it->removed = true;
            ++removed_;
        }
    }

    // Delivers to the observers present when the walk starts, in subscription order, skipping those
    // removed meanwhile. An exception thrown by an observer propagates to the caller and the rest of
    // this emission's observers are not called. When `version` is given, the walk stops as soon as
    // it changes: a newer emission has already reached every remaining observer.
    void Next(const T& value, const std::uint64_t* version = nullptr) {
        if (terminated_) {
            return;
        }
        std::uint64_t expected = version ? *version : 0;
        Walk([&](IObserver<T>* o, std::uint64_t) {
            if (version && *version != expected) {
                return false;
            }
            o->OnNext(value);
            return true;
        });
    }

    // Delivers to one subscription only (a property's current value to its new subscriber).
    void NextTo(std::uint64_t id, const T& value) {
        Walk([&](IObserver<T>* o, std::uint64_t entryId) {
            if (entryId == id) {
                o->OnNext(value);
                return false;
            }
            return true;
        });
    }

    void Completed() {
        if (terminated_) {
            return;
        }
        terminated_ = true;
        Walk([](IObserver<T>* o, std::uint64_t) {
            o->OnCompleted();
            return true;
        });
    }

    void Failed(std::exception_ptr error) {
        if (terminated_) {
            return;
        }
        terminated_ = true;
        error_ = error;
        Walk([&](IObserver<T>* o, std::uint64_t) {
            o->OnError(error);
            return true;
        });
    }

    // The owner calls this as it dies. A walk in progress keeps the core (and so the observers it
    // is calling) alive until it returns, as a managed runtime's stack would.
    static void Release(sys::Ref<ObserverCore>& core) {
        if (core && core->keepAlive_) {
            *core->keepAlive_ = std::move(core);
        }
        core.reset();
    }

private:
    struct Entry {
        sys::Ref<IObserver<T>> observer;
        std::uint64_t id;
        bool removed;
    };

    class WalkGuard {
    public:
        WalkGuard(ObserverCore* core, sys::Ref<ObserverCore>* slot) : core_(core) {
            if (core_->depth_++ == 0) {
                core_->keepAlive_ = slot;
            }
        }
        ~WalkGuard() {
            if (core_->terminated_) {
                // Terminated observers hear nothing more, even when an observer's throw cut the
                // walk short, and their references are let go.
                core_->RemoveAll();
            }
            SYS_ASSERT(core_->depth_ > 0);
            if (--core_->depth_ == 0) {
                core_->keepAlive_ = nullptr;
                core_->Compact();
            }
        }
        WalkGuard(const WalkGuard&) = delete;
        WalkGuard& operator=(const WalkGuard&) = delete;

    private:
        ObserverCore* core_;
    };

    template <class F> void Walk(F&& call) {
        sys::Ref<ObserverCore> keep; // filled only if the owner dies during the walk; dies last
        {
            WalkGuard guard(this, &keep);
            // Entries added during the walk lie beyond `n`; none are erased while depth_ > 0.
            const std::size_t n = entries_.size();
            for (std::size_t i = 0; i < n; ++i) {
                if (entries_[i].removed) {
                    continue;
                }
                if (!call(entries_[i].observer.get(), entries_[i].id)) {
                    break;
                }
            }
        }
    }

    void RemoveAll() {
        for (auto& e : entries_) {
            if (!e.removed) {
                e.removed = true;
                ++removed_;
            }
        }
    }

    void Compact() {
        if (removed_ == 0) {
            return;
        }
        // Release the dead observers only once the list is whole: their release may run our code.
        std::vector<sys::Ref<IObserver<T>>> dead;
        dead.reserve(removed_);
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].removed) {
                dead.push_back(std::move(entries_[i].observer));
            } else {
                if (kept != i) {
                    entries_[kept] = std::move(entries_[i]);
                }
                ++kept;
            }
        }
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
        removed_ = 0;
    }

    std::vector<Entry> entries_;
    std::size_t removed_ = 0;
    std::uint64_t nextId_ = 1;
    int depth_ = 0;
    sys::Ref<ObserverCore>* keepAlive_ = nullptr;
    bool terminated_ = false;
    std::exception_ptr error_;
};

// The handle of one subscription. It holds its subject weakly: disposing it after the subject is
// gone does nothing, and it never keeps the subject alive.
template <class T> class Subscription final : public IDisposable {
public:
    Subscription(const sys::Ref<ObserverCore<T>>& core, std::uint64_t id) : core_(core), id_(id) {}

    void Dispose() override {
        if (auto core = core_.lock()) {
            core_.reset();
            core->Remove(id_);
        }
    }

private:
    sys::WeakRef<ObserverCore<T>> core_;
    std::uint64_t id_;
};

} // namespace rx::detail
