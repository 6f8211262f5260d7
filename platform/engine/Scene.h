// A loaded scene: a name and its root objects in order. The scene owns its root objects.
#pragma once

#include "system/Object.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

class Scene final : public sys::Object, public std::enable_shared_from_this<Scene> {
public:
    explicit Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

    const std::string& Name() const { return name_; }
    // Distinct for every load, even of the same name.
    int Handle() const { return handle_; }
    // True once its content is built and until it is unloaded.
    bool IsLoaded() const { return loaded_; }
    std::size_t RootCount() const { return roots_.size(); }
    const std::vector<sys::Ref<GameObject>>& GetRootGameObjects() const { return roots_; }

    std::string ToString() const override { return name_; }

private:
    friend class GameObject;
    friend class SceneSystem;
    friend class Engine;
    friend class Lifecycle;
    friend sys::Ref<GameObject> Instantiate(const sys::Ref<GameObject>& original,
                                            const sys::Ref<Transform>& parent);

    std::string name_;
    int handle_;
    bool loaded_ = false;
    bool unloading_ = false;
    std::vector<sys::Ref<GameObject>> roots_;
};

} // namespace engine
