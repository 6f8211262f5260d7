// A condition that is fulfilled the first time it is evaluated under its key, and never again.
#pragma once

#include "ScriptableConditions/ScriptableCondition.h"

#include <string>

namespace Kavo::ScriptableConditions {

class OnlyOnce : public ScriptableCondition {
public:
    // A new key: a fresh GUID in its standard 36-character text.
    OnlyOnce();
    explicit OnlyOnce(std::string uniqueKey) : uniqueKey_(std::move(uniqueKey)) {}

    const std::string& UniqueKey() const { return uniqueKey_; }
    void SetUniqueKey(std::string key) { uniqueKey_ = std::move(key); }

protected:
    virtual void InvalidateKey(const std::string& key) = 0;
    virtual bool IsKeyValid(const std::string& key) = 0;

    bool GetIsFulfilled() override { return IsKeyValid(uniqueKey_); }
    void OnFulfilled() override { InvalidateKey(uniqueKey_); }
    // An empty key gets a new GUID.
    bool OnValidateInternal() override;

private:
    std::string uniqueKey_;
};

} // namespace Kavo::ScriptableConditions
