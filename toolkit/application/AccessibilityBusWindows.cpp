/*
 * Does nothing, so that callers need no platform check.
 */
#include "toolkit/application/AccessibilityBus.h"

namespace toolkit {

void ConnectAccessibilityBusAhead(QThreadPool&) {}

}  // namespace toolkit
