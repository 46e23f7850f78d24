// Where screen readers are reached through a message bus, the connection to
// it is made ahead, on a pool thread, while start-up goes on.
#pragma once

class QThreadPool;

namespace toolkit {

// Linux: the accessibility bridge asks the session bus for the screen
// readers' bus when it comes up; connecting takes milliseconds that the main
// thread would otherwise wait out. Started here on `pool`, the bridge later
// finds the connection made or being made. Where no session bus is named,
// the C library's D-Bus forks to launch one; in a build whose allocator
// does not survive fork (the sanitizers') that is left to the bridge.
// Windows: screen readers ask the window itself; nothing to do.
void ConnectAccessibilityBusAhead(QThreadPool& pool);

// Whether the bridge to screen readers runs a thread of its own, which Qt
// starts and then waits for: Linux's, which talks to the bus; not Windows'.
bool AccessibilityBridgeHasThread();

}  // namespace toolkit
