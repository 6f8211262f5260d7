/*
 * Builds the untyped form of a reference and decides when two references mean the same object,
 * which the throttled serializer uses to merge requests.
 */
#include "Saving/SerializableRef.h"

namespace Kavo::Saving {

SerializableRef SerializableRef::FromAny(const sys::Any& value) {
    SerializableRef ref;
    ref.value_ = value;
    if (value.IsReference()) {
        ref.type_ = sys::TypeOfInstance(*value.AsObject());
    } else if (!value.IsNull()) {
        ref.type_ = value.GetType();
    }
    return ref;
}

bool SerializableRef::SameObject(const SerializableRef& other) const {
    if (address_ || other.address_) {
        // An address on one side alone never matches.
        return address_ == other.address_ && type_ == other.type_;
    }
    return value_.Equals(other.value_);
}

} // namespace Kavo::Saving
