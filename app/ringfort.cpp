// The game's executable. Until the engine and the start-up exist it only reports what it is.
#include <cstdio>
#include <cstring>

#include "system/Log.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("usage: ringfort [--headless] [--help]\n");
            return 0;
        }
    }
    sys::Log::Info("Ringfort: the engine is not built yet; nothing to run.");
    return 0;
}
