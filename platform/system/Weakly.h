// Callbacks that never keep their subscriber alive: Weakly(self, f) calls f(self, args...) only
// while self is still owned by a Ref, and does nothing once it is gone. Subscriptions, listeners
// and registrations take it instead of a captured Ref, which would keep self alive through them.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace sys {

// `f` is a member function of Self or a callable taking (Self&, args...). Self must be owned by
// a Ref when Weakly is called (it reads self's weak_from_this); an unowned self is never called.
template <class Self, class F> auto Weakly(Self& self, F f) {
    return [weak = self.weak_from_this(), raw = &self, f = std::move(f)](auto&&... args) {
        // Held for the call: the subscriber may drop its last owner from inside it.
        if (auto alive = weak.lock()) {
            std::invoke(f, *raw, std::forward<decltype(args)>(args)...);
        }
    };
}

} // namespace sys
