// Rows of a settings round-trip table: a component given settings away from their defaults at each
// level of its class, instantiated, and its copy compared level by level; optionally live state
// given to the original that the copy must not have.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace testsupport {

template <class Level> using SettingsOf = std::decay_t<decltype(std::declval<const Level&>().Settings())>;

struct SettingsCase {
    std::string name;
    // A template object holding the component, every setting away from its default.
    std::function<sys::Ref<engine::Component>()> make;
    // The copy's settings are the ones the original was given, at every level of its class.
    std::function<void(const engine::Component& copy)> expectSame;
    // Live state given to the original before the copy, and what the copy has instead.
    std::function<void(engine::Component& original)> live = [](engine::Component&) {};
    std::function<void(engine::Component& copy)> expectFresh = [](engine::Component&) {};
};

template <class Level> void ExpectAwayFromDefaults(const SettingsOf<Level>& settings) {
    EXPECT_NE(settings, SettingsOf<Level>{});
}

template <class Level, class T> void ExpectSettings(const T& component, const SettingsOf<Level>& settings) {
    EXPECT_EQ(component.Level::Settings(), settings);
}

// `Levels` are the classes of T's line that own a settings struct, set in this order; `settings` has
// one per level. `makeObject` gives the template's object (T is added unless it is already there).
template <class T, class... Levels>
SettingsCase SettingsRow(std::function<sys::Ref<engine::GameObject>()> makeObject, std::string name,
                         SettingsOf<Levels>... settings) {
    SettingsCase row;
    row.name = std::move(name);
    row.make = [=]() -> sys::Ref<engine::Component> {
        auto object = makeObject();
        auto component = object->template GetComponent<T>();
        if (!component) {
            component = object->template AddComponent<T>();
        }
        (component->Levels::SetSettings(settings), ...);
        (ExpectAwayFromDefaults<Levels>(settings), ...);
        // The setters kept every value as given, so the row really is away from the defaults.
        (ExpectSettings<Levels>(*component, settings), ...);
        return component;
    };
    row.expectSame = [=](const engine::Component& copy) {
        const auto& component = dynamic_cast<const T&>(copy);
        (ExpectSettings<Levels>(component, settings), ...);
    };
    return row;
}

// An inactive UI object as a template, so that none of its components wakes: the copy is compared
// as Instantiate made it.
inline sys::Ref<engine::GameObject> InactiveUIObject() {
    auto object = engine::CreateUIObject("Template");
    object->SetActive(false);
    return object;
}

// A row on an inactive UI object.
template <class T, class... Levels> SettingsCase Row(std::string name, SettingsOf<Levels>... settings) {
    return SettingsRow<T, Levels...>(InactiveUIObject, std::move(name), settings...);
}

// A component on a UI object of its own, for the settings to point at.
template <class T> sys::Ref<T> OnUIObject(const std::string& name) {
    return engine::CreateUIObject(name)->template AddComponent<T>();
}

template <class T>
SettingsCase WithLive(SettingsCase row, std::function<void(T&)> live, std::function<void(T&)> expectFresh) {
    row.live = [live](engine::Component& original) { live(dynamic_cast<T&>(original)); };
    row.expectFresh = [expectFresh](engine::Component& copy) { expectFresh(dynamic_cast<T&>(copy)); };
    return row;
}

// Instantiates each row's template and checks the copy.
inline void ExpectInstantiateCopiesSettings(const std::vector<SettingsCase>& rows) {
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        auto original = row.make();
        row.live(*original);
        auto copy = engine::Instantiate(original);
        ASSERT_NE(copy, nullptr);
        ASSERT_NE(copy, original);
        row.expectSame(*copy);
        row.expectFresh(*copy);
    }
}

} // namespace testsupport
