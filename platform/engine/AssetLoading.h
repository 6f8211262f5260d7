// Writing the loader of an asset class: what a loader sees besides its JSON (the file, other
// assets by path, inline designer objects) and the registration of loaders. Code that only loads
// assets needs engine/AssetDatabase.h, without the JSON library.
#pragma once

#include "engine/AssetDatabase.h"

#include <nlohmann/json.hpp>

namespace engine {

// What a loader sees besides its JSON: the file, and the way to other assets and inline objects.
class AssetLoadContext {
public:
    AssetLoadContext(AssetDatabase& db, std::string file) : db_(db), file_(std::move(file)) {}

    const std::string& File() const { return file_; }
    AssetDatabase& Database() { return db_; }

    // A reference to another asset: its path as a string, or null for none.
    template <class T> sys::Ref<T> Reference(const nlohmann::json& value);
    template <class T> std::vector<sys::Ref<T>> References(const nlohmann::json& array);
    // A designer object written inline, with its own "class" key; null stays null.
    template <class T> sys::Ref<T> Object(const nlohmann::json& value);

    // A failure naming this file.
    [[noreturn]] void Fail(const std::string& message) const;

private:
    AssetDatabase& db_;
    std::string file_;
};

template <class T>
void AssetDatabase::RegisterClass(const std::string& className,
                                  std::function<void(T&, const nlohmann::json&, AssetLoadContext&)> fill) {
    factories_[className] = [fill](const nlohmann::json& json, AssetLoadContext& ctx,
                                   const std::function<void(sys::Ref<sys::Object>)>& publish) {
        auto object = sys::MakeRef<T>();
        publish(object);
        if (fill) {
            fill(*object, json, ctx);
        }
        return sys::Ref<sys::Object>(object);
    };
}

template <class T>
void AssetDatabase::RegisterObjectClass(
    const std::string& className, std::function<sys::Ref<T>(const nlohmann::json&, AssetLoadContext&)> make) {
    factories_[className] = [make](const nlohmann::json& json, AssetLoadContext& ctx,
                                   const std::function<void(sys::Ref<sys::Object>)>&) {
        return sys::Ref<sys::Object>(make(json, ctx));
    };
}

template <class T> sys::Ref<T> AssetLoadContext::Reference(const nlohmann::json& value) {
    if (value.is_null()) {
        return nullptr;
    }
    if (!value.is_string()) {
        Fail("an asset reference must be a path string, not " + value.dump());
    }
    auto path = value.get<std::string>();
    if (!db_.Exists(path)) {
        Fail("it refers to a missing asset " + db_.FileOf(path));
    }
    auto asset = db_.LoadAsset(path);
    auto typed = std::dynamic_pointer_cast<T>(asset);
    if (!typed) {
        Fail("the asset " + path + " it refers to is a " + asset->ClassName() + ", not a " +
             sys::TypeOf<T>().Name());
    }
    return typed;
}

template <class T> std::vector<sys::Ref<T>> AssetLoadContext::References(const nlohmann::json& array) {
    std::vector<sys::Ref<T>> out;
    if (array.is_null()) {
        return out;
    }
    if (!array.is_array()) {
        Fail("a list of asset references must be an array, not " + array.dump());
    }
    for (const auto& item : array) {
        out.push_back(Reference<T>(item));
    }
    return out;
}

template <class T> sys::Ref<T> AssetLoadContext::Object(const nlohmann::json& value) {
    if (value.is_null()) {
        return nullptr;
    }
    auto object = db_.MakeObject(value, *this);
    auto typed = std::dynamic_pointer_cast<T>(object);
    if (!typed) {
        Fail("the object of class " + value.value("class", std::string("?")) + " is not a " +
             sys::TypeOf<T>().Name());
    }
    return typed;
}

} // namespace engine
