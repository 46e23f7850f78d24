#include "toolkit/application/AccessibilityBus.h"

namespace toolkit {

void ConnectAccessibilityBusAhead(QThreadPool&) {}

bool AccessibilityBusHasThread() { return false; }

}  // namespace toolkit
