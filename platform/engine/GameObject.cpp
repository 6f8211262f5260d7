/*
 * Builds and edits the tree of scene objects and passes every change of its shape or active state
 * on to Lifecycle. Strong references run downwards, from a scene's roots to children and
 * components, while the parent and owner links are raw pointers that the code here must set and
 * clear by hand. A root carries a weak link to its scene, and objects below it find the scene by
 * walking up. The usual order is to link an object first and then call Lifecycle to reconcile it,
 * so that its place in the tree is settled by then. Copying follows the same path: clone the tree,
 * remap references, link it, then reconcile.
 */
#include "engine/GameObject.h"

#include "engine/Engine.h"
#include "engine/Lifecycle.h"
#include "system/Log.h"

#include <algorithm>

namespace engine {

namespace {

[[noreturn]] void ThrowDestroyed(const char* type) {
    throw sys::InvalidOperationException(std::string("The object of type '") + type +
                                         "' has been destroyed but you are still trying to access it.");
}

} // namespace

// Returns a bare object with no transform, components, parent or scene. The Create overloads and
// CloneTree link those in before anyone else sees it.
sys::Ref<GameObject> GameObject::NewObject(std::string name) {
    return sys::MakeRef<GameObject>(Key{}, std::move(name));
}

GameObject::GameObject(Key, std::string name) {
    SetName(std::move(name));
}

// Other holders may keep a component or child alive after this object is gone. Clearing their raw
// back links stops them from pointing at freed memory.
GameObject::~GameObject() {
    for (auto& c : components_) {
        c->gameObject_ = nullptr;
    }
    for (auto& child : children_) {
        child->parent_ = nullptr;
    }
}

sys::Ref<GameObject> GameObject::Create(std::string name) {
    auto go = NewObject(std::move(name));
    go->transform_ = sys::MakeRef<Transform>();
    go->transform_->gameObject_ = go.get();
    // The transform is held twice, as transform_ and as the first entry of components_. Code that
    // replaces it has to update both.
    go->components_.push_back(go->transform_);
    Lifecycle::HierarchyChanged();
    Scene& scene = Engine::Current().Scenes().SceneForNewObjects();
    scene.roots_.push_back(go);
    // The link to the scene is weak: the scene owns its roots, so a strong link back would form a
    // cycle and neither would be freed.
    go->scene_ = scene.weak_from_this();
    return go;
}

sys::Ref<GameObject> GameObject::Create(std::string name, const sys::Ref<Transform>& parent) {
    if (!parent) {
        return Create(std::move(name));
    }
    // A transform that was replaced or taken off its object has no owner, so there is no object to
    // hang the new child on.
    if (!parent->IsAlive() || !parent->Owner()) {
        ThrowDestroyed("Transform");
    }
    auto go = NewObject(std::move(name));
    go->transform_ = sys::MakeRef<Transform>();
    go->transform_->gameObject_ = go.get();
    go->components_.push_back(go->transform_);
    Lifecycle::HierarchyChanged();
    // scene_ stays unset here, because a child's scene is read from its root.
    go->parent_ = parent->Owner();
    go->parent_->children_.push_back(go);
    return go;
}

sys::Ref<GameObject> GameObject::Create(std::string name, Scene& scene) {
    auto go = NewObject(std::move(name));
    go->transform_ = sys::MakeRef<Transform>();
    go->transform_->gameObject_ = go.get();
    go->components_.push_back(go->transform_);
    Lifecycle::HierarchyChanged();
    scene.roots_.push_back(go);
    go->scene_ = scene.weak_from_this();
    return go;
}

// The flag is not cached: the walk goes up to the root and stops at the first object switched off.
// An object with its own flag set still reports false under an inactive ancestor.
bool GameObject::ActiveInHierarchy() const {
    if (!IsAlive()) {
        return false;
    }
    for (const GameObject* o = this; o; o = o->parent_) {
        if (!o->activeSelf_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= PhysicsSystem2D::NamedLayerCount) {
        throw sys::ArgumentOutOfRangeException("A layer must be between 0 and 31.");
    }
    if (layer == layer_) {
        return;
    }
    layer_ = layer;
    // Without a running engine the layer is just stored, and there is no physics system to tell.
    if (auto* engine = Engine::CurrentOrNull()) {
        engine->Physics2D().LayerChanged(*this);
    }
}

void GameObject::SetActive(bool active) {
    if (!IsAlive()) {
        ThrowDestroyed("GameObject");
    }
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    Lifecycle::HierarchyChanged();
    // Under an inactive parent the subtree stays inactive whatever this flag says, so there is
    // nothing to reconcile. The new flag counts once the ancestors become active.
    if (!parent_ || parent_->ActiveInHierarchy()) {
        // Holds the object until ReconcileTree returns, even if its owner drops it during the
        // call.
        auto keep = shared_from_this();
        Lifecycle::ReconcileTree(*this);
    }
}

sys::Ref<Scene> GameObject::GetScene() const {
    const GameObject* root = this;
    while (root->parent_) {
        root = root->parent_;
    }
    return root->scene_.lock();
}

GameObject* GameObject::Root() {
    GameObject* root = this;
    while (root->parent_) {
        root = root->parent_;
    }
    return root;
}

void GameObject::SetParentObject(GameObject* parent) {
    if (!IsAlive()) {
        ThrowDestroyed("GameObject");
    }
    // Walks up from the new parent, starting with the parent itself, so both an object under
    // itself and an object under its own descendant are refused. Either would make a loop that the
    // upward walks never leave. A null parent skips the check.
    for (GameObject* p = parent; p; p = p->parent_) {
        if (p == this) {
            throw sys::InvalidOperationException(
                "Cannot make a transform the parent of itself or of one of its ancestors.");
        }
    }
    // The list erased from below may hold the last strong reference, so this one keeps the object
    // alive until it is in its new list.
    auto self = shared_from_this();
    // The active state and the scene both depend on the old parent chain and must be read before
    // parent_ changes.
    bool wasActive = ActiveInHierarchy();
    sys::Ref<Scene> scene = GetScene();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), self), siblings.end());
    } else if (scene) {
        auto& roots = scene->roots_;
        roots.erase(std::remove(roots.begin(), roots.end(), self), roots.end());
    }
    parent_ = parent;
    scene_.reset();
    Lifecycle::HierarchyChanged();
    if (parent) {
        parent->children_.push_back(self);
    } else {
        // An object moved to the root stays in the scene it was in. If it had none, it goes to the
        // scene that takes new objects.
        Scene& target = scene ? *scene : Engine::Current().Scenes().SceneForNewObjects();
        target.roots_.push_back(self);
        scene_ = target.weak_from_this();
    }
    // Compares the effective state, not the object's own flag. An active object moved from an
    // inactive parent to an active one goes from false to true and is reconciled; a move between
    // two active parents is not.
    if (ActiveInHierarchy() != wasActive) {
        Lifecycle::ReconcileTree(*this);
    }
}

std::size_t GameObject::SiblingIndex() const {
    const std::vector<sys::Ref<GameObject>>* list = nullptr;
    // Declared outside the branch so that the locked scene outlives the pointer into its roots_.
    sys::Ref<Scene> scene;
    if (parent_) {
        list = &parent_->children_;
    } else if ((scene = scene_.lock())) {
        list = &scene->roots_;
    }
    // An object with neither a parent nor a live scene reports 0, the same as a first sibling.
    if (!list) {
        return 0;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].get() == this) {
            return i;
        }
    }
    return 0;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    std::vector<sys::Ref<GameObject>>* list = nullptr;
    sys::Ref<Scene> scene;
    if (parent_) {
        list = &parent_->children_;
    } else if ((scene = scene_.lock())) {
        list = &scene->roots_;
    }
    if (!list || list->empty()) {
        return;
    }
    auto self = shared_from_this();
    list->erase(std::remove(list->begin(), list->end(), self), list->end());
    // The limit is taken after the object has left the list. With three siblings and index 9, two
    // remain, the index becomes 2 and the object goes last.
    index = std::min(index, list->size());
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(index), self);
    Lifecycle::HierarchyChanged();
}

void GameObject::AttachComponent(const sys::Ref<Component>& component) {
    if (!IsAlive()) {
        ThrowDestroyed("GameObject");
    }
    if (!component) {
        throw sys::ArgumentNullException("Value cannot be null. (Parameter 'component')");
    }
    // A component belongs to one object at a time; this also refuses attaching the same one twice.
    if (component->gameObject_) {
        throw sys::InvalidOperationException("The component is already on an object.");
    }
    // An object has one transform, so a new one takes over instead of being appended. Its
    // placement is copied while the old one is still attached.
    if (auto transform = std::dynamic_pointer_cast<Transform>(component)) {
        transform->CopyPlacementFrom(*transform_);
        transform->gameObject_ = this;
        transform_->gameObject_ = nullptr;
        transform_->MarkDestroyed();
        // Swaps the entry in place, so the other components keep their indexes. This must run
        // before transform_ is reassigned, since the old value is what it searches for.
        std::replace(components_.begin(), components_.end(), sys::Ref<Component>(transform_), component);
        transform_ = transform;
        Lifecycle::HierarchyChanged();
        Lifecycle::ReconcileComponent(*transform);
        return;
    }
    component->gameObject_ = this;
    components_.push_back(component);
    Lifecycle::HierarchyChanged();
    auto keep = shared_from_this();
    Lifecycle::ReconcileComponent(*component);
}

void GameObject::RemoveComponent(const sys::Ref<Component>& component, bool immediate) {
    if (immediate) {
        DestroyImmediate(component);
    } else {
        Destroy(component);
    }
}

// Checks the whole ancestor chain once, here. WalkImpl then needs to test just each child's own
// flag, because everything above that child is known to be active.
void GameObject::Walk(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
    if (!includeInactive && !ActiveInHierarchy()) {
        return;
    }
    WalkImpl(includeInactive, visit);
}

bool GameObject::WalkImpl(bool includeInactive, const std::function<bool(const GameObject&)>& visit) const {
    if (!visit(*this)) {
        return false;
    }
    for (const auto& child : children_) {
        if (!includeInactive && !child->activeSelf_) {
            continue;
        }
        // A false from the visitor is passed up through every level, so one refusal ends the whole
        // walk and not just this branch.
        if (!child->WalkImpl(includeInactive, visit)) {
            return false;
        }
    }
    return true;
}

std::string GameObject::ToString() const {
    return Name() + " (GameObject)";
}

// --- Component ---

sys::Ref<GameObject> Component::GetGameObject() const {
    return gameObject_ ? gameObject_->shared_from_this() : nullptr;
}

sys::Ref<Transform> Component::GetTransform() const {
    return gameObject_ ? gameObject_->GetTransform() : nullptr;
}

// An attached component has no name of its own: reading or setting it goes to the object, so
// renaming through a component renames the object.
std::string Component::Name() const {
    return gameObject_ ? gameObject_->Name() : Object::Name();
}

void Component::SetName(std::string name) {
    if (gameObject_) {
        gameObject_->SetName(std::move(name));
    } else {
        Object::SetName(std::move(name));
    }
}

// The fallback for component types without an override. CloneTree calls Clone on every component,
// so a single such component makes Instantiate throw for the whole hierarchy.
sys::Ref<Component> Component::Clone() const {
    throw sys::NotSupportedException("The component " + sys::TypeOfInstance(*this).Name() +
                                     " cannot be copied: it has no Clone.");
}

// --- object operations ---

void Destroy(const sys::Ref<GameObject>& object) {
    if (!Alive(object)) {
        return;
    }
    // With no current engine there is no queue to hold the request, so the object is destroyed
    // before the call returns.
    if (auto* e = Engine::CurrentOrNull()) {
        e->QueueDestroy(object);
    } else {
        Lifecycle::DestroyObjectNow(*object);
    }
}

void Destroy(const sys::Ref<Component>& component) {
    if (!Alive(component)) {
        return;
    }
    if (auto go = std::dynamic_pointer_cast<Transform>(component)) {
        Lifecycle::DestroyComponentNow(*component); // logs the refusal
        return;
    }
    if (auto* e = Engine::CurrentOrNull()) {
        e->QueueDestroy(component);
    } else {
        Lifecycle::DestroyComponentNow(*component);
    }
}

void DestroyImmediate(const sys::Ref<GameObject>& object) {
    if (Alive(object)) {
        Lifecycle::DestroyObjectNow(*object);
    }
}

void DestroyImmediate(const sys::Ref<Component>& component) {
    if (Alive(component)) {
        Lifecycle::DestroyComponentNow(*component);
    }
}

void DontDestroyOnLoad(const sys::Ref<GameObject>& object) {
    if (!Alive(object)) {
        return;
    }
    // Scenes hold roots, and a child is held by its parent. A child is therefore left where it is,
    // with a warning.
    if (object->ParentObject()) {
        sys::Log::Warning(
            "DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.",
            object.get());
        return;
    }
    auto& scenes = Engine::Current().Scenes();
    scenes.MoveGameObjectToScene(object, scenes.DontDestroyOnLoadScene());
}

void DontDestroyOnLoad(const sys::Ref<Component>& component) {
    if (Alive(component)) {
        DontDestroyOnLoad(component->GetGameObject());
    }
}

sys::Ref<GameObject> GameObject::CloneTree(const GameObject& source, CloneMap& map,
                                           std::vector<sys::Ref<Component>>& copies) {
    auto go = NewObject(source.Name());
    // Records which copy stands for which source, for the remapping that Instantiate does once the
    // tree is complete.
    map.Add(&source, go);
    for (const auto& c : source.components_) {
        auto copy = c->Clone();
        if (!copy) {
            continue;
        }
        map.Add(c.get(), copy);
        copies.push_back(copy);
        copy->gameObject_ = go.get();
        if (auto t = std::dynamic_pointer_cast<Transform>(copy); t && !go->transform_) {
            go->transform_ = t;
        }
        go->components_.push_back(copy);
    }
    for (const auto& child : source.children_) {
        auto childCopy = CloneTree(*child, map, copies);
        childCopy->parent_ = go.get();
        go->children_.push_back(childCopy);
    }
    // The flag is written directly, not through SetActive, so no Lifecycle call runs on a
    // half-built copy.
    go->activeSelf_ = source.activeSelf_;
    go->layer_ = source.layer_;
    return go;
}

sys::Ref<GameObject> Instantiate(const sys::Ref<GameObject>& original, const sys::Ref<Transform>& parent) {
    if (!Alive(original)) {
        throw sys::ArgumentException("The Object you want to instantiate is null.");
    }
    CloneMap map;
    std::vector<sys::Ref<Component>> copies;
    auto copy = GameObject::CloneTree(*original, map, copies);
    // Renames the top object alone: "Door" becomes "Door(Clone)", and its children keep their
    // names.
    copy->SetName(original->Name() + "(Clone)");
    // Needs a second pass because a component may refer to an object copied later, such as a
    // following sibling, which is not in the map until CloneTree has finished.
    for (const auto& c : copies) {
        c->RemapReferences(map);
    }
    if (parent) {
        if (!parent->IsAlive() || !parent->Owner()) {
            ThrowDestroyed("Transform");
        }
        copy->parent_ = parent->Owner();
        copy->parent_->children_.push_back(copy);
    } else {
        // A root has no parent to add to its placement, so the template's world values become the
        // copy's local ones. A template at local x 1 under an unrotated, unscaled parent at x 10
        // gives a copy at x 11.
        const auto& from = original->GetTransform();
        copy->GetTransform()->SetLocalPosition(from->Position());
        copy->GetTransform()->SetLocalRotation(from->Rotation());
        copy->GetTransform()->SetLocalScale(from->LossyScale());
        Scene& scene = Engine::Current().Scenes().SceneForNewObjects();
        scene.roots_.push_back(copy);
        copy->scene_ = scene.weak_from_this();
    }
    Lifecycle::HierarchyChanged();
    // Runs after linking, since the answer depends on the new parent. An inactive copy is left
    // unreconciled until something activates it.
    if (copy->ActiveInHierarchy()) {
        Lifecycle::ReconcileTree(*copy);
    }
    return copy;
}

} // namespace engine
