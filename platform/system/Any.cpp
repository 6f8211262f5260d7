#include "system/Any.h"

#include <charconv>
#include <limits>

namespace sys {

Type Any::GetType() const {
    if (ref_) {
        return TypeOfInstance(*ref_);
    }
    return box_ ? box_->type() : Type();
}

bool Any::Equals(const Any& other) const {
    if (ref_ || other.ref_) {
        return ref_ == other.ref_;
    }
    if (!box_ || !other.box_) {
        return !box_ && !other.box_;
    }
    return box_->equals(*other.box_);
}

std::size_t Any::Hash() const {
    if (ref_) {
        return std::hash<const void*>()(ref_.get());
    }
    return box_ ? box_->hash() : 0;
}

std::string Any::ToString() const {
    if (ref_) {
        return ref_->ToString();
    }
    return box_ ? box_->text() : std::string();
}

namespace {
template <class F>
std::string ShortestText(F value) {
    if (value != value) {
        return "NaN";
    }
    if (value == std::numeric_limits<F>::infinity()) {
        return "Infinity";
    }
    if (value == -std::numeric_limits<F>::infinity()) {
        return "-Infinity";
    }
    char buffer[64];
    auto res = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, res.ptr);
    // The original runtime writes exponents as E+XX / E-XX.
    auto e = text.find('e');
    if (e != std::string::npos) {
        std::string mantissa = text.substr(0, e);
        std::string exponent = text.substr(e + 1);
        char sign = '+';
        if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
            sign = exponent[0];
            exponent.erase(0, 1);
        }
        while (exponent.size() < 2) {
            exponent.insert(0, "0");
        }
        text = mantissa + "E" + sign + exponent;
    }
    return text;
}
} // namespace

std::string InvariantText(float value) { return ShortestText(value); }
std::string InvariantText(double value) { return ShortestText(value); }

} // namespace sys
