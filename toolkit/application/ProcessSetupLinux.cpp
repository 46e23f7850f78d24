#include <malloc.h>
#include <sys/mman.h>

#include "toolkit/application/ProcessSetup.h"

namespace toolkit {

void SetUpProcess() { mallopt(M_ARENA_MAX, 1); }

bool MemoryAvailable(std::size_t bytes) {
    // Writable and private, so that a system that does not overcommit counts
    // it as it would count the heap; not through malloc, which would raise
    // its threshold for mapping blocks of their own to this size.
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) return false;
    munmap(memory, bytes);
    return true;
}

}  // namespace toolkit
