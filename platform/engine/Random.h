// The engine's global random front (the original engine's static Random): draws from the run's
// seeded source once the application installs it, else from the engine's own fixed-seed one.
#pragma once

#include "system/Random.h"

#include <cstdint>

namespace engine {

class Random {
public:
    static sys::Random& Source();
    // Not owned; null puts the engine's own source back. The installer keeps it alive meanwhile.
    static void SetSource(sys::Random* source);

    // Uniform in [0, 1].
    static float Value() { return Source().Value(); }
    // Uniform in [min, max], both ends included.
    static float Range(float min, float max) { return Source().Range(min, max); }
    static std::int32_t Range(std::int32_t min, std::int32_t maxExclusive) {
        return Source().Range(min, maxExclusive);
    }

    // Installs a source for a scope (the run's, or a test's seeded one).
    class Scope {
    public:
        explicit Scope(sys::Random& source) : previous_(current_) { SetSource(&source); }
        ~Scope() { SetSource(previous_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        sys::Random* previous_;
    };

private:
    static sys::Random* current_;
};

} // namespace engine
