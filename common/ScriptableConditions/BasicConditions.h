// The plain conditions: always true, the live-build flag, a reactive bool asset, and negation.
#pragma once

#include "ScriptableConditions/ScriptableCondition.h"
#include "system/Exceptions.h"

namespace Kavo::ScriptableConditions {

class Always final : public ScriptableCondition {
protected:
    void OnEnable() override {}
    void OnDisable() override {}
    bool GetIsFulfilled() override { return true; }
};

// Every build of this game is a live build.
class IsLiveBuild final : public ScriptableCondition {
protected:
    void OnEnable() override {}
    void OnDisable() override {}
    bool GetIsFulfilled() override { return true; }
};

// Follows a reactive bool (in the game, a bool reactive asset).
class IsReactiveBoolAsset final : public ScriptableCondition {
public:
    IsReactiveBoolAsset() = default;
    explicit IsReactiveBoolAsset(sys::Ref<rx::IReadOnlyReactiveProperty<bool>> asset)
        : asset_(std::move(asset)) {}
    const sys::Ref<rx::IReadOnlyReactiveProperty<bool>>& Asset() const { return asset_; }
    void SetAsset(sys::Ref<rx::IReadOnlyReactiveProperty<bool>> asset) { asset_ = std::move(asset); }

protected:
    void OnEnable() override { AddUpdateObservable<bool>(asset_); }
    void OnDisable() override {}
    bool GetIsFulfilled() override { return asset_ && asset_->Value(); }

private:
    sys::Ref<rx::IReadOnlyReactiveProperty<bool>> asset_;
};

// The negation of its inner condition; disabling it resets the inner condition.
class Not final : public ScriptableCondition {
public:
    Not() = default;
    explicit Not(sys::Ref<ScriptableCondition> condition) : condition_(std::move(condition)) {}
    const sys::Ref<ScriptableCondition>& Condition() const { return condition_; }
    void SetCondition(sys::Ref<ScriptableCondition> condition) { condition_ = std::move(condition); }

protected:
    void OnEnable() override {
        if (!condition_) {
            throw sys::NullReferenceException();
        }
        condition_->Enable();
        AddUpdateObservable<bool>(condition_);
    }
    void OnDisable() override {
        if (condition_) {
            condition_->Reset();
        }
    }
    bool GetIsFulfilled() override { return !condition_->Value(); }

private:
    sys::Ref<ScriptableCondition> condition_;
};

} // namespace Kavo::ScriptableConditions
