// A libFuzzer program for one target, chosen at build time.
#include "FuzzTargets.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::Target target = [] {
        for (const auto& each : fuzz::Targets()) {
            if (std::strcmp(each.name, RINGFORT_FUZZ_TARGET) == 0) {
                return each.run;
            }
        }
        return static_cast<fuzz::Target>(nullptr);
    }();
    target(data, size);
    return 0;
}
