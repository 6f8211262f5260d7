#include "services/performance/SystemMemory.h"

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace services {

namespace {

std::function<std::int64_t()>& Reader() {
    static std::function<std::int64_t()> reader;
    return reader;
}

} // namespace

std::int64_t SystemMemory::ResidentBytes() {
    // Plain system calls into a stack buffer: a per-frame read must not touch the heap.
    const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return 0;
    }
    char buffer[128];
    const ssize_t length = ::read(fd, buffer, sizeof(buffer) - 1);
    ::close(fd);
    if (length <= 0) {
        return 0;
    }
    buffer[length] = '\0';
    // "size resident shared ...", in pages.
    char* next = nullptr;
    std::strtoll(buffer, &next, 10);
    const long long pages = std::strtoll(next, nullptr, 10);
    return static_cast<std::int64_t>(pages) * ::sysconf(_SC_PAGESIZE);
}

std::int64_t SystemMemory::UsedBytes() {
    const auto& reader = Reader();
    return reader ? reader() : ResidentBytes();
}

void SystemMemory::SetReader(std::function<std::int64_t()> reader) {
    Reader() = std::move(reader);
}

} // namespace services
