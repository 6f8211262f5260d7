// One column of a table, its cells converted: the lower-cased name and the values in row order.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Kavo::Vaultcast::Parsing {

template <class T> class Column {
public:
    Column(std::string key, std::vector<T> values) : key_(std::move(key)), values_(std::move(values)) {}

    const std::string& Key() const { return key_; }
    const std::vector<T>& Values() const { return values_; }

    // A new list: `value`, then every value.
    std::vector<T> GetValuesWithFirst(T value) const {
        std::vector<T> out;
        out.reserve(values_.size() + 1);
        out.push_back(std::move(value));
        out.insert(out.end(), values_.begin(), values_.end());
        return out;
    }
    std::vector<T> GetValuesWithFirstDefault() const { return GetValuesWithFirst(T{}); }

private:
    std::string key_;
    std::vector<T> values_;
};

} // namespace Kavo::Vaultcast::Parsing
