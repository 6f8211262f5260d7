// A rendering material: a name, a main colour and float properties the renderer reads (the
// stencil compare of an inverse mask, "_StencilComp" = 6 for "not equal").
#pragma once

#include "engine/math/Color.h"
#include "system/Object.h"

#include <map>
#include <string>

namespace engine {

class Material : public sys::Object {
public:
    Material() = default;
    explicit Material(std::string name) : name_(std::move(name)) {}
    Material(const Material&) = default;

    const std::string& Name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    // The main colour ("_Color"), opaque white by default.
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool HasProperty(const std::string& name) const { return floats_.count(name) != 0; }
    float GetFloat(const std::string& name) const {
        auto it = floats_.find(name);
        return it == floats_.end() ? 0.0f : it->second;
    }
    void SetFloat(const std::string& name, float value) {
        floats_[name] = value;
        if (name == "_StencilComp") {
            stencilCompare_ = static_cast<int>(value);
        }
    }
    int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    void SetInt(const std::string& name, int value) { SetFloat(name, static_cast<float>(value)); }

    // The material UI graphics use when none is set (stencil compare "always").
    static const sys::Ref<Material>& DefaultUI();
    // Whether the stencil compare ("_StencilComp") is "not equal", as an inverse mask's is; kept
    // apart from the table because every graphic asks it every frame.
    bool IsInverseMasking() const { return stencilCompare_ == StencilCompareNotEqual; }

    static constexpr int StencilCompareAlways = 8;
    static constexpr int StencilCompareNotEqual = 6;

private:
    std::string name_;
    Color color_ = Color::white();
    std::map<std::string, float> floats_;
    int stencilCompare_ = -1; // none set
};

} // namespace engine
