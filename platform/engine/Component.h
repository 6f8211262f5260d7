// A part of a game object. The object owns its components; a component's link back to its
// object is non-owning and is cleared when the object goes.
#pragma once

#include "engine/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class Component;
class Behaviour;

// Originals of a copied hierarchy mapped to their copies, so that a copied component's references
// to objects inside the template can be pointed at the copy's own objects.
class CloneMap {
public:
    void Add(const Object* original, sys::Ref<Object> copy) { map_[original] = std::move(copy); }
    sys::Ref<Object> Find(const Object* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? nullptr : it->second;
    }
    // Points `ref` at its copy when it referred into the template; leaves it alone otherwise.
    template <class T> void Remap(sys::Ref<T>& ref) const {
        if (!ref) {
            return;
        }
        if (auto copy = Find(dynamic_cast<const Object*>(ref.get()))) {
            if (auto typed = std::dynamic_pointer_cast<T>(copy)) {
                ref = std::move(typed);
            }
        }
    }
    template <class T> void Remap(std::vector<sys::Ref<T>>& refs) const {
        for (auto& r : refs) {
            Remap(r);
        }
    }
    template <class T, class... Rest> void Remap(sys::Ref<T>& first, Rest&... rest) const {
        Remap(first);
        (Remap(rest), ...);
    }

private:
    std::unordered_map<const Object*, sys::Ref<Object>> map_;
};

class Component : public Object, public std::enable_shared_from_this<Component> {
public:
    Component() = default;
    // Copies serialized state only; the copy belongs to no object and has run no callback.
    Component(const Component& other)
        : sys::Object(other), Object(other), std::enable_shared_from_this<Component>() {}
    ~Component() override = default;

    // The object this component is on; null once it was removed or its object freed.
    sys::Ref<GameObject> GetGameObject() const;
    GameObject* Owner() const { return gameObject_; }
    sys::Ref<Transform> GetTransform() const;

    // A component is named after its object.
    std::string Name() const override;
    void SetName(std::string name) override;

    template <class T> sys::Ref<T> GetComponent() const;
    template <class T> bool TryGetComponent(sys::Ref<T>& out) const;
    template <class T> std::vector<sys::Ref<T>> GetComponents() const;
    template <class T> sys::Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<sys::Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> sys::Ref<T> GetComponentInParent(bool includeInactive = false) const;

    // Copy hook of Instantiate: a new component carrying this one's serialized fields. Components
    // that can be copied override it (ENGINE_CLONEABLE does so through the copy constructor).
    virtual sys::Ref<Component> Clone() const;
    // Second copy step, after every component of the hierarchy was copied: point references to
    // objects inside the template at their copies (map.Remap(field) per reference field).
    virtual void RemapReferences(const CloneMap& map) { (void)map; }

    // The kinds (bits a module defines) this component is of, so that per-frame walks find
    // components by kind without a cast; a class with a kind ORs its bit into its base's.
    virtual std::uint32_t KindBits() const { return 0; }
    // This component as a behaviour, without a cast (null when it is none).
    virtual Behaviour* AsBehaviour() { return nullptr; }

    // Whether Awake has run (the object was active in its hierarchy at least once).
    bool HasAwoken() const { return awoken_; }

protected:
    virtual void Awake() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Lifecycle;

    GameObject* gameObject_ = nullptr;
    bool awoken_ = false;
    bool destroyQueued_ = false;
};

} // namespace engine

// Implements Clone through the copy constructor; the class's copy constructor must copy exactly
// the serialized fields (runtime state such as subscriptions must not be shared).
#define ENGINE_CLONEABLE(T)                                                                                  \
    ::sys::Ref<::engine::Component> Clone() const override {                                                 \
        return ::sys::MakeRef<T>(*this);                                                                     \
    }
