// SIGTERM and SIGHUP (the session ending) end the event loop as closing the
// window does: the handler only writes to a pipe that the loop watches.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace toolkit {

class TerminationSignals : public QObject {
  public:
    explicit TerminationSignals(QObject* parent);
    ~TerminationSignals() override;

  private:
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace toolkit
