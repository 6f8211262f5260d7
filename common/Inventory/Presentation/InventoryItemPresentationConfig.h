// The display data of one item type: names, icon sprites, the rich-text sprite tag, colours, and
// whether amounts at or below zero show as 0. Shared as the asset's data, never copied.
#pragma once

#include "UI/Images/MipMappedSpriteConfig.h"
#include "engine/math/Color.h"

#include <string>
#include <utility>

namespace Kavo::Inventory {

// A plain value holder whose setters check nothing. A type id becomes necessary when the
// configuration is given to InventoryItemPresentationProvider, whose constructor throws on an
// empty or repeated one. Copying the object copies the texts and colours but shares the sprite
// configuration.
class InventoryItemPresentationConfig : public sys::Object {
public:
    class Builder;

    const std::string& TypeId() const { return typeId_; }
    void SetTypeId(std::string value) { typeId_ = std::move(value); }
    // AmountText puts this in place of {name} when the amount equals exactly 1, and the plural
    // otherwise, 0 and 0.5 included.
    const std::string& Singular() const { return singular_; }
    void SetSingular(std::string value) { singular_ = std::move(value); }
    const std::string& Plural() const { return plural_; }
    void SetPlural(std::string value) { plural_ = std::move(value); }
    const std::string& Description() const { return description_; }
    void SetDescription(std::string value) { description_ = std::move(value); }
    const std::string& TextSpriteTag() const { return textSpriteTag_; }
    void SetTextSpriteTag(std::string value) { textSpriteTag_ = std::move(value); }
    // May be null: the provider then clears the image's sprite instead of presenting one.
    const sys::Ref<UI::MipMappedSpriteConfig>& Sprite() const { return sprite_; }
    void SetSprite(sys::Ref<UI::MipMappedSpriteConfig> value) { sprite_ = std::move(value); }
    // When set, AmountText writes an amount of -3 as 0; an amount of 4 is not affected.
    bool DoNotPresentNegativeAmount() const { return doNotPresentNegativeAmount_; }
    void SetDoNotPresentNegativeAmount(bool value) { doNotPresentNegativeAmount_ = value; }
    engine::Color PrimaryPresentationColor() const { return primaryPresentationColor_; }
    void SetPrimaryPresentationColor(engine::Color value) { primaryPresentationColor_ = value; }
    engine::Color SecondaryPresentationColor() const { return secondaryPresentationColor_; }
    void SetSecondaryPresentationColor(engine::Color value) { secondaryPresentationColor_ = value; }

private:
    std::string typeId_;
    std::string singular_;
    std::string plural_;
    std::string description_;
    std::string textSpriteTag_;
    sys::Ref<UI::MipMappedSpriteConfig> sprite_;
    bool doNotPresentNegativeAmount_ = false;
    // All four components are zero until set, and the provider paints graphics with whatever
    // values stand here.
    engine::Color primaryPresentationColor_{0.0f, 0.0f, 0.0f, 0.0f};
    engine::Color secondaryPresentationColor_{0.0f, 0.0f, 0.0f, 0.0f};
};

// Builds configurations one after another: Build hands out the one set up and starts afresh.
class InventoryItemPresentationConfig::Builder {
public:
    Builder& SetTypeId(std::string value) {
        return Then(&InventoryItemPresentationConfig::SetTypeId, std::move(value));
    }
    Builder& SetSingular(std::string value) {
        return Then(&InventoryItemPresentationConfig::SetSingular, std::move(value));
    }
    Builder& SetPlural(std::string value) {
        return Then(&InventoryItemPresentationConfig::SetPlural, std::move(value));
    }
    Builder& SetDescription(std::string value) {
        return Then(&InventoryItemPresentationConfig::SetDescription, std::move(value));
    }
    Builder& SetTextSpriteTag(std::string value) {
        return Then(&InventoryItemPresentationConfig::SetTextSpriteTag, std::move(value));
    }
    Builder& SetSprite(sys::Ref<UI::MipMappedSpriteConfig> value) {
        return Then(&InventoryItemPresentationConfig::SetSprite, std::move(value));
    }
    Builder& SetDoNotPresentNegativeAmount(bool value) {
        return Then(&InventoryItemPresentationConfig::SetDoNotPresentNegativeAmount, value);
    }
    Builder& SetPrimaryPresentationColor(engine::Color value) {
        return Then(&InventoryItemPresentationConfig::SetPrimaryPresentationColor, value);
    }
    Builder& SetSecondaryPresentationColor(engine::Color value) {
        return Then(&InventoryItemPresentationConfig::SetSecondaryPresentationColor, value);
    }

    // Does no checks, so a configuration without a type id can be built.
    sys::Ref<InventoryItemPresentationConfig> Build() {
        // The new object is a copy of fields_, so later calls on the builder do not alter a
        // configuration already handed out.
        auto built = sys::MakeRef<InventoryItemPresentationConfig>(fields_);
        // Without this reset, a sprite or description set for one configuration would carry over
        // to the next one that does not set it.
        fields_ = InventoryItemPresentationConfig();
        return built;
    }

private:
    // V is deduced from both the setter's parameter and the value, so the two types must match
    // exactly. That works because the setters take their argument by value; one taking a const
    // reference would not compile here.
    template <class V> Builder& Then(void (InventoryItemPresentationConfig::*set)(V), V value) {
        (fields_.*set)(std::move(value));
        return *this;
    }

    InventoryItemPresentationConfig fields_;
};

} // namespace Kavo::Inventory
