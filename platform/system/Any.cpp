/*
 * Answers type, equality, hash and text questions for Any by trying the reference first, then the
 * box, with neither meaning null.
 */
#include "system/Any.h"

#include "system/NumberFormatting.h"

namespace sys {

Type Any::GetType() const {
    if (ref_) {
        return TypeOfInstance(*ref_);
    }
    return box_ ? box_->type() : Type();
}

bool Any::Equals(const Any& other) const {
    // A reference never equals a boxed value, because the other side's ref_ is null.
    if (ref_ || other.ref_) {
        return ref_ == other.ref_;
    }
    if (!box_ || !other.box_) {
        return !box_ && !other.box_;
    }
    return box_->equals(*other.box_);
}

// References hash by address, in step with their identity equality.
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

// The same text as sys::ToString(value) in the invariant culture, so boxed and formatted numbers agree.
std::string InvariantText(float value) {
    return ToString(value, {}, CultureInfo::InvariantCulture());
}
std::string InvariantText(double value) {
    return ToString(value, {}, CultureInfo::InvariantCulture());
}

} // namespace sys
