// SIGTERM and SIGHUP (the session ending) end the program with exit code 0.
// While the event loop runs they end it as closing the window does: the
// handler only writes to a pipe that the loop watches, and should the loop
// not come round to it within a second, the handler's alarm ends the process.
// Before the loop runs nothing is open that could be lost, and start-up may
// be waiting on something that never comes: the process ends at once. Once
// the loop has ended, the shut-down under way ends it; no alarm cuts that
// short. The destructor gives the signals back to the system.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace toolkit {

class TerminationSignals : public QObject {
  public:
    explicit TerminationSignals(QObject* parent);
    ~TerminationSignals() override;

    // From now on a signal ends the event loop rather than the process.
    void LoopStarting();
    // The loop has returned: a pending alarm is cancelled.
    void LoopEnded();

  private:
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace toolkit
