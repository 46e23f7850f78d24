/*
 * Has a pool thread open the session bus connection, which Qt keeps and shares afterwards.
 */
#include <QDBusConnection>
#include <QThreadPool>

#include "toolkit/application/AccessibilityBus.h"

namespace toolkit {

void ConnectAccessibilityBusAhead(QThreadPool& pool) {
    pool.start([] { QDBusConnection::sessionBus(); });
}

}  // namespace toolkit
