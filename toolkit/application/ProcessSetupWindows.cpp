#include <windows.h>

#include "toolkit/application/ProcessSetup.h"

namespace toolkit {

void SetUpProcess() { SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_SYSTEM_AWARE); }

bool MemoryAvailable(std::size_t bytes) {
    // Committed, as the heap's memory is: the system's commit limit counts it.
    void* memory = VirtualAlloc(nullptr, bytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    if (!memory) return false;
    VirtualFree(memory, 0, MEM_RELEASE);
    return true;
}

}  // namespace toolkit
