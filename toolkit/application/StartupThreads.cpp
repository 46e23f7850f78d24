#include "toolkit/application/StartupThreads.h"

#include <QSemaphore>
#include <QThreadPool>
#include <memory>
#include <system_error>
#include <thread>

#include "toolkit/application/AccessibilityBus.h"

namespace toolkit {

namespace {

// Long enough for a thread to be scheduled on a machine under heavy load.
constexpr std::chrono::milliseconds kThreadStart(10000);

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

bool PoolThreadRuns(QThreadPool& pool, std::chrono::milliseconds wait) {
    // Shared with the task: a thread that starts after the wait has given up
    // still finds the semaphore it releases.
    const auto started = std::make_shared<QSemaphore>();
    pool.start([started] { started->release(); });
    // A pool thread that could not start never runs its task.
    return started->tryAcquire(1, static_cast<int>(wait.count()));
}

bool StartQtThreads() {
    if (!CanStartThread()) return false;
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(-1);
    if (!PoolThreadRuns(*pool, kThreadStart)) return false;
    if (!CanStartThread()) return false;
    // The bridge's thread, started by the pool's right after the trial.
    ConnectAccessibilityBusAhead(*pool);
    return true;
}

}  // namespace toolkit
