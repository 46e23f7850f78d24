// What the system tells the running program, taken as the program's design
// says: the end of the user's session (logging off, shutting down) ends it
// with exit code 0, without a question; a change of the regional settings,
// where the system announces one, has the decimal separator read again.
//
// Linux: the session ends with SIGTERM or SIGHUP. While the event loop runs
// they end it as closing the window does: the handler only writes to a pipe
// that the loop watches, and should the loop not come round to it within a
// second, the handler's alarm ends the process. Before the loop runs nothing
// is open that could be lost, and start-up may be waiting on something that
// never comes: the process ends at once. Once the loop has ended, the
// shut-down under way ends it; no alarm cuts that short. The destructor
// gives the signals back to the system. Linux desktops announce no change of
// the regional settings to a running program.
//
// Windows: WM_ENDSESSION ends the process, also while a message box's own
// loop runs; WM_SETTINGCHANGE for "intl" reads the separator again. The
// question before, WM_QUERYENDSESSION, Qt answers yes itself: the program
// asks Qt's session manager for nothing.
#pragma once

#include <QObject>
#include <memory>

namespace toolkit {

class SystemEvents : public QObject {
  public:
    explicit SystemEvents(QObject* parent);
    ~SystemEvents() override;

    // From now on the session's end ends the event loop rather than the process.
    void LoopStarting();
    // The loop has returned.
    void LoopEnded();

  private:
    struct Watch;  // the system's own means
    std::unique_ptr<Watch> watch_;
};

}  // namespace toolkit
