// A scene object: a name, an active flag, a transform, components and children. A scene owns
// its root objects, an object owns its components and children; links upwards are non-owning.
#pragma once

#include "engine/Component.h"
#include "system/Exceptions.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Scene;
class Transform;
class Engine;

class GameObject;
sys::Ref<GameObject> Instantiate(const sys::Ref<GameObject>& original, const sys::Ref<Transform>& parent);

class GameObject final : public Object, public std::enable_shared_from_this<GameObject> {
    struct Key {};

public:
    // A new active object at the root of the scene being built, else of the active scene.
    static sys::Ref<GameObject> Create(std::string name = "New Game Object");
    // A new active object under `parent`, with identity local values.
    static sys::Ref<GameObject> Create(std::string name, const sys::Ref<Transform>& parent);
    // A new object at the root of `scene`.
    static sys::Ref<GameObject> Create(std::string name, Scene& scene);

    GameObject(Key, std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;

    // The object's layer (0..31, 0 "Default"): 2D colliders filter their contacts by it.
    int Layer() const { return layer_; }
    // Throws ArgumentOutOfRangeException outside 0..31.
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    const sys::Ref<Transform>& GetTransform() const { return transform_; }
    // The scene that holds the object's root; null once destroyed or detached.
    sys::Ref<Scene> GetScene() const;

    // --- hierarchy (also reached through Transform) ---
    GameObject* ParentObject() const { return parent_; }
    const std::vector<sys::Ref<GameObject>>& Children() const { return children_; }
    // Moves the object under `parent` (null: the root of its scene) at the last sibling place.
    // Local values are kept; Transform::SetParent keeps the world placement when asked.
    void SetParentObject(GameObject* parent);
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    GameObject* Root();

    // --- components ---
    template <class T, class... Args> sys::Ref<T> AddComponent(Args&&... args) {
        auto component = sys::MakeRef<T>(std::forward<Args>(args)...);
        AttachComponent(component);
        return component;
    }
    // Attaches a component made elsewhere (one that belongs to no object). A Transform replaces
    // the object's transform, keeping its values.
    void AttachComponent(const sys::Ref<Component>& component);
    const std::vector<sys::Ref<Component>>& Components() const { return components_; }

    template <class T> sys::Ref<T> GetComponent() const {
        for (const auto& c : components_) {
            if (auto typed = std::dynamic_pointer_cast<T>(c)) {
                return typed;
            }
        }
        return nullptr;
    }
    template <class T> bool TryGetComponent(sys::Ref<T>& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T> std::vector<sys::Ref<T>> GetComponents() const {
        std::vector<sys::Ref<T>> out;
        for (const auto& c : components_) {
            if (auto typed = std::dynamic_pointer_cast<T>(c)) {
                out.push_back(std::move(typed));
            }
        }
        return out;
    }
    // This object first, then its children depth first; inactive objects only when asked.
    template <class T> sys::Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        sys::Ref<T> found;
        Walk(includeInactive, [&](const GameObject& go) {
            found = go.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T> std::vector<sys::Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<sys::Ref<T>> out;
        Walk(includeInactive, [&](const GameObject& go) {
            for (auto& c : go.GetComponents<T>()) {
                out.push_back(std::move(c));
            }
            return true;
        });
        return out;
    }
    // This object first, then its parents.
    template <class T> sys::Ref<T> GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* go = this; go; go = go->parent_) {
            if (!includeInactive && !go->ActiveInHierarchy()) {
                continue;
            }
            if (auto c = go->GetComponent<T>()) {
                return c;
            }
        }
        return nullptr;
    }

    // Visits this object and its descendants depth first while `visit` returns true. Inactive
    // subtrees are skipped unless included.
    void Walk(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;

    // Removes a component at the end of the frame (the transform cannot be removed).
    void RemoveComponent(const sys::Ref<Component>& component, bool immediate = false);

    std::string ToString() const override;

private:
    friend class Engine;
    friend class Scene;
    friend class SceneSystem;
    friend class Lifecycle;
    friend class Transform;

    friend sys::Ref<GameObject> Instantiate(const sys::Ref<GameObject>& original,
                                            const sys::Ref<Transform>& parent);
    bool WalkImpl(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const;
    static sys::Ref<GameObject> NewObject(std::string name);
    static sys::Ref<GameObject> CloneTree(const GameObject& source, CloneMap& map,
                                          std::vector<sys::Ref<Component>>& copies);

    bool activeSelf_ = true;
    int layer_ = 0;
    bool destroyQueued_ = false;
    bool tearingDown_ = false;
    GameObject* parent_ = nullptr;
    std::weak_ptr<Scene> scene_; // set on roots only
    sys::Ref<Transform> transform_;
    std::vector<sys::Ref<Component>> components_;
    std::vector<sys::Ref<GameObject>> children_;
};

template <class T> sys::Ref<T> Component::GetComponent() const {
    return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}
template <class T> bool Component::TryGetComponent(sys::Ref<T>& out) const {
    out = GetComponent<T>();
    return out != nullptr;
}
template <class T> std::vector<sys::Ref<T>> Component::GetComponents() const {
    return gameObject_ ? gameObject_->GetComponents<T>() : std::vector<sys::Ref<T>>{};
}
template <class T> sys::Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T> std::vector<sys::Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentsInChildren<T>(includeInactive)
                       : std::vector<sys::Ref<T>>{};
}
template <class T> sys::Ref<T> Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_ ? gameObject_->GetComponentInParent<T>(includeInactive) : nullptr;
}

// --- the engine's object operations ---

// Destroys an object, a component, or an object's component, at the end of the frame; children
// go with their parent. OnDisable and OnDestroy run then.
void Destroy(const sys::Ref<GameObject>& object);
void Destroy(const sys::Ref<Component>& component);
// The same at once.
void DestroyImmediate(const sys::Ref<GameObject>& object);
void DestroyImmediate(const sys::Ref<Component>& component);

// Keeps a root object (or the root object of a component) across single scene loads.
void DontDestroyOnLoad(const sys::Ref<GameObject>& object);
void DontDestroyOnLoad(const sys::Ref<Component>& component);

// Copies an object and its hierarchy under `parent` (null: the root of the active scene). The copy
// keeps the template's local values, active state and the serialized fields of its components
// (see Component::Clone); references inside the copied hierarchy point at the copies. An active
// copy under an active parent is awoken and enabled before this returns.
sys::Ref<GameObject> Instantiate(const sys::Ref<GameObject>& original,
                                 const sys::Ref<Transform>& parent = nullptr);
// Copies the object of a component and returns the copy's matching component.
template <class T>
requires std::derived_from<T, Component> sys::Ref<T>
Instantiate(const sys::Ref<T>& original, const sys::Ref<Transform>& parent = nullptr) {
    if (!original || !original->Owner()) {
        throw sys::ArgumentException("The Object you want to instantiate is null.");
    }
    const auto& comps = original->Owner()->Components();
    std::size_t index = 0;
    while (index < comps.size() && comps[index] != original) {
        ++index;
    }
    auto copy = Instantiate(original->GetGameObject(), parent);
    return std::dynamic_pointer_cast<T>(copy->Components().at(index));
}

} // namespace engine

#include "engine/Transform.h"
