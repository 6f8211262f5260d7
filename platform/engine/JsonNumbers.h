// JSON numbers read into C++ arithmetic types without an undefined conversion: an integer must be
// whole and within the type's range, a float within its range; the texts "NaN", "Infinity" and
// "-Infinity" stand for the non-finite floats, which JSON has no number for.
#pragma once

#include "system/NonFiniteText.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

// The value of `json` as a T (not bool); throws std::invalid_argument saying why it is not one.
template <class T, class Json> T NumberFromJson(const Json& json) {
    static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>);
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_floating_point_v<T>) {
        if (json.is_number()) {
            const double value = json.template get<double>();
            if (std::fabs(value) > static_cast<double>(Limits::max())) {
                throw std::invalid_argument("out of the range of a float");
            }
            return static_cast<T>(value);
        }
        double value = 0;
        if (json.is_string() &&
            sys::TryParseNonFiniteText(json.template get_ref<const std::string&>(), value)) {
            return static_cast<T>(value);
        }
        throw std::invalid_argument("not a number");
    } else {
        if (json.is_number_unsigned()) {
            const auto value = json.template get<std::uint64_t>();
            if (value <= static_cast<std::uint64_t>(Limits::max())) {
                return static_cast<T>(value);
            }
        } else if (json.is_number_integer()) {
            const auto value = json.template get<std::int64_t>();
            if (value >= static_cast<std::int64_t>(Limits::min()) &&
                (value < 0 ||
                 static_cast<std::uint64_t>(value) <= static_cast<std::uint64_t>(Limits::max()))) {
                return static_cast<T>(value);
            }
        } else if (json.is_number_float()) {
            // Bounds that doubles hold exactly: [min, 2^digits).
            const double value = json.template get<double>();
            const double upper = std::ldexp(1.0, Limits::digits);
            const double lower = Limits::is_signed ? -upper : 0.0;
            if (std::trunc(value) != value) {
                throw std::invalid_argument("not a whole number");
            }
            if (value >= lower && value < upper) {
                return static_cast<T>(value);
            }
        } else {
            throw std::invalid_argument("not a number");
        }
        throw std::invalid_argument(
            std::string("out of the range of a") + (Limits::is_signed ? " " : "n unsigned ") +
            std::to_string(Limits::digits + (Limits::is_signed ? 1 : 0)) + "-bit integer");
    }
}

} // namespace engine
