/*
 * Checks when disposable handles run their action and what the containers do with the handles they
 * hold. Counted makes handles that raise a counter, and the tests read it after each step to see
 * which handles were let go. The containers share one rule: a handle given to one that is already
 * disposed is disposed on the spot.
 */
#include "rx/Disposable.h"
#include "rx/Subject.h"
#include "system/Exceptions.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

// Handles made here keep a pointer to this object, so it must outlive them and must not move. The
// tests declare it ahead of the containers for that reason.
struct Counted {
    int disposed = 0;
    sys::Ref<rx::IDisposable> Make() {
        return rx::Disposable::Create([this] { ++disposed; });
    }
};

} // namespace

TEST(Disposable, CreateRunsOnceAndEmptyDoesNothing) {
    Counted c;
    auto d = c.Make();
    d->Dispose();
    d->Dispose();
    EXPECT_EQ(c.disposed, 1);
    rx::Disposable::Empty()->Dispose();
}

TEST(CompositeDisposable, ClearKeepsItUsableAndDisposeIsFinal) {
    Counted c;
    rx::CompositeDisposable all;
    auto kept = c.Make();
    all.Add(kept);
    all.Add(c.Make());
    EXPECT_EQ(all.Count(), 2);
    // Remove disposes the handle as well as taking it out, which accounts for the count of 1. A
    // second Remove finds nothing and runs nothing.
    EXPECT_TRUE(all.Remove(kept));
    EXPECT_FALSE(all.Remove(kept));
    EXPECT_EQ(c.disposed, 1);

    // Clear disposes what is held but leaves the container open, so the handle added next is kept
    // and not disposed.
    all.Clear();
    EXPECT_EQ(c.disposed, 2);
    EXPECT_FALSE(all.IsDisposed());
    all.Add(c.Make());
    EXPECT_EQ(c.disposed, 2);
    EXPECT_EQ(all.Count(), 1);

    all.Dispose();
    EXPECT_TRUE(all.IsDisposed());
    EXPECT_EQ(c.disposed, 3);
    // After Dispose the container stores nothing more: the new handle is disposed at once, raising
    // the total from 3 to 4.
    all.Add(c.Make());
    EXPECT_EQ(c.disposed, 4);
    EXPECT_EQ(all.Count(), 0);
    EXPECT_THROW(all.Add(nullptr), sys::ArgumentNullException);
}

TEST(CompositeDisposable, HandleAddedDuringClearIsKept) {
    Counted c;
    rx::CompositeDisposable all;
    // The action adds to the container that is just being cleared. The newcomer has to survive
    // that Clear, undisposed.
    all.Add(rx::Disposable::Create([&] { all.Add(c.Make()); }));
    all.Clear();
    EXPECT_EQ(all.Count(), 1);
    EXPECT_EQ(c.disposed, 0);
}

TEST(CompositeDisposable, AThrowingHandleDoesNotKeepTheOthersSubscribed) {
    struct Case {
        const char* name;
        std::function<void(rx::CompositeDisposable&)> empty;
        bool disposedAfter;
    };
    const Case cases[] = {
        {"Clear", [](rx::CompositeDisposable& all) { all.Clear(); }, false},
        {"Dispose", [](rx::CompositeDisposable& all) { all.Dispose(); }, true},
    };
    for (const auto& scenario : cases) {
        SCOPED_TRACE(scenario.name);
        Counted c;
        auto subject = sys::MakeRef<rx::Subject<int>>();
        rx::CompositeDisposable all;
        all.Add(c.Make());
        // Throwing handles sit between good ones, so stopping at the first error would leave the
        // subscription and the last counter untouched. The container must go through all five,
        // then rethrow the first error and drop the second.
        all.Add(rx::Disposable::Create([] { throw sys::InvalidOperationException("first"); }));
        all.Add(subject->Subscribe([](int) {}));
        all.Add(rx::Disposable::Create([] { throw sys::ArgumentException("second"); }));
        all.Add(c.Make());
        try {
            scenario.empty(all);
            ADD_FAILURE() << "the first error was not rethrown";
        } catch (const sys::InvalidOperationException& error) {
            EXPECT_EQ(std::string(error.what()), "first");
        }
        EXPECT_EQ(c.disposed, 2);
        // A real subscription must be released too, not just the counters.
        EXPECT_FALSE(subject->HasObservers());
        EXPECT_EQ(all.Count(), 0);
        EXPECT_EQ(all.IsDisposed(), scenario.disposedAfter);
    }
}

TEST(SerialDisposable, ReplacingDisposesTheOldAndDisposedDisposesTheNew) {
    Counted c;
    rx::SerialDisposable serial;
    serial.SetDisposable(c.Make());
    // Replacing the handle disposes the first one; the second stays live until the Dispose below.
    serial.SetDisposable(c.Make());
    EXPECT_EQ(c.disposed, 1);
    serial.Dispose();
    EXPECT_EQ(c.disposed, 2);
    EXPECT_TRUE(serial.IsDisposed());
    serial.SetDisposable(c.Make());
    EXPECT_EQ(c.disposed, 3);
    EXPECT_EQ(serial.Disposable(), nullptr);
}

TEST(SingleAssignmentDisposable, TakesOneHandleOnly) {
    Counted c;
    rx::SingleAssignmentDisposable early;
    early.Dispose();
    // The handle comes after the disposal, so it is disposed on arrival instead of being refused.
    early.SetDisposable(c.Make());
    EXPECT_EQ(c.disposed, 1);
    rx::SingleAssignmentDisposable once;
    once.SetDisposable(c.Make());
    // A second assignment throws, where SerialDisposable would swap the handles.
    EXPECT_THROW(once.SetDisposable(c.Make()), sys::InvalidOperationException);
}
