// The enabled components of one kind, in the order they were enabled: a component adds itself in
// OnEnable and takes itself out in OnDisable. Entries are weak: one whose component is gone is
// skipped, and swept on the next removal.
#pragma once

#include "engine/Component.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine::detail {

template <class T> class EnabledRegistry {
public:
    static void Add(T& component) { Entries().push_back(component.weak_from_this()); }

    static void Remove(const T& component) {
        auto& entries = Entries();
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&](const std::weak_ptr<Component>& w) {
                                         auto c = w.lock();
                                         return !c || c.get() == &component;
                                     }),
                      entries.end());
    }

    // The registered components still alive and active and enabled.
    static std::vector<sys::Ref<T>> ActiveAndEnabled() {
        std::vector<sys::Ref<T>> out;
        for (const auto& w : Entries()) {
            if (auto c = std::dynamic_pointer_cast<T>(w.lock());
                c && c->IsAlive() && c->IsActiveAndEnabled()) {
                out.push_back(std::move(c));
            }
        }
        return out;
    }

    // `visit(const sys::Ref<T>&)` on each of them, in the same order, without making a list.
    template <class F> static void ForEachActiveAndEnabled(F&& visit) {
        for (const auto& w : Entries()) {
            if (auto c = std::static_pointer_cast<T>(w.lock());
                c && c->IsAlive() && c->IsActiveAndEnabled()) {
                visit(c);
            }
        }
    }

private:
    static std::vector<std::weak_ptr<Component>>& Entries() {
        static std::vector<std::weak_ptr<Component>> entries;
        return entries;
    }
};

} // namespace engine::detail
