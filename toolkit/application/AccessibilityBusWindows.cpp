/*
 * Leaves the pool unused and reports that no bridge thread runs.
 */
#include "toolkit/application/AccessibilityBus.h"

namespace toolkit {

void ConnectAccessibilityBusAhead(QThreadPool&) {}

bool AccessibilityBridgeHasThread() { return false; }

}  // namespace toolkit
