#include <windows.h>

#include "toolkit/application/ProcessSetup.h"

namespace toolkit {

void SetUpProcess() { SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_SYSTEM_AWARE); }

}  // namespace toolkit
