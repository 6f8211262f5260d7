/*
 * Builds the report line in two stages: snprintf formats the fixed fields into a bounded buffer,
 * cutting off what would not fit, then the skill names are appended without a limit.
 */
#include "Autoplay/LevelRunResult.h"

#include <cstdio>

namespace Kavo::Ringfort::Autoplay {

std::string LevelRunResult::ToLine() const {
    char head[160];
    std::snprintf(head, sizeof head, "level %d: %s, wave %d/%d, %.1f s, %d kills, %d taps, skills:", Level,
                  Won ? "won" : "lost", Wave, MaxWave, SimulatedSeconds, Kills, Taps);
    std::string line = head;
    if (Skills.empty()) {
        line += " none";
    }
    for (std::size_t i = 0; i < Skills.size(); ++i) {
        line += (i == 0 ? " " : ", ") + Skills[i];
    }
    return line;
}

} // namespace Kavo::Ringfort::Autoplay
