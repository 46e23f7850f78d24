// Threads that Qt starts for the window and then waits for without end: the
// screen readers' bridge talks to the session bus from a thread of its own,
// and painting splits large fills over the global thread pool. When no
// thread can be started (memory is exhausted), Qt would wait for ever, in
// the middle of building or painting the window. So they are started here,
// before the window is built, where a failure can still be told.
#pragma once

#include <chrono>

class QThreadPool;

namespace toolkit {

// Whether a thread of `pool` ran a task within `wait`.
bool PoolThreadRuns(QThreadPool& pool, std::chrono::milliseconds wait);

// False when a thread could not be started. The pool keeps one thread that
// never expires, which is all that painting this window needs, so that Qt
// starts no more of them later.
bool StartQtThreads();

}  // namespace toolkit
