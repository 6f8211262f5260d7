// The root of everything the engine can destroy (game objects, components, assets): a name and
// the engine's "destroyed" test, which is separate from an empty reference.
#pragma once

#include "system/Object.h"

#include <cstdint>
#include <string>

namespace engine {

class Object : public virtual sys::Object {
public:
    Object() : instanceId_(NextInstanceId()) {}
    // A copy is a new, live object with its own instance id: the destroyed flag is never copied.
    Object(const Object& other) : sys::Object(other), name_(other.name_), instanceId_(NextInstanceId()) {}
    Object& operator=(const Object&) = delete;

    virtual std::string Name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }

    // False once the engine destroyed the object; a held reference then reads as null.
    bool IsAlive() const { return !destroyed_; }

    // Unique among the objects of this run and fixed for the object's life (also once destroyed),
    // so that it can key maps and compare objects.
    std::int32_t GetInstanceID() const { return instanceId_; }

    // "Name (Type)", as the engine prints objects in its log.
    std::string ToString() const override;

protected:
    void MarkDestroyed() { destroyed_ = true; }
    friend class AssetDatabase;
    friend class Lifecycle;
    friend class GameObject;
    friend class Component;

private:
    static std::int32_t NextInstanceId();

    std::string name_;
    std::int32_t instanceId_;
    bool destroyed_ = false;
};

// The engine's null test: an empty reference or a destroyed object.
template <class T> bool Alive(const sys::Ref<T>& ref) {
    return ref && ref->IsAlive();
}
template <class T> bool Alive(const T* ptr) {
    return ptr && ptr->IsAlive();
}

} // namespace engine
