// Threads that Qt starts for the window and then waits for without end: the
// screen readers' bridge talks to the session bus from a thread of its own,
// and painting splits large fills over the global thread pool. When no
// thread can be started (memory is exhausted), Qt would wait for ever, in
// the middle of building or painting the window. So they are started here,
// before the window is built, where a failure can still be told.
#pragma once

#include <chrono>
#include <memory>

class QSemaphore;
class QThreadPool;

namespace toolkit {

// Whether a thread of `pool` ran a task within `wait`.
bool PoolThreadRuns(QThreadPool& pool, std::chrono::milliseconds wait);

// The threads, started by the constructor and told by Started(), so that the
// pool's thread comes up while the start goes on. The pool keeps one thread
// that never expires, which is all that painting this window needs, so that
// Qt starts no more of them later.
class QtThreads {
  public:
    QtThreads();
    // False when a thread could not be started; waits for the pool's thread
    // if it has not yet run.
    bool Started();

  private:
    std::shared_ptr<QSemaphore> poolRan_;
    bool failed_ = false;
};

}  // namespace toolkit
