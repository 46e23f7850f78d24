#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDBusConnection>
#include <QThreadPool>
#include <QtGlobal>

#include "toolkit/application/AccessibilityBus.h"

namespace toolkit {

namespace {

// The C library's allocator makes itself whole again in a forked child. The
// sanitizers' allocator does not: a child forked while another thread holds
// one of its locks waits on that lock for ever.
#ifdef __SANITIZE_ADDRESS__
constexpr bool kAllocatorSurvivesFork = false;
#else
constexpr bool kAllocatorSurvivesFork = true;
#endif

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
    // Starting a launcher forks this process, and the child allocates before
    // it runs the launcher. Ahead, the fork comes while the main thread and
    // the font thread allocate, which only an allocator that survives fork
    // allows: else the child, and with it the connection, the bridge and the
    // window, could wait for ever. There the bridge connects by itself,
    // while the main thread waits for it and the font thread has ended.
    if (!kAllocatorSurvivesFork && !SessionBusFoundWithoutLaunching()) return;
    pool.start([] { QDBusConnection::sessionBus(); });
}

bool AccessibilityBridgeHasThread() { return true; }

}  // namespace toolkit
