/*
 * Draws go to the installed source, or to a static fallback built on first use.
 */
#include "engine/Random.h"

namespace engine {

sys::Random* Random::current_ = nullptr;

sys::Random& Random::Source() {
    static sys::Random own(0);
    return current_ ? *current_ : own;
}

void Random::SetSource(sys::Random* source) {
    current_ = source;
}

} // namespace engine
