#include "toolkit/application/StartupThreads.h"

#include <QAccessible>
#include <QSemaphore>
#include <QThreadPool>
#include <system_error>
#include <thread>

namespace toolkit {

namespace {

// Long enough for a thread to be scheduled on a machine under heavy load.
constexpr int kThreadStartMs = 10000;

// Whether a thread can be started now: tried right before Qt starts one of
// its own, while memory is as the trial found it.
bool CanStartThread() {
    try {
        std::thread([] {}).join();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace

bool StartQtThreads() {
    if (!CanStartThread()) return false;
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(-1);
    QSemaphore started;
    pool->start([&started] { started.release(); });
    // A pool thread that could not start never runs its task.
    if (!started.tryAcquire(1, kThreadStartMs)) return false;
    if (!CanStartThread()) return false;
    QAccessible::isActive();  // brings up the bridge and its thread
    return true;
}

}  // namespace toolkit
