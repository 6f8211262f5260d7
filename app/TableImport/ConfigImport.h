// What the import tool knows of one config asset class: how the config's Import writes a named
// member of its default value, how the import and the validation run, and how the default value
// goes back into the asset file. One of these per importing config, listed in ConfigImports.cpp.
#pragma once

#include "CSVParsing/Table.h"
#include "ReactiveAssets/Runtime/ReflectionSet.h"
#include "engine/Asset.h"
#include "system/Any.h"
#include "system/Exceptions.h"

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace Kavo::TableImport {

struct ConfigImport {
    // The "class" of the asset files it fills.
    std::string AssetClass;
    // Installed as the ReflectionSet handler while this class imports.
    ReactiveAssets::ReflectionSet::Handler SetMember;
    // Runs the asset's Import(table), then its validation. A validation failure is thrown located
    // (CSVParsing::ThrowAt) at the cell or column at fault, so that the tool can name it.
    std::function<void(engine::Asset& asset, const CSVParsing::Table& table)> ImportAndValidate;
    // The asset's default value as its file holds it under "DefaultValue".
    std::function<nlohmann::ordered_json(engine::Asset& asset)> WriteDefaultValue;
};

// A ReflectionSet handler over named members of a config held by Ref: Add("Name", &Config::Name).
template <class Config> class MemberSetters {
public:
    template <class T> MemberSetters& Add(const std::string& name, T Config::*member) {
        setters_[name] = [member](Config& config, const sys::Any& value) { config.*member = value.Get<T>(); };
        return *this;
    }

    ReactiveAssets::ReflectionSet::Handler Handler() const {
        return [setters = setters_](sys::Type, const sys::Any& target, const std::string& name,
                                    const sys::Any& value) {
            const auto config = target.Get<Config>();
            if (!config) {
                throw sys::InvalidOperationException("The asset has no default " +
                                                     sys::TypeOf<Config>().Name() + " to import into.");
            }
            const auto it = setters.find(name);
            if (it == setters.end()) {
                throw sys::InvalidOperationException(sys::TypeOf<Config>().Name() + " has no member " + name +
                                                     " the import can write.");
            }
            it->second(*config, value);
        };
    }

private:
    std::map<std::string, std::function<void(Config&, const sys::Any&)>> setters_;
};

} // namespace Kavo::TableImport
