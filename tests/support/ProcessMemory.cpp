#include "support/ProcessMemory.h"

#include <cstddef>
#include <fstream>
#include <string>

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's runtime has it; the compiler ships no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace vesko {
namespace {

constexpr long KIB = 1024;

/// A line "RssAnon:   1234 kB" of the process's status.
long anonymousResident() {
    std::ifstream status("/proc/self/status");
    std::string field;
    long kib = 0;
    while (status >> field) {
        if (field == "RssAnon:" && status >> kib)
            return kib * KIB;
    }
    return 0;
}

long allocatedBytes() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<long>(heap.uordblks + heap.hblkhd);
#endif
}

} // namespace

ProcessMemory ProcessMemory::now() {
    return {allocatedBytes(), anonymousResident()};
}

bool ProcessMemory::heldFallsWhenFreed() {
#ifdef __SANITIZE_ADDRESS__
    return false;
#else
    return true;
#endif
}

} // namespace vesko
