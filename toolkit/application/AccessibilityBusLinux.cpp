#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDBusConnection>
#include <QThreadPool>
#include <QtGlobal>

#include "toolkit/application/AccessibilityBus.h"

namespace toolkit {

namespace {

// Transports of a bus address that the C library's D-Bus reaches by
// starting a program (dbus-launch, or a command of the address's own).
constexpr const char* kLaunchingTransports[] = {"autolaunch:", "unixexec:"};

// Whether the session bus is reached without starting a program: where the
// environment names it, or the user's bus lies in XDG_RUNTIME_DIR, as the
// C library's D-Bus looks for it before it falls back to dbus-launch.
bool SessionBusFoundWithoutLaunching() {
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty()) {
        for (const char* transport : kLaunchingTransports) {
            if (address.contains(transport)) return false;
        }
        return true;
    }
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty()) return false;
    struct stat bus {};
    return lstat((runtime + "/bus").constData(), &bus) == 0 && S_ISSOCK(bus.st_mode) &&
           bus.st_uid == getuid();
}

}  // namespace

void ConnectAccessibilityBusAhead(QThreadPool& pool) {
    // Starting a program forks this process while start-up's other threads
    // allocate, and a child forked while another thread holds a lock of the
    // allocator waits on it for ever (the sanitizers' allocator is such),
    // and with it the connection, the bridge and the window. Then the bridge
    // connects by itself, while the main thread waits for it and the font
    // thread has ended.
    if (!SessionBusFoundWithoutLaunching()) return;
    pool.start([] { QDBusConnection::sessionBus(); });
}

}  // namespace toolkit
