#include "rx/Subject.h"
#include "system/Weakly.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A subscriber as the game has them: owned by a Ref, handing itself to a subject.
class Listener : public sys::Object, public std::enable_shared_from_this<Listener> {
public:
    void Heard(int value) { heard.push_back(value); }
    std::vector<int> heard;
    sys::Ref<Listener>* owner = nullptr; // when set, the listener lets go of itself on hearing 0
};

} // namespace

TEST(Weakly, CallsTheMemberOrTheCallableWhileTheSubscriberLives) {
    auto subject = sys::MakeRef<rx::Subject<int>>();
    auto listener = sys::MakeRef<Listener>();
    auto byMember = subject->Subscribe(sys::Weakly(*listener, &Listener::Heard));
    auto byLambda = subject->Subscribe(sys::Weakly(*listener, [](Listener& self, int v) { self.Heard(-v); }));
    subject->OnNext(3);
    EXPECT_EQ(listener->heard, (std::vector<int>{3, -3}));
}

TEST(Weakly, NeverKeepsTheSubscriberAliveAndIsSilentOnceItIsGone) {
    auto subject = sys::MakeRef<rx::Subject<int>>();
    auto listener = sys::MakeRef<Listener>();
    std::weak_ptr<Listener> watch = listener;
    int calls = 0;
    auto subscription = subject->Subscribe(sys::Weakly(*listener, [&](Listener&, int) { ++calls; }));
    listener.reset();
    EXPECT_TRUE(watch.expired());
    subject->OnNext(1);
    EXPECT_EQ(calls, 0);
}

TEST(Weakly, KeepsTheSubscriberForTheCallThatDropsItsLastOwner) {
    auto subject = sys::MakeRef<rx::Subject<int>>();
    auto listener = sys::MakeRef<Listener>();
    listener->owner = &listener;
    std::weak_ptr<Listener> watch = listener;
    auto subscription = subject->Subscribe(sys::Weakly(*listener, [](Listener& self, int v) {
        if (v == 0) {
            self.owner->reset(); // the last owner goes; self must stay valid until we return
        }
        self.Heard(v);
    }));
    subject->OnNext(0);
    EXPECT_TRUE(watch.expired());
    subject->OnNext(1);
}

TEST(Weakly, AnUnownedSubscriberIsNeverCalled) {
    Listener onStack;
    auto callback = sys::Weakly(onStack, &Listener::Heard);
    callback(1);
    EXPECT_TRUE(onStack.heard.empty());
}
