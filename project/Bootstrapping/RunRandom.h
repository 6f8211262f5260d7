// The run's one random source, seeded once (from --seed, else the clock) and shared by everything
// that draws for gameplay or presentation, so that a run can be replayed from its seed. The entry
// start-up step binds it under RunRandomKey. Security draws never use it.
#pragma once

#include "system/Object.h"
#include "system/Random.h"

#include <cstdint>

namespace Kavo::Ringfort::Bootstrapping {

inline constexpr const char* RunRandomKey = "RunRandom";

class RunRandom final : public sys::Object {
public:
    explicit RunRandom(std::uint64_t seed) : seed_(seed), random_(seed) {}

    std::uint64_t Seed() const { return seed_; }
    // The shared generator: every draw moves the one sequence on.
    sys::Random& Source() { return random_; }

private:
    std::uint64_t seed_;
    sys::Random random_;
};

} // namespace Kavo::Ringfort::Bootstrapping
