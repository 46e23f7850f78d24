// What the process needs of the system's C library before Qt starts.
#pragma once

#include <cstddef>

namespace toolkit {

// Linux: the program's few threads share one heap. Each further heap of the
// C library reserves 64 MiB of address space for a thread's first
// allocation; under a limit on address space that reservation fails, and
// Qt does not survive an allocation that fails in its own threads.
// Windows: one heap serves every thread already; nothing to do.
void SetUpProcess();

// Whether `bytes` of memory can be had now: taken from the system and given
// back at once.
bool MemoryAvailable(std::size_t bytes);

}  // namespace toolkit
