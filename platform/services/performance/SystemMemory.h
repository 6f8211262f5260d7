// The memory the process uses: its resident size as the system counts it. The reader can be
// replaced (tests give their own figures); reading allocates nothing.
#pragma once

#include <cstdint>
#include <functional>

namespace services {

class SystemMemory {
public:
    // Bytes in use; 0 when the system does not tell.
    static std::int64_t UsedBytes();
    // Null restores the system's reader.
    static void SetReader(std::function<std::int64_t()> reader);
    static std::int64_t ResidentBytes();
};

} // namespace services
