#include "toolkit/application/StartupThreads.h"

#include <QSemaphore>
#include <QThreadPool>
#include <algorithm>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>

#include "toolkit/application/AccessibilityBus.h"

namespace toolkit {

namespace {

// Long enough for a thread to be scheduled on a machine under heavy load.
constexpr std::chrono::milliseconds kThreadStart(10000);
// Far longer than a thread takes to start on an idle machine. Only a task that
// has not run by then has a thread of our own tried, which costs a thread's
// start (some milliseconds under Wine).
constexpr std::chrono::milliseconds kThreadLate(100);

// Whether a thread can be started now.
bool CanStartThread() {
    try {
        std::thread([] {}).join();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

// A task for the pool's thread, and the semaphore that it releases: shared
// with the task, so that a thread that starts after the waiter has given up
// still finds it.
std::shared_ptr<QSemaphore> StartPoolTask(QThreadPool& pool) {
    auto ran = std::make_shared<QSemaphore>();
    pool.start([ran] { ran->release(); });
    return ran;
}

bool WaitFor(QSemaphore& semaphore, std::chrono::milliseconds wait) {
    return semaphore.tryAcquire(1, static_cast<int>(wait.count()));
}

bool PoolTaskRan(QSemaphore& ran, std::chrono::milliseconds wait) {
    if (WaitFor(ran, std::min(wait, kThreadLate))) return true;
    // A pool thread that could not start never runs its task. When no thread
    // can be started now, the pool's could not either: told at once.
    if (wait <= kThreadLate || !CanStartThread()) return false;
    return WaitFor(ran, wait - kThreadLate);
}

}  // namespace

bool PoolThreadRuns(QThreadPool& pool, std::chrono::milliseconds wait) {
    return PoolTaskRan(*StartPoolTask(pool), wait);
}

QtThreads::QtThreads() {
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(1);
    pool->setExpiryTimeout(-1);
    poolRan_ = StartPoolTask(*pool);
    // The bridge's thread, started by the pool's after its first task.
    if (AccessibilityBridgeHasThread() && !CanStartThread()) {
        failed_ = true;
        return;
    }
    ConnectAccessibilityBusAhead(*pool);
}

bool QtThreads::Started() {
    if (!failed_ && poolRan_)
        failed_ = !PoolTaskRan(*std::exchange(poolRan_, nullptr), kThreadStart);
    return !failed_;
}

}  // namespace toolkit
