// What the process needs of the system before Qt starts.
#pragma once

#include <cstddef>

namespace toolkit {

// Linux: the program's few threads share one heap. Each further heap of the
// C library reserves 64 MiB of address space for a thread's first
// allocation; under a limit on address space that reservation fails, and
// Qt does not survive an allocation that fails in its own threads.
// Windows: one heap serves every thread already. The program's windows are
// aware of the system's resolution only, as its manifest declares for the
// process: the layout is scaled once, from that resolution, at start, and on
// a screen of another scale Windows stretches the whole window. The thread
// that makes the windows says so itself too, since a process may have been
// given another awareness (a compatibility setting; Wine 8 makes every
// process aware of each monitor, whatever its manifest says).
void SetUpProcess();

// Whether `bytes` of memory can be had now: taken from the system and given
// back at once.
bool MemoryAvailable(std::size_t bytes);

}  // namespace toolkit
